/*
 * Measures a 148 by 148 city through a function that gives the kind of each cell, so the text rows
 * and a built map can be held to the same figures. It also keeps the shared maps, each built on
 * first use and kept until the program ends.
 */
#include "CityFigures.h"

#include <memory>

#include "city/TileKind.h"
#include "support/TestSupport.h"

CityFigures measureCity(const std::function<int(int x, int y, int level)>& kind) {
    CityFigures figures;
    for (int y = 0; y < 148; ++y) {
        for (int x = 0; x < 148; ++x) {
            int top = 0;
            int blocks = 0;
            for (int level = 1; level <= 8; ++level) {
                if (kind(x, y, level) != TileKind::Block) continue;
                ++figures.blocks[level];
                ++blocks;
                top = level;
            }
            ++figures.tops[top];
            // Blocks on levels 1 and 3 only give 2 blocks under a top of 3: a hollow column.
            if (blocks < top) ++figures.hollow;
        }
    }
    return figures;
}

int tableKind(const std::vector<std::string>& rows, int x, int y, int level) {
    if (level == 0) return TileKind::Floor;
    if (level > 7) return TileKind::Empty;
    // Rows run level by level: level 2, y 5 is row 153. at() throws outside the table.
    return rows.at((level - 1) * 148 + y).at(x) == '#' ? TileKind::Block : TileKind::Empty;
}

// Callers can change this one map, so a test that turns it must reset the view afterwards.
CityMap& builtCity() {
    static CityMap city(148, 148, testAssets());
    return city;
}

const CityMap& cityInView(int view) {
    static std::array<std::unique_ptr<CityMap>, 4> cities;
    if (!cities[view]) {
        cities[view] = std::make_unique<CityMap>(148, 148, testAssets());
        cities[view]->turnView(view);
    }
    return *cities[view];
}

// Copy 1 takes (50, 11) to (136, 50).
sf::Vector2i turnedCell(int copy, int x, int y) {
    switch (copy) {
        case 1: return {147 - y, x};
        case 2: return {147 - x, 147 - y};
        case 3: return {y, 147 - x};
        default: return {x, y};
    }
}
