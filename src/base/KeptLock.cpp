/*
 * Takes an exclusive flock on a lock file, trying again at short intervals until it is free or the
 * patience runs out. The constructor does all the work and leaves either `holding` set or a
 * reason. The destructor closes the descriptor, so the lock lasts as long as the object.
 */
#include "base/KeptLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// How often a busy lock is tried again.
constexpr long kTryEveryMs = 20;

// O_CLOEXEC keeps the descriptor, and the lock with it, from passing to a program started by the
// game.
int openOwnFile(const std::string& path) {
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
}

bool plainFile(int fd) {
    struct stat status {};
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

// The lock file, opened without following a link; a link or a pipe in its
// place is removed and the file made anew.
int openLockFile(const std::string& path) {
    int fd = openOwnFile(path);
    if (fd >= 0 && plainFile(fd)) return fd;
    // ELOOP is O_NOFOLLOW refusing a link; ENXIO can come from a socket or pipe. Other errors end
    // here.
    if (fd < 0 && errno != ELOOP && errno != ENXIO) return -1;
    if (fd >= 0) ::close(fd);
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return -1;
    fd = openOwnFile(path);
    if (fd >= 0 && !plainFile(fd)) {
        ::close(fd);
        // Set by hand, since the constructor takes its reason from errno.
        errno = EEXIST;
        return -1;
    }
    return fd;
}

long millisecondsSince(const timespec& start) {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    // From 1.9 s to 2.1 s: 1000 - 800 = 200 ms.
    return (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000;
}

}  // namespace

KeptLock::KeptLock(const std::string& path, int patienceMs) : fd(openLockFile(path)) {
    if (fd < 0) {
        reason = std::strerror(errno);
        return;
    }
    timespec start{};
    ::clock_gettime(CLOCK_MONOTONIC, &start);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            holding = true;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            reason = std::strerror(errno);
            return;
        }
        // Checked after a try, so a patience of 0 still tries once.
        if (millisecondsSince(start) >= patienceMs) {
            reason = "another game holds it";
            return;
        }
        const timespec pause{0, kTryEveryMs * 1000000};
        ::nanosleep(&pause, nullptr);
    }
}

KeptLock::~KeptLock() {
    if (fd >= 0) ::close(fd);  // lets the lock go
}
