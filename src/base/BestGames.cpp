/*
 * Turns the table of best games into text and back, and keeps it ranked by falling score.
 * bestGameLine() and readBestGameLine() handle one game and the whole-table functions build on
 * them, so a change to the fields must be made in both. placeBestGame() relies on a table already
 * in order, which readBestGamesText() leaves behind even after a damaged text. Files are the
 * callers' business: only strings and vectors pass through here.
 */
#include "base/BestGames.h"

#include <algorithm>
#include <sstream>

namespace {

// A date as the game writes it: YYYY-MM-DD.
bool isDate(const std::string& date) {
    if (date.size() != 10 || date[4] != '-' || date[7] != '-') return false;
    for (std::size_t i = 0; i < date.size(); ++i)
        if (i != 4 && i != 7 && (date[i] < '0' || date[i] > '9')) return false;
    return true;
}

// The comment line naming the waiting games a table holds.
constexpr const char* kAddedMark = "# added:";

}  // namespace

bool readBestGameLine(const std::string& line, BestGame& game) {
    std::istringstream fields(line);
    std::string hero, rest;
    // A false return can leave `game` half filled, so the caller must drop it.
    if (!(fields >> game.score >> game.rescued >> hero >> game.date)) return false;
    // The recording is optional: on a line that ends after the date this extraction fails, and the
    // line still counts as good. A fifth word must be a recording name, and a sixth spoils the
    // line.
    if (fields >> game.recording && (!isRecordingName(game.recording) || fields >> rest)) return false;
    if (hero != "girl" && hero != "boy") return false;
    game.girl = hero == "girl";
    return game.score >= 0 && game.rescued >= 0 && isDate(game.date);
}

std::string bestGameLine(const BestGame& game) {
    return std::to_string(game.score) + " " + std::to_string(game.rescued) + " " + (game.girl ? "girl" : "boy") + " " +
           game.date + (game.recording.empty() ? "" : " " + game.recording);
}

bool isRecordingName(const std::string& name) {
    const std::string start = "game-", end = ".session";
    // At least one character must stand between the 5 of "game-" and the 8 of ".session", so 13
    // characters are too few. The length test comes first because the subtraction below would wrap
    // on a shorter name.
    if (name.size() <= start.size() + end.size() || name.compare(0, start.size(), start) != 0 ||
        name.compare(name.size() - end.size(), end.size(), end) != 0)
        return false;
    for (std::size_t i = start.size(); i < name.size() - end.size(); ++i) {
        const char c = name[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-')) return false;
    }
    return true;
}

std::string bestGamesText(const std::vector<BestGame>& table, const std::vector<std::string>& added) {
    std::ostringstream text;
    text << "# Zorbelline's best games: score, hostages rescued, hero, date, recording.\n";
    for (const BestGame& game : table) text << bestGameLine(game) << "\n";
    if (!added.empty()) {
        text << kAddedMark;
        for (const std::string& name : added) text << " " << name;
        text << "\n";
    }
    return text.str();
}

bool readBestGamesText(const std::string& text, std::vector<BestGame>& table, std::vector<int>* badLines,
                       std::vector<std::string>* added) {
    table.clear();
    if (badLines) badLines->clear();
    if (added) added->clear();
    bool inOrder = true;
    bool whole = true;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.rfind(kAddedMark, 0) == 0 && added) {
            std::istringstream names(line.substr(std::string(kAddedMark).size()));
            for (std::string name; names >> name;) added->push_back(name);
        }
        if (line.empty() || line[0] == '#') continue;
        BestGame game;
        if (!readBestGameLine(line, game)) {
            whole = false;
            if (badLines) badLines->push_back(number);
            continue;
        }
        // Equal scores are in order. Scores 50 then 80 make the result false, but the sort below
        // still puts 80 first.
        if (!table.empty() && table.back().score < game.score) inOrder = false;
        table.push_back(game);
    }
    // The good games in their places, as the game would have placed them.
    std::stable_sort(table.begin(), table.end(),
                     [](const BestGame& a, const BestGame& b) { return a.score > b.score; });
    // Measured after the sort and before the cut, so the games dropped are the lowest ones.
    const bool fits = table.size() <= static_cast<std::size_t>(kBestGamesKept);
    if (!fits) table.resize(kBestGamesKept);
    return whole && inOrder && fits;
}

int placeBestGame(std::vector<BestGame>& table, const BestGame& game) {
    if (game.score <= 0) return -1;  // a game that scored nothing is no best game
    // Equal scores are passed too, so the earlier game stays above: in 90, 70, 70, 50 a new 70
    // gets place 3.
    std::size_t place = 0;
    while (place < table.size() && table[place].score >= game.score) ++place;
    if (place >= static_cast<std::size_t>(kBestGamesKept)) return -1;
    table.insert(table.begin() + static_cast<long>(place), game);
    if (table.size() > static_cast<std::size_t>(kBestGamesKept)) table.resize(kBestGamesKept);
    return static_cast<int>(place);
}

int nextRecordedGame(const std::vector<BestGame>& table, int from, int step) {
    const int rows = static_cast<int>(table.size());
    // Starts just outside the table, so that the first step lands on row 0 going down or on the
    // last row going up.
    if (from < 0) from = step > 0 ? -1 : rows;
    // The last turn comes back to `from` itself, so a lone recorded game is found again. An empty
    // table never enters the loop, which keeps the remainder below from dividing by zero.
    for (int k = 1; k <= rows; ++k) {
        // A remainder can be negative in C++: from row 0 of 5 going up, -1 % 5 is -1, and adding 5
        // gives row 4.
        const int row = ((from + step * k) % rows + rows) % rows;
        if (!table[static_cast<std::size_t>(row)].recording.empty()) return row;
    }
    return -1;
}
