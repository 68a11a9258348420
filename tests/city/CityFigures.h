#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "city/CityMap.h"

// The figures that describe the city's shape: blocks per level, the level of
// the highest block over each cell column (0: none) and how many columns have
// air under some block.
struct CityFigures {
    std::array<int, 9> blocks{};
    std::array<int, 9> tops{};
    int hollow = 0;
};

// Measures a city given by its kind of tile at (x, y, level), levels 0..8.
CityFigures measureCity(const std::function<int(int x, int y, int level)>& kind);

// Kind of tile that the text rows of the city table give (level 0 floor, 8 empty).
int tableKind(const std::vector<std::string>& rows, int x, int y, int level);

// The city built from the compiled table, shared by every test of this program.
CityMap& builtCity();

// The built city turned to one of the four views (no movers), shared.
const CityMap& cityInView(int view);

// Where the cell (x, y) of the city as built lies in turned copy `copy`.
sf::Vector2i turnedCell(int copy, int x, int y);
