#pragma once

#include <SFML/Graphics.hpp>

#include "base/GameInput.h"
#include "game/GameScreen.h"

// Takes every pending event; a close event closes the window, the rest are dropped.
void pumpEvents(GameScreen& window, GameInput& input);
// Clears to opaque black and sets the view.
void beginFrame(sf::RenderTarget& target, const sf::View& view);
