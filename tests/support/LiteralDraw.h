#pragma once

#include <SFML/Graphics.hpp>

#include <vector>

#include "city/CityMap.h"

class AssetStore;
class MoverRoster;

// The plain way to paint the city, kept as the yardstick for the game's own
// draw: a ready-made sprite for every cell of the view shown, one sprite draw
// per non-empty cell in the level / row / column walk, every mover drawn right
// after the tile of its cell (tile, hero, hostage, grenade, then the ants of
// the column and row while level 1 is painted). It must give the same pixels
// and leave every mover's sprite and frame counters the same as the roster's draw.
class LiteralDraw {
public:
    // Makes the sprites of the city as its current view shows it.
    LiteralDraw(const CityMap& city, AssetStore& assets);
    void draw(const CityMap& city, const MoverRoster& roster, sf::RenderTarget& target) const;

private:
    std::vector<Tile> tiles;  // level after level, row after row
};
