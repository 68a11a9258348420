#include "city/CityMap.h"

#include <algorithm>

#include "actors/Ant.h"
#include "actors/Grenade.h"
#include "actors/Hostage.h"
#include "actors/Player.h"
#include "app/AssetFile.h"
#include "city/CityTable.h"
#include "city/MoverFrames.h"
#include "city/MoverRoster.h"

namespace {

// The table describes map levels 1..7; level 0 is floor, level 8 empty.
constexpr unsigned int kTableLevels = 7;
constexpr unsigned int kLevels = 9;

template <typename Mover>
bool standsIn(const Mover* mover, int x, int y, int level) {
    return mover != nullptr && mover->x == x && mover->y == y && mover->level == level;
}

// A mover whose picture could not be loaded shows nothing (SFML would fill its
// rectangle with white), as a tile without its picture does.
void drawMover(sf::RenderTarget& target, const sf::Sprite& sprite) {
    if (sprite.getTexture() != nullptr && sprite.getTexture()->getSize().x > 0) target.draw(sprite);
}

}  // namespace

CityMap::CityMap(unsigned int width, unsigned int height) : CityMap(width, height, cityTableRows()) {}

CityMap::CityMap(unsigned int width, unsigned int height, const std::vector<std::string>& rows)
    : width(width),
      height(height),
      levels(kLevels),
      currentView(0),
      cellSize(256),
      viewChangeRequested(false),
      requestedView(0) {
    // Every tile sprite points into this vector: it must never reallocate.
    textures.reserve(2);
    loadTexture("images/Suelo.png");
    loadTexture("images/Cubo1.png");
    build(rows);
}

void CityMap::loadTexture(const std::string& path) {
    sf::Texture texture;
    if (isRegularAssetFile(path)) texture.loadFromFile(path);  // a failure is reported; the empty texture is kept
    textures.push_back(texture);
}

Tile CityMap::makeTile(unsigned int cellSize, unsigned int pictureHeight, const sf::Texture& texture, int kind) {
    Tile tile;
    tile.sprite.setTexture(texture, false);
    tile.sprite.setOrigin(0.f, static_cast<float>(cellSize * (pictureHeight - 1)));
    tile.kind = kind;
    return tile;
}

void CityMap::build(const std::vector<std::string>& rows) {
    const sf::Texture& floorTexture = textures[0];
    const sf::Texture& blockTexture = textures[1];
    const unsigned int cells = width * height;

    Grid city(levels);
    city[0].assign(cells, makeTile(cellSize, 1, floorTexture, TileKind::Floor));
    const Tile emptyTile = makeTile(cellSize, 1, floorTexture, TileKind::Empty);
    const Tile blockTile = makeTile(cellSize, 2, blockTexture, TileKind::Block);
    for (unsigned int level = 1; level <= kTableLevels; ++level) {
        Level& tiles = city[level];
        tiles.reserve(cells);
        for (unsigned int y = 0; y < height; ++y) {
            const std::string& row = rows[(level - 1) * height + y];
            for (unsigned int x = 0; x < width; ++x) tiles.push_back(row[x] == '#' ? blockTile : emptyTile);
        }
    }
    city[kLevels - 1].assign(cells, emptyTile);

    // The turned copies: where the tile of cell (x, y) of the city lands in each.
    for (int copy = 0; copy < 4; ++copy) {
        Grid& turned = viewCopies[copy];
        turned.assign(levels, Level(cells));
        for (unsigned int level = 0; level < levels; ++level) {
            for (unsigned int y = 0; y < height; ++y) {
                for (unsigned int x = 0; x < width; ++x) {
                    unsigned int tx = x, ty = y;
                    switch (copy) {
                        case 1: tx = width - 1 - y; ty = x; break;
                        case 2: tx = width - 1 - x; ty = height - 1 - y; break;
                        case 3: tx = y; ty = width - 1 - x; break;
                        default: break;
                    }
                    Tile& tile = turned[level][ty * width + tx];
                    tile = city[level][y * width + x];
                    tile.sprite.setPosition(isoPosition(tx, ty, level));
                }
            }
        }
    }
    grid = viewCopies[0];
}

int CityMap::kindAt(int x, int y, int level) const { return grid[level][y * width + x].kind; }

int CityMap::occupantAt(int x, int y, int level) const {
    const MoverRoster& roster = moverRoster;
    if (standsIn(roster.hero, x, y, level)) return Occupant::Hero;
    if (standsIn(roster.hostage, x, y, level)) return Occupant::Hostage;
    if (roster.hero != nullptr && roster.hero->grenade != nullptr &&
        roster.hero->grenade->phase != GrenadePhase::Ready && standsIn(roster.hero->grenade, x, y, level))
        return Occupant::Grenade;
    if (roster.ants != nullptr) {
        for (int i = 0; i < roster.antCount && i < static_cast<int>(roster.ants->size()); ++i) {
            const Ant& ant = (*roster.ants)[i];
            if (ant.state != AntState::Blasted && ant.state != AntState::BlastedCounted && standsIn(&ant, x, y, level))
                return Occupant::Ant;
        }
    }
    return Occupant::Nobody;
}

void CityMap::hitAntsAt(int x, int y, int level) {
    MoverRoster& roster = moverRoster;
    if (roster.ants == nullptr) return;
    for (int i = 0; i < roster.antCount && i < static_cast<int>(roster.ants->size()); ++i) {
        Ant& ant = (*roster.ants)[i];
        if (!standsIn(&ant, x, y, level)) continue;
        if (ant.state >= AntState::Stomped && ant.state <= AntState::StompedCounted) continue;
        ant.state = AntState::Stomped;
    }
}

sf::Vector2f CityMap::isoPosition(int x, int y, int level) const {
    const int c = static_cast<int>(cellSize);
    const int w = static_cast<int>(width);
    const int worldX = c * (w + x - y);
    // Level 0 (the floor) shares the anchor of level 1.
    const int lift = level >= 1 ? c * (level - 1) : 0;
    const int worldY = c * (x + y) / 2 - lift;
    return {static_cast<float>(worldX), static_cast<float>(worldY)};
}

void CityMap::draw(sf::RenderTarget& target) {
    Grenade* grenade = hero != nullptr ? hero->grenade : nullptr;
    const int antsInPlay = ants != nullptr ? std::min<int>(antCount, static_cast<int>(ants->size())) : 0;
    for (int level = 0; level < static_cast<int>(levels); ++level) {
        const Level& tiles = grid[level];
        for (int y = 0; y < static_cast<int>(height); ++y) {
            for (int x = 0; x < static_cast<int>(width); ++x) {
                const Tile& tile = tiles[y * width + x];
                if (tile.kind != TileKind::Empty) target.draw(tile.sprite);
                if (standsIn(hero, x, y, level)) {
                    hero->sprite.setPosition(isoPosition(x, y, level));
                    hero->sprite.setTextureRect(heroFrame(hero->facing, hero->state));
                    drawMover(target, hero->sprite);
                }
                if (standsIn(hostage, x, y, level)) {
                    hostage->sprite.setPosition(isoPosition(x, y, level));
                    hostage->sprite.setTextureRect(hostageFrame(hostage->facing, hostage->state));
                    drawMover(target, hostage->sprite);
                }
                if (grenade != nullptr && grenade->phase != GrenadePhase::Ready && standsIn(grenade, x, y, level)) {
                    grenade->sprite.setPosition(isoPosition(x, y, level));
                    grenade->sprite.setTextureRect(nextGrenadeFrame(*grenade));
                    drawMover(target, grenade->sprite);
                }
                // Ants walk the ground: they are painted with level 1 at their column and row.
                if (level != 1) continue;
                for (int i = 0; i < antsInPlay; ++i) {
                    Ant& ant = (*ants)[i];
                    if (ant.x != x || ant.y != y) continue;
                    const sf::IntRect frame = nextAntFrame(ant);  // the walk frame advances, drawn or not
                    // A blasted ant is gone: not drawn, its sprite stays as last shown.
                    if (ant.state == AntState::Blasted || ant.state == AntState::BlastedCounted) continue;
                    ant.sprite.setPosition(isoPosition(x, y, 1));
                    ant.sprite.setTextureRect(frame);
                    drawMover(target, ant.sprite);
                }
            }
        }
    }
}

void CityMap::turnView(int view) {
    if (view == currentView) return;
    grid = viewCopies[view];
    const int a = (((currentView - view) % 4) + 4) % 4;
    currentView = view;

    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    auto turn = [&](Entity& mover) {
        const int x = mover.x, y = mover.y;
        switch (a) {
            case 1: mover.x = y; mover.y = h - 1 - x; break;
            case 2: mover.x = w - 1 - x; mover.y = h - 1 - y; break;
            case 3: mover.x = w - 1 - y; mover.y = x; break;
            default: break;
        }
        mover.facing = (mover.facing + a) % 4;
    };
    if (hero != nullptr) {
        turn(*hero);
        if (hero->grenade != nullptr) turn(*hero->grenade);
    }
    if (hostage != nullptr) turn(*hostage);
    if (ants != nullptr) {
        for (int i = 0; i < antCount && i < static_cast<int>(ants->size()); ++i) turn((*ants)[i]);
    }
}

void CityMap::resetView() {
    grid = viewCopies[0];
    currentView = 0;
    viewChangeRequested = false;
    requestedView = 0;
}
