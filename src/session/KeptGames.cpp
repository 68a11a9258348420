/*
 * Holds the player's recordings in one locked folder and moves each from one fixed name to the
 * next as its game starts, is continued or ends. open() must succeed first: it sets lockFd, and
 * while that is negative the game's steps leave the folder alone, though gameEnded() still enters
 * the score. A new game goes from starting to unfinished in gameBegan(); gameEnded() then gives it
 * a name of its own, enters it in the table and clears out recordings the table does not list.
 */
#include "session/KeptGames.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <set>

#include "base/KeptFile.h"
#include "base/PlayerFiles.h"
#include "base/Report.h"

namespace {

bool exists(const std::string& path) {
    struct stat info {};
    // lstat judges a symbolic link itself, so a link at this path counts as no file.
    return !path.empty() && ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

KeptGames::KeptGames(std::string folder) : folder(std::move(folder)) {}

KeptGames::~KeptGames() {
    if (lockFd >= 0) ::close(lockFd);  // lets the folder go
}

bool KeptGames::open(std::string& problem) {
    // A second call while the lock is held changes nothing and returns true; with no folder it
    // returns false and leaves `problem` alone.
    if (folder.empty() || keeping()) return keeping();
    std::string error;
    if (!makeKeptFolder(folder, error)) {
        problem = folder + ": " + error + "; the games played are not kept";
        return false;
    }
    const std::string lockPath = folder + "/games.lock";
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        problem = lockPath + ": " + std::strerror(errno) + "; the games played are not kept";
        return false;
    }
    // LOCK_NB makes a second running game fail here at once instead of waiting for the first one
    // to end.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        problem = folder + ": " +
                  (errno == EWOULDBLOCK ? std::string("another game running keeps its games here")
                                        : std::string(std::strerror(errno))) +
                  "; this game is not kept";
        ::close(fd);
        return false;
    }
    lockFd = fd;
    return true;
}

bool KeptGames::hasUnfinished() const { return keeping() && exists(unfinishedPath()); }

bool KeptGames::move(const std::string& from, const std::string& to) const {
    std::string error;
    if (moveKeptFileAside(from, to, error)) return true;
    reportProblem(from + ": cannot be moved to " + to + " (" + error + ")");
    return false;
}

void KeptGames::remove(const std::string& file) const {
    // A file already gone counts as removed, as when no game was set aside.
    if (::unlink(file.c_str()) != 0 && errno != ENOENT)
        reportProblem(file + ": cannot be removed (" + std::strerror(errno) + ")");
}

void KeptGames::gameBegan() {
    if (!keeping()) return;
    // This move has to come first: the next one replaces whatever stands at the unfinished path.
    if (exists(unfinishedPath())) move(unfinishedPath(), asidePath());
    move(startingPath(), unfinishedPath());
}

void KeptGames::continuedInPlace() {
    if (keeping()) move(continuedPath(), unfinishedPath());
}

void KeptGames::keepAside() {
    if (keeping()) move(unfinishedPath(), badPath());
}

std::string KeptGames::newRecordingName() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    for (int n = 1;; ++n) {
        // Games named within the same second differ in the last number: -1, then -2 if -1 is
        // taken.
        const std::string name = "game-" + std::string(stamp) + "-" + std::to_string(n) + ".session";
        if (!exists(folder + "/" + name)) return name;
    }
}

int KeptGames::gameEnded(PlayerFiles& files, BestGame game, std::vector<BestGame>& table) {
    if (!keeping() || files.scoresPath().empty() || !exists(unfinishedPath())) {
        game.recording.clear();
        return files.addBestGame(game, table);
    }
    // Named before its line is written: a line never names a recording that is not there.
    const std::string name = newRecordingName();
    if (move(unfinishedPath(), folder + "/" + name)) game.recording = name;
    const int place = files.addBestGame(game, table);
    // A negative place means the game is not in the table, so no line names the file just moved.
    if (place < 0 && !game.recording.empty()) remove(folder + "/" + name);
    remove(asidePath());
    // An empty table here is one that could not be read or written: nothing is removed by it.
    if (!table.empty()) removeUnlisted(table);
    return place;
}

void KeptGames::removeUnlisted(const std::vector<BestGame>& table) const {
    std::set<std::string> listed;
    for (const BestGame& game : table) listed.insert(game.recording);
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    std::vector<std::string> unlisted;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (isRecordingName(name) && listed.count(name) == 0) unlisted.push_back(name);
    }
    ::closedir(dir);
    // Removed only after the whole folder has been read, so the listing does not change under
    // readdir.
    for (const std::string& name : unlisted) remove(folder + "/" + name);
}
