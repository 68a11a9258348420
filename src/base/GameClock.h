#pragma once

#include <SFML/System/Clock.hpp>
#include <SFML/System/Time.hpp>

#include <functional>

// Where the game reads time: the mission's second, each ant's bite pause.
// In normal play a reading is the real monotonic clock; a recorded session
// or a test gives another source, so that a replay reads the very times the
// recording read. The game owns one and hands it to whatever keeps time.
class GameTime {
public:
    // An empty source reads the real clock.
    explicit GameTime(std::function<sf::Time()> source = {}) : source(std::move(source)) {}
    // The game's time: the source's reading, less every stretch it stood still.
    sf::Time now() const { return (standing ? stoppedAt : read()) - stoodStill; }

    // Stops the game's time (a pause, the help card): every stopwatch and
    // every mover's clock stands still until it goes on.
    void standStill() {
        if (standing) return;
        stoppedAt = read();
        standing = true;
    }
    // Time goes on from where it stood.
    void goOn() {
        if (!standing) return;
        stoodStill += read() - stoppedAt;
        standing = false;
    }
    bool standsStill() const { return standing; }

private:
    sf::Time read() const { return source ? source() : real.getElapsedTime(); }

    std::function<sf::Time()> source;
    sf::Clock real;
    bool standing = false;
    sf::Time stoppedAt;
    sf::Time stoodStill;
};

// A stopwatch like sf::Clock (started when made) that reads a GameTime.
class GameClock {
public:
    explicit GameClock(const GameTime& time) : time(&time), started(time.now()) {}
    sf::Time getElapsedTime() const { return time->now() - started; }
    // Starts again from zero; returns the time that had passed.
    sf::Time restart() {
        const sf::Time now = time->now();
        const sf::Time elapsed = now - started;
        started = now;
        return elapsed;
    }

private:
    const GameTime* time;
    sf::Time started;
};
