#pragma once

#include <string>

class Game;

// The state a session ends in, as text, one fact a line: game state, score,
// rescued count, timer, view, settings, hero and hostage (cell, health,
// state), every ant in play (cell and state). Two runs of one session give
// the same text.
std::string describeGameState(const Game& game);
// What the last frame left for the picture, as text: the camera's centre, each
// mover's sprite (place and frame) and frame counters, the messages shown. A
// game played unseen leaves the same as one drawn.
std::string describeLook(const Game& game);
