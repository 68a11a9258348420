/*
 * Keeps the player's settings and best games in their folders and lets play go on when that fails.
 * Loading remembers the settings as read, and saving merges against that memory under a lock, so
 * that two games can share the file. Best games are added under a second lock; when it is busy the
 * game goes to a file of its own, which a later update takes into the table. Damaged files are
 * moved aside before new ones are written. Problems are reported once per kind of file, through a
 * flag the caller passes.
 */
#include "base/PlayerFiles.h"

#include <dirent.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

#include "base/Report.h"

namespace {

// Larger than any file the game writes by far; a larger one is not the game's.
constexpr std::size_t kLargestKeptFile = 64 * 1024;
// How many of the lines left out the report names.
constexpr std::size_t kLinesNamed = 8;

// A folder from an XDG variable, or from HOME and the default below it.
std::string xdgFolder(const std::function<const char*(const char*)>& environment, const char* variable,
                      const char* belowHome) {
    const char* given = environment(variable);
    if (given && given[0] == '/') return std::string(given) + "/zorbelline";  // a relative one is ignored
    const char* home = environment("HOME");
    if (home && home[0] == '/') return std::string(home) + "/" + belowHome + "/zorbelline";
    // Empty means there is nowhere to keep these files; the callers test for it before using a
    // path.
    return "";
}

std::string todayLocal() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &local);
    return date;
}

// Ten lines give the first eight and then "and 2 more". The list must not be empty, which the
// callers check.
std::string linesNamed(const std::vector<int>& lines) {
    std::string text = lines.size() == 1 ? "line " : "lines ";
    for (std::size_t i = 0; i < lines.size() && i < kLinesNamed; ++i)
        text += (i ? ", " : "") + std::to_string(lines[i]);
    if (lines.size() > kLinesNamed) text += " and " + std::to_string(lines.size() - kLinesNamed) + " more";
    return text;
}

// A name for a game waiting beside the table, unique among games.
std::string waitingName() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // The process number tells running games apart, and the time tells apart several games played
    // in one run.
    return "scores.pending-" + std::to_string(::getpid()) + "-" + std::to_string(now.tv_sec) + "-" +
           std::to_string(now.tv_nsec);
}

// The games waiting beside the table in `folder` (their names only).
std::vector<std::string> waitingGames(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        // A name with ".new-" is a temporary file of keepWaiting that may still be being written.
        if (name.rfind("scores.pending-", 0) == 0 && name.find(".new-") == std::string::npos) names.push_back(name);
    }
    ::closedir(dir);
    // readdir promises no order. The names sort as text, so by process number before time.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// Each folder is settled on its own: with XDG_CONFIG_HOME set and HOME missing, settings are kept
// and `problem` speaks of the best games. It is empty when both have a folder.
PlayerPaths resolvePlayerPaths(const std::function<const char*(const char*)>& environment, std::string& problem) {
    PlayerPaths paths;
    paths.settingsFolder = xdgFolder(environment, "XDG_CONFIG_HOME", ".config");
    paths.scoresFolder = xdgFolder(environment, "XDG_DATA_HOME", ".local/share");
    paths.stateFolder = xdgFolder(environment, "XDG_STATE_HOME", ".local/state");
    problem.clear();
    if (paths.settingsFolder.empty() && paths.scoresFolder.empty())
        problem = "HOME is not set (or not a full path): settings and best games are not kept, the game plays with the defaults";
    else if (paths.settingsFolder.empty())
        problem = "neither XDG_CONFIG_HOME nor HOME is set: settings are not kept";
    else if (paths.scoresFolder.empty())
        problem = "neither XDG_DATA_HOME nor HOME is set: best games are not kept";
    return paths;
}

// An empty `today` falls back to the local date.
PlayerFiles::PlayerFiles(PlayerPaths paths, KeptWriteCall write, std::function<std::string()> today)
    : paths(std::move(paths)), writeCall(std::move(write)), today(today ? std::move(today) : todayLocal) {}

std::string PlayerFiles::settingsPath() const {
    return paths.settingsFolder.empty() ? "" : paths.settingsFolder + "/settings";
}

std::string PlayerFiles::scoresPath() const { return paths.scoresFolder.empty() ? "" : paths.scoresFolder + "/scores"; }

// The flag belongs to a kind of file, not to one message: after the first problem with the scores,
// later ones of any sort stay silent.
void PlayerFiles::tell(bool& told, const std::string& path, const std::string& message) {
    if (told) return;
    told = true;
    reportProblem(path + ": " + message);
}

bool PlayerFiles::write(const std::string& path, const std::string& contents, bool& told) {
    std::string error;
    if (replaceKeptFile(path, contents, error, writeCall)) return true;
    tell(told, path, "cannot be written (" + error + "); the old one is left as it was, the game plays on");
    return false;
}

// `known` becomes the defaults first and what was read only on success; saveSettings later uses it
// as the base of its merge. A missing file is normal and reports nothing.
PlayerSettings PlayerFiles::loadSettings() {
    PlayerSettings settings;
    known = settings;
    const std::string path = settingsPath();
    if (path.empty()) return settings;
    std::string text, why;
    switch (readKeptFile(path, kLargestKeptFile, text, why)) {
        case KeptRead::Missing: return settings;
        case KeptRead::Read: break;
        default:
            tell(settingsTold, path, why + ": the game plays with the defaults");
            return settings;
    }
    const std::vector<int> bad = readSettingsText(text, settings);
    if (!bad.empty())
        tell(settingsTold, path,
             linesNamed(bad) +
                 " left out (unknown, repeated, off its steps, or a key the game keeps for itself: F1, F11, Escape); "
                 "the rest is used");
    known = settings;
    return settings;
}

void PlayerFiles::saveSettings(const PlayerSettings& settings, bool chosen) {
    const std::string path = settingsPath();
    if (path.empty()) return;
    std::string error;
    if (!makeKeptFolder(paths.settingsFolder, error)) {
        tell(settingsTold, path, error + "; the game plays on");
        return;
    }
    // Held busy by another game past the limit, the file is written all the
    // same: it is read again just before, so little can be lost.
    const KeptLock lock(paths.settingsFolder + "/settings.lock");
    // Stays at the defaults when the file is missing or cannot be read.
    PlayerSettings onDisk;
    std::string text, why;
    bool damaged = false;
    switch (readKeptFile(path, kLargestKeptFile, text, why)) {
        case KeptRead::Missing: break;
        case KeptRead::Read: damaged = !readSettingsText(text, onDisk).empty(); break;
        default: damaged = true; break;
    }
    // Without `chosen`, a damaged file is left exactly as it is.
    if (damaged && !chosen) return;
    const std::string merged = settingsText(mergeSettings(onDisk, known, settings));
    // Nothing new to write. A damaged file must go on even if the merged text were the same, so
    // that it is replaced.
    if (!damaged && merged == text) {
        known = settings;
        return;
    }
    std::string aside;
    // Has to come before the write, which would otherwise replace the damaged file and lose it. If
    // it cannot be moved, nothing is written.
    if (damaged && !keepDamagedCopy(path, aside, error)) {
        tell(settingsTold, path, "cannot be moved aside (" + error + ")");
        return;
    }
    // Changed only once the file holds the settings; after a failed write the next save still
    // merges from the old base.
    if (write(path, merged, settingsTold)) known = settings;
}

// True for a good or a missing file, false for a damaged one, whose good games may still be in
// `table`. `added` receives the names of waiting games that the file says it has already taken in.
bool PlayerFiles::readTable(std::vector<BestGame>& table, std::vector<std::string>* added) {
    table.clear();
    const std::string path = scoresPath();
    std::string text, why;
    std::vector<int> bad;
    switch (readKeptFile(path, kLargestKeptFile, text, why)) {
        case KeptRead::Missing: return true;
        case KeptRead::Read:
            if (readBestGamesText(text, table, &bad, added)) return true;
            why = bad.empty() ? "not a table of best games as the game writes it"
                              : linesNamed(bad) + " not a game as the game writes it";
            break;
        default: break;
    }
    tell(scoresTold, path,
         why + ": kept aside as " + keptTarget(path) + ".bad" +
             (table.empty() ? ", and a new table started" : ", its good games kept in the table"));
    return false;
}

// Needs no lock: the file is replaced by a rename, so a reader meets the old table or the new one,
// not a mixture.
std::vector<BestGame> PlayerFiles::bestGames() {
    std::vector<BestGame> table;
    if (!paths.scoresFolder.empty()) readTable(table);
    return table;
}

// Needs no lock, as each game has its own file. The newline marks a complete line, and updateTable
// refuses a file without it.
bool PlayerFiles::keepWaiting(const BestGame& game) {
    std::string error;
    return replaceKeptFile(paths.scoresFolder + "/" + waitingName(), bestGameLine(game) + "\n", error, writeCall);
}

// Call only with the scores lock held, because it reads, changes and rewrites the table. Returns
// the place of `game`, or -1 when there is none to add or the file could not be replaced.
int PlayerFiles::updateTable(const BestGame* game, std::vector<BestGame>& table) {
    const std::string path = scoresPath();
    std::string error, aside;
    std::vector<std::string> addedBefore;
    const bool damaged = !readTable(table, &addedBefore);
    if (damaged && !keepDamagedCopy(path, aside, error)) {
        tell(scoresTold, path, "cannot be moved aside (" + error + ")");
        table.clear();
        return -1;
    }
    // Changes go into a copy, so that `table` still shows what was read if the write fails.
    std::vector<BestGame> changed = table;
    // Waiting games: each added once, even if the last game to add them was
    // stopped before it removed their files.
    std::vector<std::string> added, done;
    for (const std::string& name : waitingGames(paths.scoresFolder)) {
        const std::string waiting = paths.scoresFolder + "/" + name;
        std::string text, why;
        BestGame found;
        const bool good = readKeptFile(waiting, kLargestKeptFile, text, why) == KeptRead::Read &&
                          !text.empty() && text.back() == '\n' && readBestGameLine(text.substr(0, text.size() - 1), found);
        // Listed before the checks: files that are unreadable or already taken in are removed too,
        // once the table is written.
        done.push_back(waiting);
        if (!good) {
            tell(scoresTold, waiting, "not a game as the game writes it; left out");
            continue;
        }
        // If a game was killed after writing the table with this name in its list but before
        // removing the file, the name is found here. The game is not added twice, yet its file
        // still goes.
        if (std::find(addedBefore.begin(), addedBefore.end(), name) != addedBefore.end()) continue;
        placeBestGame(changed, found);
        added.push_back(name);
    }
    int place = -1;
    if (game) place = placeBestGame(changed, *game);
    const bool sameTable = bestGamesText(changed) == bestGamesText(table);
    // Names left from an earlier update also force a write, which replaces the old list with the
    // present one.
    if (sameTable && !damaged && done.empty() && addedBefore.empty()) return place;
    // The table goes first, then the waiting files. The other way round, a crash in between would
    // lose those games; when the write fails they stay for a later try.
    if (!write(path, bestGamesText(changed, added), scoresTold)) return -1;
    for (const std::string& waiting : done) ::unlink(waiting.c_str());
    table = changed;
    return place;
}

int PlayerFiles::addBestGame(BestGame game, std::vector<BestGame>& table) {
    table.clear();
    const std::string path = scoresPath();
    if (path.empty()) return -1;
    std::string error;
    if (!makeKeptFolder(paths.scoresFolder, error)) {
        tell(scoresTold, path, error + "; the game plays on");
        return -1;
    }
    // Dated before the lock is tried, so a game that has to wait keeps the day it was played.
    if (game.date.empty()) game.date = today();
    const KeptLock lock(paths.scoresFolder + "/scores.lock");
    if (lock.held()) return updateTable(&game, table);
    // The table as it stands, with this game in it; the file gets it later.
    std::string text, why;
    if (readKeptFile(path, kLargestKeptFile, text, why) == KeptRead::Read) readBestGamesText(text, table);
    // When this fails too, `table` is left as read, without the game.
    if (!keepWaiting(game)) {
        tell(scoresTold, path, "cannot be locked (" + lock.why() + ") nor this game kept to be added later");
        return -1;
    }
    tell(scoresTold, path,
         "cannot be locked (" + lock.why() + "); this game is kept beside it and added when the lock is free");
    // The place holds for the table in memory; by the time the file takes the game in, others may
    // have changed it.
    return placeBestGame(table, game);
}

// Looks for waiting games before locking, so the usual case neither waits nor makes a lock file.
// If the lock stays busy, the games wait for another call.
void PlayerFiles::addWaitingGames(int patienceMs) {
    if (paths.scoresFolder.empty() || waitingGames(paths.scoresFolder).empty()) return;
    const KeptLock lock(paths.scoresFolder + "/scores.lock", patienceMs);
    std::vector<BestGame> table;
    if (lock.held()) updateTable(nullptr, table);
}

void PlayerFiles::removeLeftovers() {
    // The pass for "scores" also matches temporaries such as "scores.pending-1-2-3.new-aB3xY9",
    // but not the waiting games themselves, which lack the ".new-" ending.
    for (const std::string& path : {settingsPath(), scoresPath()})
        if (!path.empty()) removeKeptLeftovers(path);
}
