#pragma once

#include <SFML/Graphics/RenderWindow.hpp>

#include "base/WindowPlace.h"

// The place moved, and shrunk if need be, just enough to lie wholly on a screen of `screen`.
WindowPlace keptOnScreen(WindowPlace place, sf::Vector2u screen);
// The place of the window as it is now.
WindowPlace placeOf(const sf::Window& window);
// (Re-)creates the game's window: full screen in the desktop's own mode, or a
// window at `windowed`, kept on the desktop.
void openGameWindow(sf::RenderWindow& window, bool fullscreen, const WindowPlace& windowed);
