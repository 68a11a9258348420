/*
 * Blocks the three signals, polls for them without waiting, and puts the earlier mask back once:
 * when a signal is taken, or else at destruction.
 */
#include "main/StopSignals.h"

#include <pthread.h>

#include <cerrno>
#include <ctime>
#include <initializer_list>

StopSignals::StopSignals() {
    sigemptyset(&asked);
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) sigaddset(&asked, signal);
    blocked = pthread_sigmask(SIG_BLOCK, &asked, &before) == 0;
}

StopSignals::~StopSignals() {
    if (blocked) pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

int StopSignals::taken() {
    if (!blocked) return 0;
    const timespec now{0, 0};
    int signal;
    // A poll interrupted by some other signal's handler is repeated; one that finds nothing
    // pending ends the loop.
    do {
        signal = sigtimedwait(&asked, nullptr, &now);
    } while (signal < 0 && errno == EINTR);
    if (signal <= 0) return 0;
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    blocked = false;
    return signal;
}
