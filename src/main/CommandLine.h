#pragma once

#include <iosfwd>
#include <set>
#include <string>
#include <vector>

// What the command line asked for. No option changes how the game plays:
// without options the game simply plays, with the player's kept settings.
struct CommandLineOptions {
    bool showHelp = false;
    bool showVersion = false;
    std::string recordFile;     // --record FILE: play and write the session
    std::string replayFile;     // --replay FILE: play a recorded session back
    bool fast = false;          // --fast: replay without the frame limit
    bool check = false;         // --check: replay unseen, as fast as possible, and print the final state
                                // (with --record: print the state the session ended in)
    std::string shotsFolder;    // --shots FOLDER: save the given frames as pictures
    std::set<long> shotFrames;  // --shot-frames N,N,...
    bool defaults = false;      // --defaults: the default settings and keys; no settings or best games read or written
    bool verbose = false;       // --verbose: the sound libraries' own messages are not kept off the terminal
};

// Whether the game plays unseen: a --check of a replay (without --shots,
// whose pictures need drawn frames) runs the rules only, with no picture,
// sound or window shown.
inline bool playsUnseen(const CommandLineOptions& options) {
    return options.check && !options.replayFile.empty() && options.shotsFolder.empty();
}

// Either start the game, or end at once with `exitStatus`.
struct CommandLineOutcome {
    bool runGame = true;
    int exitStatus = 0;
};

// Reads the arguments that follow the program's name into `options`.
// --help and --version print to `out` and end with status 0; an unknown
// option, a stray argument, a missing or bad value, or options that do not
// go together print a one-line error and the usage to `err` and end with
// status 2.
CommandLineOutcome parseCommandLine(const std::vector<std::string>& arguments, CommandLineOptions& options,
                                    std::ostream& out, std::ostream& err);

// The text --help prints, listing every option.
std::string usageText();
