#pragma once

#include <SFML/Graphics.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "city/HiddenOutlines.h"
#include "city/TileKind.h"

class AssetStore;

// A mover in the city's back-to-front walk: painted right after the tile of its
// cell; movers of one cell in the order of their rank. A mover with an
// outline colour shows through the blocks painted after it, in that colour.
struct MoverSpot {
    int x, y, level;
    int rank;
    sf::Color outline = sf::Color::Transparent;  // transparent: not outlined
};
// Places and frames the sprite of the mover at a spot and gives it to be
// painted, or nullptr when the mover shows nothing there.
using MoverPainter = std::function<const sf::Sprite*(const MoverSpot&)>;

// One cell as a ready-made picture: what the plain, one-sprite-per-cell way
// of painting the city draws.
struct Tile {
    sf::Sprite sprite;
    int kind = TileKind::Empty;
};

// The walled city: 148 x 148 cells in 9 levels, shown in one of four views
// turned by quarter turns. It keeps one byte per cell for the city as built
// and one for the view shown; a tile's picture and place are worked out when
// it is drawn.
class CityMap {
public:
    // Builds the city from the table compiled into the game; its tile
    // pictures come from `assets`, which must outlive the city.
    CityMap(unsigned int width, unsigned int height, AssetStore& assets);
    // Builds a city from other text rows (7 levels x height rows of width
    // characters, '#' a block, '.' empty); used by tools and test fixtures.
    CityMap(unsigned int width, unsigned int height, const std::vector<std::string>& rows, AssetStore& assets);

    unsigned int width;
    unsigned int height;
    unsigned int levels;
    int currentView;
    // The tile pictures, shared: element 0 the floor, element 1 the block.
    std::vector<const sf::Texture*> textures;
    unsigned int cellSize;
    bool viewChangeRequested;
    int requestedView;

    void loadTexture(const std::string& path);
    static Tile makeTile(unsigned int cellSize, unsigned int pictureHeight, const sf::Texture& texture, int kind);

    int kindAt(int x, int y, int level) const { return shownKinds[cellIndex(x, y, level)]; }
    // Whether the cell lies in the grid: draw() paints movers only there.
    bool contains(int x, int y, int level) const {
        return x >= 0 && x < static_cast<int>(width) && y >= 0 && y < static_cast<int>(height) && level >= 0 &&
               level < static_cast<int>(levels);
    }

    // World position of a cell in the isometric projection.
    sf::Vector2f isoPosition(int x, int y, int level) const;
    // Paints the city back to front: level by level, row by row, column by
    // column, each mover right after the tile of its cell (spots outside the
    // grid are left out). Only tiles whose picture can reach the target's view
    // are sent, in batches of one picture; `paint` is asked for every spot,
    // seen or not, and what it gives is sent only when it can be seen. The
    // parts of outlined movers that blocks cover are painted last.
    void draw(sf::RenderTarget& target, const std::vector<MoverSpot>& movers, const MoverPainter& paint);
    // Shows the city from another view; the movers are turned by whoever keeps them.
    void turnView(int view);
    void resetView();

private:
    std::size_t cellIndex(int x, int y, int level) const {
        return (static_cast<std::size_t>(level) * height + static_cast<std::size_t>(y)) * width +
               static_cast<std::size_t>(x);
    }
    void build(const std::vector<std::string>& rows);
    // Where the tile of cell (x, y) of the city as built lies in a view.
    sf::Vector2i turnedCell(int view, int x, int y) const;

    AssetStore* assets;
    std::vector<std::uint8_t> builtKinds;  // the city as built: view 0
    std::vector<std::uint8_t> shownKinds;  // the city as the current view shows it
    HiddenOutlines outlines;
};
