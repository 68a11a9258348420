#pragma once

#include <SFML/Window/Window.hpp>

// What a window manager adds around the game's window: its borders and title
// bar, in pixels. All zero without a window manager, and in full screen.
struct WindowFrame {
    int left = 0, right = 0, top = 0, bottom = 0;
};

// The frame the window manager has put around `window` (_NET_FRAME_EXTENTS),
// or none when it says nothing.
WindowFrame frameOf(const sf::Window& window);

// Asks the window manager never to make `window` smaller than `smallest`
// (WM_NORMAL_HINTS' least size), keeping the other hints SFML gave.
void keepWindowAtLeast(const sf::Window& window, sf::Vector2u smallest);
