#pragma once

#include <SFML/Graphics/RenderWindow.hpp>

#include "base/GameInput.h"
#include "base/KeyBindings.h"
#include "base/PadInput.h"

class Player;
class CityMap;

// The input step of play: takes every pending event and turns key presses
// and releases into the hero's held-key flags and camera requests; the pads'
// presses and releases (`pad` has read each event) do the same. Returns
// whether Escape was held at a key press or Start pressed on a pad: the
// player asks for the options.
bool handlePlayInput(sf::Window& window, GameInput& input, KeyBindings& bindings, Player& player, CityMap& city,
                     const PadReader& pad);
