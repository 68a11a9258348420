#include "base/KeptFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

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

bool writeAll(int fd, const std::string& contents, const KeptWriteCall& write, std::string& error) {
    std::size_t done = 0;
    while (done < contents.size()) {
        const ssize_t wrote = write ? write(fd, contents.data() + done, contents.size() - done)
                                    : ::write(fd, contents.data() + done, contents.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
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
    if (dir.fd >= 0) ::fsync(dir.fd);
}

}  // namespace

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
        if (errno == ENOENT) return KeptRead::Missing;
        why = systemError();
        return KeptRead::Unreadable;
    }
    struct stat status {};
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
    contents.assign(buffer.data(), got);
    return KeptRead::Read;
}

bool makeKeptFolder(const std::string& folder, std::string& error) {
    if (folder.empty() || folder == "." || folder == "/") return true;
    struct stat status {};
    if (::stat(folder.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) return true;
        error = folder + " is not a folder";
        return false;
    }
    if (!makeKeptFolder(folderOf(folder), error)) return false;
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        error = "cannot make the folder " + folder + ": " + systemError();
        return false;
    }
    return true;
}

bool replaceKeptFile(const std::string& path, const std::string& contents, std::string& error,
                     const KeptWriteCall& write) {
    const std::string folder = folderOf(path);
    if (!makeKeptFolder(folder, error)) return false;
    std::string temporary = path + ".new-XXXXXX";
    const Descriptor file(::mkstemp(temporary.data()));
    if (file.fd < 0) {
        error = systemError();
        return false;
    }
    const bool whole = writeAll(file.fd, contents, write, error);
    bool done = whole;
    if (done && ::fsync(file.fd) != 0) {
        error = systemError();
        done = false;
    }
    if (done && ::rename(temporary.c_str(), path.c_str()) != 0) {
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
