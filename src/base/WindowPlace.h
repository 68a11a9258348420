#pragma once

#include <SFML/System/Vector2.hpp>

// Where the windowed game sits and how large it is. The game keeps it while it
// plays in full screen, so that the window comes back as the player left it,
// and the settings file keeps it from one run to the next.
struct WindowPlace {
    sf::Vector2i position;
    sf::Vector2u size{640, 480};
    bool placed = false;  // false: the first window, placed by the system
};
