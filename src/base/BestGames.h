#pragma once

#include <string>
#include <vector>

// One game in the table of the best games.
struct BestGame {
    int score = 0;
    int rescued = 0;
    bool girl = false;
    std::string date;  // YYYY-MM-DD, the day it ended
    // The name of the game's recording in the player's state folder
    // ("game-....session"); empty when it was not kept.
    std::string recording;
};

// Whether `name` is a name the game gives a kept recording: "game-", letters,
// digits and dashes, ".session"; never a path.
bool isRecordingName(const std::string& name);

// How many games the table keeps.
constexpr int kBestGamesKept = 10;

// The table's file: a comment, then one game a line, best first:
// "score rescued girl|boy date", and the recording's name when the game's
// recording is kept (tables written before recordings were kept have none).
std::string bestGamesText(const std::vector<BestGame>& table);
// Reads such a text; false when any line is not a game as the game writes
// it, or the games are not in order (the file is damaged, not hand-kept).
bool readBestGamesText(const std::string& text, std::vector<BestGame>& table);

// Puts `game` in its place in `table` (below the games of its own score that
// came first) and drops what falls off the end; returns its place counted
// from 0, or -1 when it did not make the table (a game that scored 0 never does).
int placeBestGame(std::vector<BestGame>& table, const BestGame& game);
