#pragma once

#include <SFML/Graphics.hpp>

#include "base/GameInput.h"

// Takes every pending event and drops it (the pump has done what every state does with them).
void drainEvents(GameInput& input);
// Clears to opaque black and sets the view.
void beginFrame(sf::RenderTarget& target, const sf::View& view);
