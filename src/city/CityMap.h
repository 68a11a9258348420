#pragma once

#include <SFML/Graphics.hpp>

#include <array>
#include <string>
#include <vector>

#include "city/TileKind.h"

class Player;
class Hostage;
class Ant;

// One cell of the city: its ready-made picture and what it is.
struct Tile {
    sf::Sprite sprite;
    int kind = TileKind::Empty;
};

// The walled city: 148 x 148 cells in 9 levels, the grid that is shown and
// four copies of it turned by quarter turns, one per camera view.
class CityMap {
public:
    using Level = std::vector<Tile>;
    using Grid = std::vector<Level>;

    // Builds the city from the table compiled into the game.
    CityMap(unsigned int width, unsigned int height);
    // Builds a city from other text rows (7 levels x height rows of width
    // characters, '#' a block, '.' empty); used by tools and test fixtures.
    CityMap(unsigned int width, unsigned int height, const std::vector<std::string>& rows);

    unsigned int width;
    unsigned int height;
    unsigned int levels;
    int currentView;
    Grid grid;
    std::array<Grid, 4> viewCopies;
    std::vector<sf::Texture> textures;
    Player* hero = nullptr;
    Hostage* hostage = nullptr;
    std::vector<Ant>* ants = nullptr;
    int antCount = 0;
    unsigned int cellSize;
    bool viewChangeRequested;
    int requestedView;

    void loadTexture(const std::string& path);
    static Tile makeTile(unsigned int cellSize, unsigned int pictureHeight, const sf::Texture& texture, int kind);

    int kindAt(int x, int y, int level) const;
    int occupantAt(int x, int y, int level) const;
    void hitAntsAt(int x, int y, int level);

    // World position of a cell in the isometric projection.
    sf::Vector2f isoPosition(int x, int y, int level) const;
    // Paints the whole city with every mover, back to front.
    void draw(sf::RenderTarget& target);
    void turnView(int view);
    void resetView();

private:
    void build(const std::vector<std::string>& rows);
};
