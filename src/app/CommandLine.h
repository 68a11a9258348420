#pragma once

#include <ostream>
#include <set>
#include <string>

// What the command line asks for. Without options the game simply plays.
struct CommandLine {
    bool help = false;
    std::string recordFile;  // --record FILE: play and write the session
    std::string replayFile;  // --replay FILE: play a recorded session back
    bool fast = false;       // --fast: replay without the frame limit
    bool check = false;      // --check: replay unseen, as fast as possible, and print the final state
                             // (with --record: print the state the session ended in)
    std::string shotsFolder;  // --shots FOLDER: save the given frames as pictures
    std::set<long> shotFrames;   // --shot-frames N,N,...
    std::string error;       // set when the arguments make no sense (exit status 2)
};

CommandLine parseCommandLine(int argc, const char* const* argv);
void printUsage(std::ostream& out);
