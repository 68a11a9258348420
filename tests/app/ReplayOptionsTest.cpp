// The command-line options of recording and replaying: what goes together
// and what is refused (the game then ends with status 2).
#include <gtest/gtest.h>

#include <vector>

#include "app/CommandLine.h"

namespace {

// Takes the list by value so it can put a program name in front: parseCommandLine then gets an
// argc and argv shaped like main's, with the options under test starting at index 1.
CommandLine parse(std::vector<const char*> args) {
    args.insert(args.begin(), "zorbelline");
    return parseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(ReplayOptions, WhatGoesTogether) {
    const CommandLine replay = parse({"--replay", "a.session", "--fast", "--check"});
    EXPECT_EQ(replay.error, "");
    EXPECT_EQ(replay.replayFile, "a.session");
    EXPECT_TRUE(replay.fast);
    EXPECT_TRUE(replay.check);

    // The frame list comes out of order and names 40 twice; it must be read as the set {5, 40}.
    const CommandLine record = parse({"--record", "b.session", "--shots", "dir", "--shot-frames", "40,5,40"});
    EXPECT_EQ(record.error, "");
    EXPECT_EQ(record.recordFile, "b.session");
    EXPECT_EQ(record.shotsFolder, "dir");
    EXPECT_EQ(record.shotFrames, (std::set<long>{5, 40}));

    const CommandLine plain = parse({});
    EXPECT_EQ(plain.error, "");
    EXPECT_TRUE(plain.recordFile.empty() && plain.replayFile.empty());
}

TEST(ReplayOptions, Refused) {
    // The rows cover an option left without its value, two modes at once, --fast both alone and
    // with recording, a frame list with a non-number or a negative number, and an unknown option.
    const std::vector<std::vector<const char*>> refused = {
        {"--replay"},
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
        for (const char* arg : args) line += std::string(arg) + " ";
        EXPECT_NE(parse(args).error, "") << line;
    }
}

}  // namespace
