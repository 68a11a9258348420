#pragma once

#include <SFML/Graphics/RenderWindow.hpp>

#include "app/GameInput.h"
#include "app/KeyBindings.h"
#include "app/PadInput.h"

class Player;
class CityMap;

// The input step of play: takes every pending event and turns key presses
// and releases into the hero's held-key flags, camera requests and Escape;
// the pads' presses and releases (`pad` has read each event) do the same.
void handlePlayInput(sf::Window& window, GameInput& input, KeyBindings& bindings, Player& player, CityMap& city,
                     const PadReader& pad);
