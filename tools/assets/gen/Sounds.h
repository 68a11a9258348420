#pragma once

#include <SFML/Config.hpp>

#include <vector>

// The game's sounds as 16-bit mono samples at kSampleRate.
const unsigned int kSampleRate = 22050;

std::vector<sf::Int16> sound();
std::vector<sf::Int16> explosionSound();
// An original chip-style tune of 16 bars at 120 beats a minute (32 s) that
// starts and ends in silence between notes, so that it loops without a click.
std::vector<sf::Int16> musicLoop();
