#include "main/WaitingGames.h"

namespace {

// Five seconds of play between tries; a try that finds the lock busy waits not at all.
constexpr long kFramesBetweenTries = 50;

}  // namespace

WaitingGames::WaitingGames(PlayerFiles files) : files(std::move(files)) {
    this->files.removeLeftovers();
    this->files.addWaitingGames(0);
}

void WaitingGames::afterFrame() {
    if (++frames % kFramesBetweenTries == 0) files.addWaitingGames(0);
}

WaitingGames::~WaitingGames() { files.addWaitingGames(); }
