/*
 * Holds the table of best games to its rules: where a new score lands, how the table survives
 * being written as text and read back, and which texts are refused whole. tableOf builds the
 * starting tables; placeBestGame changes the table it is given and returns the place, -1 meaning
 * none, while bestGamesText feeds readBestGamesText for the round trip.
 */
#include <gtest/gtest.h>

#include "base/BestGames.h"

namespace {

// Takes the scores highest first, as it does not sort. The other fields follow from the score, so
// 640 gives 6 rescued and a girl, 1203 gives 12 and a boy.
std::vector<BestGame> tableOf(std::initializer_list<int> scores) {
    std::vector<BestGame> table;
    for (int score : scores) table.push_back({score, score / 100, score % 2 == 0, "2026-03-04"});
    return table;
}

TEST(BestGames, PlacesAGameBelowTheEqualOnesBefore) {
    // A score of 0 gets no place even in an empty table. In the full table of ten, a 1 would stand
    // below the equal 1 and so falls off the end, while a 2 goes below the old 2 to place 9 and
    // pushes the 1 out.
    const struct {
        std::vector<BestGame> table;
        int score;
        int place;
    } cases[] = {
        {{}, 0, -1},
        {{}, 1, 0},
        {tableOf({900, 500, 100}), 0, -1},
        {tableOf({900, 500, 100}), 600, 1},
        {tableOf({900, 500, 100}), 500, 2},
        {tableOf({900, 500, 100}), 50, 3},
        {tableOf({10, 9, 8, 7, 6, 5, 4, 3, 2, 1}), 1, -1},
        {tableOf({10, 9, 8, 7, 6, 5, 4, 3, 2, 1}), 2, 9},
        {tableOf({10, 9, 8, 7, 6, 5, 4, 3, 2, 1}), 11, 0},
    };
    for (const auto& c : cases) {
        std::vector<BestGame> table = c.table;
        const BestGame game{c.score, 7, true, "2026-05-06"};
        EXPECT_EQ(placeBestGame(table, game), c.place) << c.score;
        EXPECT_EQ(table.size(), c.place < 0 ? c.table.size() : std::min<std::size_t>(c.table.size() + 1, kBestGamesKept));
        // The date differs from the one tableOf gives, so it tells the new game from an older one
        // with the same score.
        if (c.place >= 0) EXPECT_EQ(table[c.place].date, "2026-05-06");
        for (std::size_t i = 1; i < table.size(); ++i) EXPECT_GE(table[i - 1].score, table[i].score);
    }
}

TEST(BestGames, ReadsBackWhatItWrites) {
    std::vector<BestGame> table = tableOf({1203, 640, 640, 0});
    table[1].recording = "game-20261217-204512-77.session";
    std::vector<BestGame> read;
    ASSERT_TRUE(readBestGamesText(bestGamesText(table), read)) << bestGamesText(table);
    ASSERT_EQ(read.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(read[i].score, table[i].score);
        EXPECT_EQ(read[i].rescued, table[i].rescued);
        EXPECT_EQ(read[i].girl, table[i].girl);
        EXPECT_EQ(read[i].date, table[i].date);
        EXPECT_EQ(read[i].recording, table[i].recording);
    }
    // A table written before the games' recordings were kept reads as it did.
    ASSERT_TRUE(readBestGamesText("# best\n640 2 girl 2026-01-01\n", read));
    EXPECT_EQ(read.at(0).recording, "");
}

TEST(BestGames, RefusesADamagedTable) {
    // One row more than a table keeps, in right order, so that its length is the sole reason to
    // refuse it.
    const std::string eleven = bestGamesText(tableOf({11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    for (const std::string text : {std::string("120 2 girl 2026-01-0"), std::string("120 2 cat 2026-01-01"),
                                   std::string("120 2 girl 2026-01-01 x"),
                                   std::string("120 2 girl 2026-01-01 game-../x.session"),
                                   std::string("120 2 girl 2026-01-01 game-1.session x"), std::string("-4 0 boy 2026-01-01"),
                                   std::string("10 1 boy 2026-01-01\n20 1 boy 2026-01-01"), eleven,
                                   std::string("\x7f" "ELF\x02\x01", 6)}) {
        std::vector<BestGame> read;
        EXPECT_FALSE(readBestGamesText(text, read)) << text;
    }
}

}  // namespace
