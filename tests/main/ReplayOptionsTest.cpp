// The command-line options of recording and replaying: what goes together
// and what is refused (the game then ends with status 2).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "main/CommandLine.h"

namespace {

// One call's results kept together, so that a failed expectation can print the error text beside
// the outcome it belongs to.
struct Parsed {
    CommandLineOptions options;
    CommandLineOutcome outcome;
    std::string errors;
};

// The parser fills parsed.options by reference. What it writes to the first stream is dropped;
// only the error stream is kept for the checks.
Parsed parse(const std::vector<std::string>& args) {
    Parsed parsed;
    std::ostringstream out, err;
    parsed.outcome = parseCommandLine(args, parsed.options, out, err);
    parsed.errors = err.str();
    return parsed;
}

TEST(ReplayOptions, WhatGoesTogether) {
    const Parsed replay = parse({"--replay", "a.session", "--fast", "--check"});
    EXPECT_TRUE(replay.outcome.runGame) << replay.errors;
    EXPECT_EQ(replay.options.replayFile, "a.session");
    EXPECT_TRUE(replay.options.fast);
    EXPECT_TRUE(replay.options.check);

    // Here --record takes its value after an equals sign, while --replay above takes the next
    // word. The frames may come unordered and repeated: 40,5,40 ends as the set {5, 40}.
    const Parsed record = parse({"--record=b.session", "--shots", "dir", "--shot-frames", "40,5,40"});
    EXPECT_TRUE(record.outcome.runGame) << record.errors;
    EXPECT_EQ(record.options.recordFile, "b.session");
    EXPECT_EQ(record.options.shotsFolder, "dir");
    EXPECT_EQ(record.options.shotFrames, (std::set<long>{5, 40}));

    const Parsed plain = parse({});
    EXPECT_TRUE(plain.outcome.runGame);
    EXPECT_TRUE(plain.options.recordFile.empty() && plain.options.replayFile.empty());
}

TEST(ReplayOptions, Refused) {
    // A missing or empty file name, two sessions at once and an option without the one it needs
    // are among the refusals: --fast is refused alone and also with --record.
    const std::vector<std::vector<std::string>> refused = {
        {"--replay"},
        {"--replay="},
        {"--record", "a", "--replay", "b"},
        {"--fast"},
        {"--record", "a", "--fast"},
        {"--check"},
        {"--replay", "a", "--shots", "dir"},
        {"--replay", "a", "--shot-frames", "1,x"},
        {"--replay", "a", "--shot-frames", "-3"},
        {"--shots", "dir", "--shot-frames", "4"},
        {"--replay", "a", "--slow"},
    };
    for (const auto& args : refused) {
        std::string line;
        for (const std::string& arg : args) line += arg + " ";
        const Parsed parsed = parse(args);
        EXPECT_FALSE(parsed.outcome.runGame) << line;
        EXPECT_EQ(parsed.outcome.exitStatus, 2) << line;
        // rfind from position 0 can match only at the start, so this tests how the message begins.
        EXPECT_EQ(parsed.errors.rfind("zorbelline: ", 0), 0u) << line << ": " << parsed.errors;
    }
}

}  // namespace
