#pragma once

#include <string>

// A lock another game may hold on the player's files, taken with a limit:
// a game never waits for it longer than `patienceMs`. The lock file is the
// game's own: one that is a link (or anything but a plain file) is replaced,
// never followed, so nothing is made outside the game's folder.
class KeptLock {
public:
    static constexpr int kPatienceMs = 2000;

    KeptLock(const std::string& path, int patienceMs = kPatienceMs);
    ~KeptLock();
    KeptLock(const KeptLock&) = delete;
    KeptLock& operator=(const KeptLock&) = delete;

    // Whether this game holds the lock now.
    bool held() const { return holding; }
    // Why not, when it does not: "another game holds it" or the system's words.
    const std::string& why() const { return reason; }

private:
    int fd = -1;
    bool holding = false;
    std::string reason;
};
