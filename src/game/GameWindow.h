#pragma once

#include <SFML/Graphics/RenderWindow.hpp>

// (Re-)creates the game's window: 640 x 480 with title bar, resize and close
// buttons, or full screen at 1280 x 960; the game's icon; 10 frames a second.
void openGameWindow(sf::RenderWindow& window, bool fullscreen);
