#pragma once

#include "base/PlayerFiles.h"

// Sees that a best game kept waiting for the table's lock (another game held
// it) is added once the lock is free: at start, every few seconds of play,
// and at the end. Also clears what games killed while writing left behind.
class WaitingGames {
public:
    explicit WaitingGames(PlayerFiles files);
    // Called after every frame.
    void afterFrame();
    ~WaitingGames();
    WaitingGames(const WaitingGames&) = delete;
    WaitingGames& operator=(const WaitingGames&) = delete;

private:
    PlayerFiles files;
    long frames = 0;
};
