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
// `added` names the games waiting beside the table (scores.pending-*) that
// this table already holds, on a comment line, so that none is added twice.
std::string bestGamesText(const std::vector<BestGame>& table, const std::vector<std::string>& added = {});
// Reads such a text; false when any line is not a game as the game writes
// it, or the games are not in order, or too many (the file is damaged, not
// hand-kept). Either way `table` holds every good game, best first, as many
// as the table keeps; `badLines` (when given) the numbers of the lines left
// out, counted from 1, and `added` (when given) the names on the added line.
bool readBestGamesText(const std::string& text, std::vector<BestGame>& table, std::vector<int>* badLines = nullptr,
                       std::vector<std::string>* added = nullptr);
// One game alone, as a line of the table.
std::string bestGameLine(const BestGame& game);
bool readBestGameLine(const std::string& line, BestGame& game);

// The next game after row `from` (-1: before the first; `step` +1 down, -1
// up) that has a recording to watch, going round past the ends; -1 when no
// game in the table has one.
int nextRecordedGame(const std::vector<BestGame>& table, int from, int step);

// Puts `game` in its place in `table` (below the games of its own score that
// came first) and drops what falls off the end; returns its place counted
// from 0, or -1 when it did not make the table (a game that scored 0 never does).
int placeBestGame(std::vector<BestGame>& table, const BestGame& game);
