#pragma once

#include <SFML/Graphics/RenderWindow.hpp>

#include <functional>

#include "base/WindowPlace.h"
#include "game/WindowFrame.h"

// The game shows ten frames a second: its rules count frames.
constexpr unsigned int kFramesPerSecond = 10;

// The smallest window the game opens: a kept size below it is raised.
constexpr unsigned kSmallestWindowWidth = 320, kSmallestWindowHeight = 240;

// Whether the desktop is a Wayland one (WAYLAND_DISPLAY set, or
// XDG_SESSION_TYPE=wayland), where the game runs under Xwayland: the
// compositor places every window, and the place X reports is made up. There
// the game keeps only the window's size.
bool windowPlacedByCompositor(const std::function<const char*(const char*)>& environment);

// The place moved, and shrunk (or raised to the smallest size) if need be, just enough for the window and the
// frame around it to lie wholly on a screen of `screen`. The place's position
// is the frame's corner, as SFML reads and sets it; its size the window's own.
WindowPlace keptOnScreen(WindowPlace place, sf::Vector2u screen, const WindowFrame& frame = {});
// The place of the window as it is now (its size alone under Wayland).
WindowPlace placeOf(const sf::Window& window);
// (Re-)creates the game's window: full screen in the desktop's own mode, or a
// window at `windowed`, kept on the desktop with a frame like `frame` around it
// (under Wayland: of its size, placed by the compositor).
void openGameWindow(sf::RenderWindow& window, bool fullscreen, const WindowPlace& windowed,
                    const WindowFrame& frame = {});
