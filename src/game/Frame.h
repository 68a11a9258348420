#pragma once

#include <SFML/Graphics.hpp>

#include "base/GameInput.h"

// Takes every pending event; a close event closes the window, the rest are dropped.
void pumpEvents(sf::Window& window, GameInput& input);
// Clears to opaque black and sets the view.
void beginFrame(sf::RenderTarget& target, const sf::View& view);
