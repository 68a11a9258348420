// The compiled city table: made by the city generator from its description,
// and holding the shape the game relies on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "city/CityFigures.h"
#include "city/CityTable.h"

namespace {

// The rows of a generated CityTable.cpp: every line that is one quoted string.
std::vector<std::string> quotedRows(const std::string& path) {
    // A file that does not open yields no rows, which the caller's row count then catches.
    std::ifstream in(path);
    std::vector<std::string> rows;
    std::string line;
    while (std::getline(in, line)) {
        const auto open = line.find('"');
        const auto close = line.rfind('"');
        // A line with a single quote mark has open equal to close and is passed over; include
        // lines are skipped because their paths are quoted too.
        if (open != std::string::npos && close > open && line.find("#include") == std::string::npos)
            rows.push_back(line.substr(open + 1, close - open - 1));
    }
    return rows;
}

TEST(CityTable, IsWhatTheGeneratorMakesNow) {
    // The process number keeps test programs running at the same time from writing to one file.
    const std::filesystem::path out =
        std::filesystem::temp_directory_path() / ("zorb_city_table_" + std::to_string(getpid()) + ".cpp");
    // ZORB_SOURCE_DIR must be a string literal, as it is joined to its neighbours at compile time.
    const std::string command = "/usr/bin/python3 " ZORB_SOURCE_DIR "/tools/citygen/citygen.py --output " +
                                out.string() + " > /dev/null";
    // Stops here on a failing generator, before any rows are read.
    ASSERT_EQ(std::system(command.c_str()), 0) << "the generator's checks failed: " << command;
    const std::vector<std::string> generated = quotedRows(out.string());
    std::filesystem::remove(out);
    // 7 levels of 148 rows each; level 0 and level 8 have no rows in the table.
    ASSERT_EQ(generated.size(), 1036u);
    const std::vector<std::string> compiled = cityTableRows();
    for (size_t r = 0; r < generated.size(); ++r) ASSERT_EQ(compiled[r], generated[r]) << "text row " << r;
}

TEST(CityTable, HasRowsOfBlocksAndEmptyCellsOnly) {
    const std::vector<std::string> rows = cityTableRows();
    ASSERT_EQ(rows.size(), 1036u);
    for (size_t r = 0; r < rows.size(); ++r) {
        ASSERT_EQ(rows[r].size(), 148u) << "text row " << r;
        EXPECT_EQ(rows[r].find_first_not_of("#."), std::string::npos) << "text row " << r;
    }
}

// Run lengths of a row: "..#" gives {'.', 2}, {'#', 1}, and an empty row gives none.
std::vector<std::pair<char, int>> runsOf(const std::string& row) {
    std::vector<std::pair<char, int>> runs;
    for (char c : row) {
        if (!runs.empty() && runs.back().first == c)
            ++runs.back().second;
        else
            runs.push_back({c, 1});
    }
    return runs;
}

TEST(CityTable, WallRowsRunAsDrawn) {
    using Runs = std::vector<std::pair<char, int>>;
    // Rows below 148 belong to level 1, so the row number is also y. Each list adds up to 148
    // cells; in row 137 the 14 empty cells after 10 + 46 are the gate, columns 56 to 69.
    const std::vector<std::pair<int, Runs>> cases = {
        {10, {{'.', 10}, {'#', 128}, {'.', 10}}},
        {11, {{'.', 10}, {'#', 1}, {'.', 39}, {'#', 1}, {'.', 31}, {'#', 1}, {'.', 54}, {'#', 1}, {'.', 10}}},
        {137, {{'.', 10}, {'#', 46}, {'.', 14}, {'#', 68}, {'.', 10}}},
    };
    const std::vector<std::string> rows = cityTableRows();
    for (const auto& [row, runs] : cases) EXPECT_EQ(runsOf(rows[row]), runs) << "text row " << row;
}

TEST(CityTable, MeetsTheCityFigures) {
    const std::vector<std::string> rows = cityTableRows();
    const CityFigures figures = measureCity([&](int x, int y, int level) { return tableKind(rows, x, y, level); });
    // Indexed by level; index 0 stays 0 because counting starts at level 1.
    EXPECT_EQ(figures.blocks, (std::array<int, 9>{0, 1779, 1481, 936, 568, 447, 349, 0, 0}));
    // Index 0 counts columns without a block, and all entries add up to 148 * 148 = 21904. The 349
    // at level 6 equals that level's block count, as nothing stands higher.
    EXPECT_EQ(figures.tops, (std::array<int, 9>{19402, 376, 709, 533, 263, 272, 349, 0, 0}));
    EXPECT_EQ(figures.hollow, 836);
}

}  // namespace
