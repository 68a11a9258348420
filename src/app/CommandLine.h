#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// What the command line asked for. No option changes how the game plays.
struct CommandLineOptions {
    bool showHelp = false;
    bool showVersion = false;
};

// Either start the game, or end at once with `exitStatus`.
struct CommandLineOutcome {
    bool runGame = true;
    int exitStatus = 0;
};

// Reads the arguments that follow the program's name into `options`.
// --help and --version print to `out` and end with status 0; an unknown
// option, a stray argument or a missing value prints a one-line error and
// the usage to `err` and ends with status 2.
CommandLineOutcome parseCommandLine(const std::vector<std::string>& arguments, CommandLineOptions& options,
                                    std::ostream& out, std::ostream& err);

// The text --help prints, listing every option.
std::string usageText();
