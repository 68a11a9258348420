#pragma once

#include <SFML/Graphics/RenderWindow.hpp>

#include "base/WindowPlace.h"
#include "game/WindowFrame.h"

// The game shows ten frames a second: its rules count frames.
constexpr unsigned int kFramesPerSecond = 10;

// The place moved, and shrunk if need be, just enough for the window and the
// frame around it to lie wholly on a screen of `screen`. The place's position
// is the frame's corner, as SFML reads and sets it; its size the window's own.
WindowPlace keptOnScreen(WindowPlace place, sf::Vector2u screen, const WindowFrame& frame = {});
// The place of the window as it is now.
WindowPlace placeOf(const sf::Window& window);
// (Re-)creates the game's window: full screen in the desktop's own mode, or a
// window at `windowed`, kept on the desktop with a frame like `frame` around it.
void openGameWindow(sf::RenderWindow& window, bool fullscreen, const WindowPlace& windowed,
                    const WindowFrame& frame = {});
