#pragma once

#include <SFML/Graphics/Image.hpp>

// The city's two tiles. The floor is a 512 x 256 diamond; the cube is
// 512 x 512 with its top face in the upper 256 rows, so that drawn 256
// higher than the floor of its cell it stands exactly on that diamond.
// Columns step (256, 128), rows (-256, 128) and levels (0, -256).
sf::Image floorTile();
sf::Image cubeTile();

// A cube drawn at any size into another picture (the intro's city), its top
// corner at (x, y) and `width` pixels wide.
void drawCube(sf::Image& image, double x, double y, double width);
void drawFloor(sf::Image& image, double x, double y, double width);
