// The command line: what each argument list prints, and whether the game
// starts or the program ends with which status.
#include <gtest/gtest.h>

#include <sstream>

#include "main/CommandLine.h"

namespace {

struct Case {
    std::vector<std::string> arguments;
    bool runGame;
    int exitStatus;
    const char* firstOutLine;  // first line on standard output ("" for none)
    const char* firstErrLine;  // first line on standard error ("" for none)
};

// Names a case by its arguments in test output.
void PrintTo(const Case& c, std::ostream* os) {
    *os << "zorbelline";
    for (const std::string& argument : c.arguments) *os << ' ' << argument;
}

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

class CommandLineCases : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineCases, PrintsAndEndsOrRuns) {
    const Case& c = GetParam();
    CommandLineOptions options;
    std::ostringstream out, err;
    const CommandLineOutcome outcome = parseCommandLine(c.arguments, options, out, err);
    EXPECT_EQ(outcome.runGame, c.runGame);
    if (!c.runGame) EXPECT_EQ(outcome.exitStatus, c.exitStatus);
    EXPECT_EQ(firstLine(out.str()), c.firstOutLine);
    EXPECT_EQ(firstLine(err.str()), c.firstErrLine);
    // Every refusal is followed by the usage.
    if (c.exitStatus == 2) EXPECT_NE(err.str().find("\nUsage: zorbelline"), std::string::npos) << err.str();
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineCases,
    ::testing::Values(
        Case{{}, true, 0, "", ""},
        Case{{"--help"}, false, 0, "Usage: zorbelline [OPTION]...", ""},
        Case{{"-h"}, false, 0, "Usage: zorbelline [OPTION]...", ""},
        Case{{"--version"}, false, 0, "zorbelline " ZORB_TEST_VERSION, ""},
        Case{{"--version", "--help"}, false, 0, "Usage: zorbelline [OPTION]...", ""},
        Case{{"--fullscreen"}, false, 2, "", "zorbelline: unknown option '--fullscreen'"},
        Case{{"-x"}, false, 2, "", "zorbelline: unknown option '-x'"},
        Case{{"--help=yes"}, false, 2, "", "zorbelline: option '--help' takes no value"},
        Case{{"city.txt"}, false, 2, "", "zorbelline: unexpected argument 'city.txt'"},
        Case{{"-"}, false, 2, "", "zorbelline: unexpected argument '-'"},
        // An error ends the reading: a later --help does not turn it into success.
        Case{{"--bogus", "--help"}, false, 2, "", "zorbelline: unknown option '--bogus'"}));

TEST(CommandLine, HelpListsEveryOption) {
    const std::string usage = usageText();
    for (const char* option : {"-h, --help", "--version"}) EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
