#pragma once

#include <SFML/Graphics/Image.hpp>

#include <vector>

// The game's icon: the boy before a wall of the city's cubes, square, on a
// transparent ground. Drawn once large and averaged down, so every size
// has the same picture with clean edges.
sf::Image iconPicture(unsigned int size);

// The sizes the desktop's icon theme gets (16 to 256 pixels); each divides
// the size the icon is drawn at.
const std::vector<unsigned int>& iconSizes();
