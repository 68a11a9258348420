#pragma once

#include <csignal>

// The signals that ask a game to end (SIGTERM, SIGHUP, SIGINT), taken as
// requests rather than as sudden deaths: while a StopSignals lives, they wait
// for the game loop to ask for them once a frame, and the game then ends as
// EXIT ends it, keeping what the player chose. No handler and no variable of
// the whole program is needed: the signals are blocked in the thread that
// makes this (and so in every thread it starts later) and taken with
// sigtimedwait. A signal the game was started to ignore (nohup) stays ignored.
//
// Made first thing in main, before any thread starts: a thread that let the
// signal through would end the process the old way.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that asked the game to end since the last call, or 0. Once one
    // came, the signals are let through again: a second one ends a game that
    // does not end by itself.
    int taken();

private:
    sigset_t asked;
    sigset_t before;
    bool blocked = false;
};
