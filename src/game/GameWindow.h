#pragma once

#include <SFML/Graphics/RenderWindow.hpp>

// Where the windowed game sits and how large it is. The game keeps it while it
// plays in full screen, so that the window comes back as the player left it.
struct WindowPlace {
    sf::Vector2i position;
    sf::Vector2u size{640, 480};
    bool placed = false;  // false: the first window, placed by the system
};

// The place moved, and shrunk if need be, just enough to lie wholly on a screen of `screen`.
WindowPlace keptOnScreen(WindowPlace place, sf::Vector2u screen);
// The place of the window as it is now.
WindowPlace placeOf(const sf::Window& window);
// (Re-)creates the game's window: full screen in the desktop's own mode, or a
// window at `windowed`, kept on the desktop.
void openGameWindow(sf::RenderWindow& window, bool fullscreen, const WindowPlace& windowed);
