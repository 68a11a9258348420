#pragma once

#include <SFML/Window/Window.hpp>

#include <string>

// Gives the window the game's icon, the picture the desktop shows in its
// task bar and window switcher. Called after every (re-)creation of the
// window, since a new window starts without one. A missing or unreadable
// picture leaves the desktop's default icon and the game runs on; returns
// whether the icon was set.
bool setWindowIcon(sf::Window& window, const std::string& path = "images/icon.png");
