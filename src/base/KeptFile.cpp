/*
 * Reads, replaces and sets aside small files so that a failure half way leaves something whole
 * behind. A write first follows links to the real file, then fills a temporary file beside it,
 * flushes that and renames it into place. Failures come back as a status or false, with a text
 * mostly made from errno. Damaged files move along a short row of numbered copies, and temporaries
 * left by a killed write are found again by their name pattern and age.
 */
#include "base/KeptFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Reads errno as it is now, so call it before any other system call can change it.
std::string systemError() { return std::strerror(errno); }

// Closes a descriptor when it goes out of reach.
struct Descriptor {
    int fd;
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
};

// A write may take fewer bytes than asked: of 10 bytes the first call may take 4, and the next
// then starts at byte 4 with 6 to go.
bool writeAll(int fd, const std::string& contents, const KeptWriteCall& write, std::string& error) {
    std::size_t done = 0;
    while (done < contents.size()) {
        const ssize_t wrote = write ? write(fd, contents.data() + done, contents.size() - done)
                                    : ::write(fd, contents.data() + done, contents.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        // Zero counts as a failure too, or the loop could turn for ever; errno says nothing in
        // that case, hence the fixed words.
        if (wrote <= 0) {
            error = wrote < 0 ? systemError() : "nothing could be written";
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

// The rename itself reaches the disk only with its folder.
void flushFolder(const std::string& folder) {
    const Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The result is not looked at: the new file already stands under its name by now.
    if (dir.fd >= 0) ::fsync(dir.fd);
}

}  // namespace

// "/a/b" gives "/a", "/a" gives "/" and "a" gives ".", so the walk up in makeKeptFolder always
// comes to an end.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

KeptRead readKeptFile(const std::string& path, std::size_t limit, std::string& contents, std::string& why) {
    contents.clear();
    // O_NONBLOCK: opening a pipe with no writer would otherwise wait for one.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.fd < 0) {
        // A missing file leaves `why` untouched.
        if (errno == ENOENT) return KeptRead::Missing;
        why = systemError();
        return KeptRead::Unreadable;
    }
    struct stat status {};
    // Asks the open descriptor, not the path, so the checks hold for the very file read below even
    // if the path is replaced meanwhile.
    if (::fstat(file.fd, &status) != 0) {
        why = systemError();
        return KeptRead::Unreadable;
    }
    if (!S_ISREG(status.st_mode)) {
        why = S_ISDIR(status.st_mode) ? "a folder, not a file" : "not a regular file";
        return KeptRead::NotRegular;
    }
    const std::string tooLarge = "larger than " + std::to_string(limit / 1024) + " KiB";
    if (static_cast<unsigned long long>(status.st_size) > limit) {
        why = tooLarge;
        return KeptRead::TooLarge;
    }
    // The size may change while it is read: never take more than the limit.
    std::vector<char> buffer(limit + 1);
    std::size_t got = 0;
    // The buffer has one byte more than the limit: a file of exactly `limit` bytes ends with got
    // == limit, while a longer one fills the extra byte and is refused below.
    while (got < buffer.size()) {
        const ssize_t n = ::read(file.fd, buffer.data() + got, buffer.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = systemError();
            return KeptRead::Unreadable;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got > limit) {
        why = tooLarge;
        return KeptRead::TooLarge;
    }
    // Reached only after a whole read; every other way out leaves `contents` empty.
    contents.assign(buffer.data(), got);
    return KeptRead::Read;
}

// Climbs until it meets a folder that exists, then makes the missing ones on the way back: with
// only "a" there, "a/b/c" makes "a/b" and then "a/b/c".
bool makeKeptFolder(const std::string& folder, std::string& error) {
    if (folder.empty() || folder == "." || folder == "/") return true;
    struct stat status {};
    if (::stat(folder.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) return true;
        error = folder + " is not a folder";
        return false;
    }
    if (!makeKeptFolder(folderOf(folder), error)) return false;
    // EEXIST is no failure: another game may have made the folder since the stat above.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        error = "cannot make the folder " + folder + ": " + systemError();
        return false;
    }
    return true;
}

// The path returned need not exist: a link to a missing file gives the place it points to. A ring
// of links ends after 40 hops with the link reached by then.
std::string keptTarget(const std::string& path) {
    std::string at = path;
    // As many links as the system itself follows before it gives up.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat status {};
        if (::lstat(at.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return at;
        // Some file systems report a link's length as 0, so 255 is assumed then. readlink adds no
        // terminator, which is why the string below is given its size.
        std::vector<char> link(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 255) + 2);
        const ssize_t size = ::readlink(at.c_str(), link.data(), link.size() - 1);
        if (size <= 0) return at;
        const std::string to(link.data(), static_cast<std::size_t>(size));
        // A relative link counts from its own folder: "/a/x" leading to "b/y" becomes "/a/b/y".
        at = to[0] == '/' ? to : folderOf(at) + "/" + to;
    }
    return at;
}

bool replaceKeptFile(const std::string& path, const std::string& contents, std::string& error,
                     const KeptWriteCall& write) {
    // A link's target is written; its folder is the player's, never made here.
    const std::string target = keptTarget(path);
    const std::string folder = folderOf(target);
    if (target == path && !makeKeptFolder(folder, error)) return false;
    // Beside the target because a rename cannot cross file systems. mkstemp writes the final name
    // over the X's in this string, and the later steps use it.
    std::string temporary = target + ".new-XXXXXX";
    const Descriptor file(::mkstemp(temporary.data()));
    if (file.fd < 0) {
        error = systemError();
        return false;
    }
    const bool whole = writeAll(file.fd, contents, write, error);
    bool done = whole;
    // The bytes must reach the disk before the rename, or a power cut could leave the new name on
    // an incomplete file.
    if (done && ::fsync(file.fd) != 0) {
        error = systemError();
        done = false;
    }
    if (done && ::rename(temporary.c_str(), target.c_str()) != 0) {
        error = systemError();
        done = false;
    }
    if (!done) {
        ::unlink(temporary.c_str());
        return false;
    }
    flushFolder(folder);
    return true;
}

bool moveKeptFileAside(const std::string& path, const std::string& aside, std::string& error) {
    if (::rename(path.c_str(), aside.c_str()) == 0) return true;
    if (errno == ENOENT) return true;  // nothing there any more
    error = systemError();
    return false;
}

bool keepDamagedCopy(const std::string& path, std::string& aside, std::string& error) {
    const std::string target = keptTarget(path);
    aside = target + ".bad";
    // Number 0 is the bare ".bad". The lambda refers to `aside`, which must therefore keep its
    // value until the end.
    auto copy = [&aside](int number) { return number == 0 ? aside : aside + "." + std::to_string(number); };
    struct stat status {};
    if (::lstat(target.c_str(), &status) != 0) return true;  // nothing there any more
    // The oldest first, so that no copy is written over a younger one.
    for (int number = kDamagedCopiesKept - 2; number >= 0; --number)
        if (::rename(copy(number).c_str(), copy(number + 1).c_str()) != 0 && errno != ENOENT) {
            // Only a missing copy is passed over. Stopping here leaves the damaged file itself
            // where it was. With five kept, the moves are .bad.3 to .bad.4, then 2 to 3, 1 to 2
            // and .bad to .bad.1; what .bad.4 held is lost.
            error = "cannot make room for it beside " + copy(number) + ": " + systemError();
            return false;
        }
    return moveKeptFileAside(target, aside, error);
}

namespace {

// PATH.new-XXXXXX, or PATH.anything.new-XXXXXX: a temporary file of the file at
// `name` (PATH's last part).
bool temporaryOf(const std::string& entry, const std::string& name) {
    constexpr std::size_t kTail = 11;  // ".new-XXXXXX"
    // The length is checked first, which keeps every index below in range. For "scores" the
    // shortest match has 6 + 11 = 17 characters, such as "scores.new-aB3xY9".
    if (entry.size() < name.size() + kTail || entry.compare(0, name.size(), name) != 0) return false;
    if (entry[name.size()] != '.' || entry.compare(entry.size() - kTail, 5, ".new-") != 0) return false;
    for (std::size_t i = entry.size() - 6; i < entry.size(); ++i) {
        const char c = entry[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

int removeStaleTemporaries(const std::string& path, int olderThanSeconds) {
    const std::string folder = folderOf(path);
    // For a bare name find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the
    // name.
    const std::string name = path.substr(path.find_last_of('/') + 1);
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return 0;
    const time_t now = ::time(nullptr);
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (!temporaryOf(entry->d_name, name)) continue;
        const std::string found = folder + "/" + entry->d_name;
        struct stat status {};
        // lstat does not follow links, so a link with a matching name is left alone.
        if (::lstat(found.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
        // A file dated in the future gives a negative age and stays as well.
        if (now - status.st_mtime < olderThanSeconds) continue;  // maybe being written by a game now
        if (::unlink(found.c_str()) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

}  // namespace

int removeKeptLeftovers(const std::string& path, int olderThanSeconds) {
    int removed = removeStaleTemporaries(path, olderThanSeconds);
    const std::string target = keptTarget(path);
    if (target != path) removed += removeStaleTemporaries(target, olderThanSeconds);
    return removed;
}
