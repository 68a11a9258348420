#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

#include "base/PlayerFiles.h"
#include "base/TempFolder.h"
#include "session/KeptGames.h"

namespace {

// The recordings in the state folder (the folder's lock left out).
std::set<std::string> recordingsIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename() != "games.lock") names.insert(entry.path().filename().string());
    return names;
}

struct KeptGamesTest : ::testing::Test {
    TempFolder home;
    PlayerPaths paths{home / "config/zorbelline", home / "data/zorbelline", home / "state/zorbelline"};
    PlayerFiles files{paths};

    // A game that starts (its recording is written by the recorder; here, a few bytes) and has its hero chosen.
    static void beginGame(KeptGames& kept, const std::string& frames) {
        writeText(kept.startingPath(), frames);
        kept.gameBegan();
    }
};

TEST_F(KeptGamesTest, KeepsTheTenBestGamesAndTheLastUnfinishedOne) {
    auto kept = std::make_unique<KeptGames>(paths.stateFolder);
    std::string problem;
    ASSERT_TRUE(kept->open(problem)) << problem;
    std::vector<BestGame> table;
    for (int game = 0; game < 12; ++game) {
        beginGame(*kept, "game " + std::to_string(game));
        // Scores up and down, so that games leave the table in the middle too.
        const int score = (game * 37) % 13;
        const int place = kept->gameEnded(files, {score, 0, false, ""}, table);
        if (place >= 0) EXPECT_EQ(readText(paths.stateFolder + "/" + table[place].recording), "game " + std::to_string(game));
    }
    beginGame(*kept, "closed before its time-up");

    std::set<std::string> expected = {"unfinished.session"};
    for (const BestGame& game : table) expected.insert(game.recording);
    EXPECT_EQ(table.size(), 10u);
    EXPECT_EQ(recordingsIn(paths.stateFolder), expected);
    EXPECT_TRUE(kept->hasUnfinished());

    // The next start: the player chooses a new game. The unfinished one stays
    // aside until that game ends, then goes.
    KeptGames next(paths.stateFolder);
    EXPECT_FALSE(next.open(problem)) << "two games keep their games in one folder";
    kept.reset();
    ASSERT_TRUE(next.open(problem)) << problem;
    beginGame(next, "a new game");
    EXPECT_EQ(readText(next.asidePath()), "closed before its time-up");
    EXPECT_EQ(readText(next.unfinishedPath()), "a new game");
    next.gameEnded(files, {0, 0, false, ""}, table);
    expected.erase("unfinished.session");
    EXPECT_EQ(recordingsIn(paths.stateFolder), expected);
}

}  // namespace
