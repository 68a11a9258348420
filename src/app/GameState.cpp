/*
 * Holds the state the game loop is in, starting at the intro.
 */
#include "app/GameState.h"

int gameState = GameState::Intro;
