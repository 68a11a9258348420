#pragma once

#include <string>

// The one way the game tells the player of a problem: one line on the error
// stream, "zorbelline: " and the message. The game keeps no log of its own.
void reportProblem(const std::string& message);

// The one fatal failure of play, in its own words: "Couldn't load font".
void reportFontMissing();
