#pragma once

#include <SFML/System/Time.hpp>

#include <functional>

// Every reading of time in the game goes through here: the mission's second,
// each ant's bite pause. In normal play a reading is the real monotonic clock;
// a recorded session replaces the source, so that a replay reads the very
// times the recording read.
sf::Time readGameTime();
// Replaces where readGameTime() reads from; an empty function restores the real clock.
void setGameTimeSource(std::function<sf::Time()> source);
// The real clock: time since the program first read it.
sf::Time realGameTime();

// A stopwatch like sf::Clock (started when made), that reads readGameTime().
class GameClock {
public:
    GameClock() : started(readGameTime()) {}
    sf::Time getElapsedTime() const { return readGameTime() - started; }
    // Starts again from zero; returns the time that had passed.
    sf::Time restart() {
        const sf::Time now = readGameTime();
        const sf::Time elapsed = now - started;
        started = now;
        return elapsed;
    }

private:
    sf::Time started;
};
