// The command line: what each argument list prints, and whether the game
// starts or the program ends with which status.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "main/CommandLine.h"
#include "main/ExitStatus.h"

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
        Case{{"--defaults"}, true, 0, "", ""},
        Case{{"--defaults", "--record", "game.session"}, true, 0, "", ""},
        Case{{"--defaults=yes"}, false, 2, "", "zorbelline: option '--defaults' takes no value"},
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

// The option names heading each entry of the help's option list.
std::set<std::string> helpOptions() {
    std::set<std::string> names;
    std::istringstream lines(usageText());
    const std::regex entry(R"(^  (-h, )?\s*(--[a-z-]+))");
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (!std::regex_search(line, match, entry)) continue;
        if (match[1].matched) names.insert("-h");
        names.insert(match[2]);
    }
    return names;
}

// The option names heading each entry (.TP) of the manual page's OPTIONS section.
std::set<std::string> manualOptions() {
    std::ifstream file(ZORB_SOURCE_DIR "/packaging/zorbelline.6");
    std::set<std::string> names;
    bool inOptions = false, heading = false;
    const std::regex name(R"(\\-(\\-[a-z\\-]+|[a-z]\b))");
    for (std::string line; std::getline(file, line);) {
        if (line.rfind(".SH", 0) == 0) inOptions = line == ".SH OPTIONS";
        if (!inOptions) continue;
        if (heading)
            for (std::sregex_iterator it(line.begin(), line.end(), name), end; it != end; ++it)
                names.insert(std::regex_replace(it->str(), std::regex(R"(\\-)"), "-"));
        heading = line == ".TP";
    }
    return names;
}

TEST(CommandLine, TheManualPageDescribesEveryOptionTheHelpLists) {
    const std::set<std::string> help = helpOptions();
    EXPECT_GE(help.size(), 8u);  // the help's list was read at all
    EXPECT_EQ(manualOptions(), help);
}

// The statuses heading the entries of the manual page's EXIT STATUS section,
// in their order.
std::vector<int> manualExitStatuses() {
    std::ifstream file(ZORB_SOURCE_DIR "/packaging/zorbelline.6");
    std::vector<int> statuses;
    bool inSection = false, heading = false;
    for (std::string line; std::getline(file, line);) {
        if (line.rfind(".SH", 0) == 0) inSection = line == ".SH EXIT STATUS";
        if (inSection && heading && line.rfind(".B ", 0) == 0) statuses.push_back(std::stoi(line.substr(3)));
        heading = line == ".TP";
    }
    return statuses;
}

TEST(CommandLine, TheManualPageListsEachExitStatusOnce) {
    const std::vector<int> expected = {ExitStatus::Ok,       ExitStatus::NoDisplay,        ExitStatus::BadInput,
                                       ExitStatus::ReplayDiverged, ExitStatus::RecordingStopped,
                                       ExitStatus::EndedBySignal,  ExitStatus::NoFont};
    EXPECT_EQ(manualExitStatuses(), expected);
}

}  // namespace
