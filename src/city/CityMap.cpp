/*
 * Turns rows of text into a grid of cell kinds and shows it in one of four quarter-turned views.
 * The constructors load the two pictures and call build, which fills builtKinds and copies it to
 * shownKinds. turnView and resetView rewrite shownKinds from builtKinds, not from the view before,
 * so turns do not add up.
 */
#include "city/CityMap.h"

#include <algorithm>

#include "base/AssetStore.h"
#include "city/CityTable.h"

namespace {

// The table describes map levels 1..7; level 0 is floor, level 8 empty.
constexpr unsigned int kTableLevels = 7;
constexpr unsigned int kLevels = 9;

}  // namespace

CityMap::CityMap(unsigned int width, unsigned int height, AssetStore& assets)
    : CityMap(width, height, cityTableRows(), assets) {}

CityMap::CityMap(unsigned int width, unsigned int height, const std::vector<std::string>& rows, AssetStore& assets)
    : width(width),
      height(height),
      levels(kLevels),
      currentView(0),
      cellSize(256),
      viewChangeRequested(false),
      requestedView(0),
      assets(&assets) {
    // loadTexture appends, so this order gives the floor index 0 and the block index 1.
    loadTexture("images/Suelo.png");
    loadTexture("images/Cubo1.png");
    build(rows);
}

void CityMap::loadTexture(const std::string& path) {
    // A picture that does not load stays empty: tiles that use it show nothing.
    textures.push_back(assets->picture(path));
}

Tile CityMap::makeTile(unsigned int cellSize, unsigned int pictureHeight, const sf::Texture& texture, int kind) {
    Tile tile;
    tile.sprite.setTexture(texture, false);
    // The origin lies pictureHeight - 1 cells below the picture's top: 256 pixels for cell size
    // 256 and height 2. The subtraction is unsigned, so pictureHeight must be at least 1.
    tile.sprite.setOrigin(0.f, static_cast<float>(cellSize * (pictureHeight - 1)));
    tile.kind = kind;
    return tile;
}

void CityMap::build(const std::vector<std::string>& rows) {
    const std::size_t cells = static_cast<std::size_t>(width) * height;
    builtKinds.assign(cells * levels, TileKind::Empty);
    std::fill_n(builtKinds.begin(), cells, static_cast<std::uint8_t>(TileKind::Floor));
    for (unsigned int level = 1; level <= kTableLevels; ++level) {
        for (unsigned int y = 0; y < height; ++y) {
            // Rows run level by level: with height 148, level 2 and y 3 read row 151.
            const std::string& row = rows[(level - 1) * height + y];
            for (unsigned int x = 0; x < width; ++x)
                if (row[x] == '#') builtKinds[cellIndex(x, y, level)] = TileKind::Block;
        }
    }
    shownKinds = builtKinds;
}

// Views 1 and 3 swap the axes, so they stay in the grid only when width equals height. In a 148 x
// 148 city, cell (10, 3) goes to (144, 10), (137, 144) and (3, 137) in views 1, 2 and 3.
sf::Vector2i CityMap::turnedCell(int view, int x, int y) const {
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    switch (view) {
        case 1: return {w - 1 - y, x};
        case 2: return {w - 1 - x, h - 1 - y};
        case 3: return {y, w - 1 - x};
        default: return {x, y};
    }
}

sf::Vector2f CityMap::isoPosition(int x, int y, int level) const {
    const int c = static_cast<int>(cellSize);
    const int w = static_cast<int>(width);
    const int worldX = c * (w + x - y);
    // Level 0 (the floor) shares the anchor of level 1.
    const int lift = level >= 1 ? c * (level - 1) : 0;
    // With cell size 256, cell (2, 1) on level 3 gets 256 * 3 / 2 - 512 = -128.
    const int worldY = c * (x + y) / 2 - lift;
    return {static_cast<float>(worldX), static_cast<float>(worldY)};
}

void CityMap::turnView(int view) {
    if (view == currentView) return;
    // The shown city: every cell of the city as built moved to its place in the view.
    for (int level = 0; level < static_cast<int>(levels); ++level)
        for (int y = 0; y < static_cast<int>(height); ++y)
            for (int x = 0; x < static_cast<int>(width); ++x) {
                const sf::Vector2i cell = turnedCell(view, x, y);
                shownKinds[cellIndex(cell.x, cell.y, level)] = builtKinds[cellIndex(x, y, level)];
            }
    currentView = view;
}

void CityMap::resetView() {
    shownKinds = builtKinds;
    currentView = 0;
    viewChangeRequested = false;
    requestedView = 0;
}
