#include "base/PlayerFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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

std::string linesNamed(const std::vector<int>& lines) {
    std::string text = lines.size() == 1 ? "line " : "lines ";
    for (std::size_t i = 0; i < lines.size() && i < kLinesNamed; ++i)
        text += (i ? ", " : "") + std::to_string(lines[i]);
    if (lines.size() > kLinesNamed) text += " and " + std::to_string(lines.size() - kLinesNamed) + " more";
    return text;
}

// Held while one game reads, changes and writes the table.
class TableLock {
public:
    explicit TableLock(const std::string& path) : fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        if (fd >= 0)
            while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    ~TableLock() {
        if (fd >= 0) ::close(fd);  // lets the lock go
    }
    TableLock(const TableLock&) = delete;
    TableLock& operator=(const TableLock&) = delete;

private:
    int fd;
};

}  // namespace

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

PlayerFiles::PlayerFiles(PlayerPaths paths, KeptWriteCall write, std::function<std::string()> today)
    : paths(std::move(paths)), writeCall(std::move(write)), today(today ? std::move(today) : todayLocal) {}

std::string PlayerFiles::settingsPath() const {
    return paths.settingsFolder.empty() ? "" : paths.settingsFolder + "/settings";
}

std::string PlayerFiles::scoresPath() const { return paths.scoresFolder.empty() ? "" : paths.scoresFolder + "/scores"; }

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

PlayerSettings PlayerFiles::loadSettings() {
    PlayerSettings settings;
    const std::string path = settingsPath();
    if (path.empty()) return settings;
    std::string text, why;
    switch (readKeptFile(path, kLargestKeptFile, text, why)) {
        case KeptRead::Missing: return settings;
        case KeptRead::Read: break;
        default:
            settingsDamaged = true;
            tell(settingsTold, path, why + ": the game plays with the defaults");
            return settings;
    }
    const std::vector<int> bad = readSettingsText(text, settings);
    if (!bad.empty()) {
        settingsDamaged = true;
        tell(settingsTold, path, linesNamed(bad) + " left out (unknown, repeated, off its steps, or a key the game keeps for itself: F1, F11, Escape); the rest is used");
    }
    return settings;
}

void PlayerFiles::saveSettings(const PlayerSettings& settings, bool chosen) {
    const std::string path = settingsPath();
    if (path.empty() || (settingsDamaged && !chosen)) return;
    if (settingsDamaged) {
        std::string error;
        if (!moveKeptFileAside(path, path + ".bad", error)) {
            tell(settingsTold, path, "cannot be moved aside to " + path + ".bad (" + error + ")");
            return;
        }
        settingsDamaged = false;
    }
    write(path, settingsText(settings), settingsTold);
}

bool PlayerFiles::readTable(std::vector<BestGame>& table) {
    table.clear();
    const std::string path = scoresPath();
    std::string text, why;
    switch (readKeptFile(path, kLargestKeptFile, text, why)) {
        case KeptRead::Missing: return true;
        case KeptRead::Read:
            if (readBestGamesText(text, table)) return true;
            why = "not a table of best games as the game writes it";
            break;
        default: break;
    }
    table.clear();
    tell(scoresTold, path, why + ": kept aside as " + path + ".bad, and a new table started");
    return false;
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
    const TableLock lock(paths.scoresFolder + "/scores.lock");
    if (!readTable(table) && !moveKeptFileAside(path, path + ".bad", error)) {
        tell(scoresTold, path, "cannot be moved aside (" + error + ")");
        return -1;
    }
    if (game.date.empty()) game.date = today();
    std::vector<BestGame> changed = table;
    const int place = placeBestGame(changed, game);
    if (place < 0) return -1;
    if (!write(path, bestGamesText(changed), scoresTold)) return -1;
    table = changed;
    return place;
}
