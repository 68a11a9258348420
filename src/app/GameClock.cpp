/*
 * Keeps one replaceable time source for the whole program and reads a real clock while that source
 * is empty.
 */
#include "app/GameClock.h"

#include <SFML/System/Clock.hpp>

namespace {

// Built on first use, so it exists however early a clock is made.
std::function<sf::Time()>& timeSource() {
    static std::function<sf::Time()> source;
    return source;
}

}  // namespace

sf::Time realGameTime() {
    static const sf::Clock sinceFirstReading;
    return sinceFirstReading.getElapsedTime();
}

sf::Time readGameTime() {
    const std::function<sf::Time()>& source = timeSource();
    return source ? source() : realGameTime();
}

void setGameTimeSource(std::function<sf::Time()> source) { timeSource() = std::move(source); }
