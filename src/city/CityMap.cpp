#include "city/CityMap.h"

#include <algorithm>

#include "actors/Ant.h"
#include "actors/Grenade.h"
#include "actors/Hostage.h"
#include "actors/Player.h"
#include "app/AssetStore.h"
#include "city/CityTable.h"
#include "city/MoverRoster.h"

namespace {

// The table describes map levels 1..7; level 0 is floor, level 8 empty.
constexpr unsigned int kTableLevels = 7;
constexpr unsigned int kLevels = 9;

template <typename Mover>
bool standsIn(const Mover* mover, int x, int y, int level) {
    return mover != nullptr && mover->x == x && mover->y == y && mover->level == level;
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
    loadTexture("images/Suelo.png");
    loadTexture("images/Cubo1.png");
    build(rows);
}

void CityMap::loadTexture(const std::string& path) {
    // A picture that does not load stays empty: tiles that use it show nothing.
    textures.push_back(&assetStore().picture(path));
}

Tile CityMap::makeTile(unsigned int cellSize, unsigned int pictureHeight, const sf::Texture& texture, int kind) {
    Tile tile;
    tile.sprite.setTexture(texture, false);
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
            const std::string& row = rows[(level - 1) * height + y];
            for (unsigned int x = 0; x < width; ++x)
                if (row[x] == '#') builtKinds[cellIndex(x, y, level)] = TileKind::Block;
        }
    }
    shownKinds = builtKinds;
}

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

void CityMap::turnView(int view) {
    if (view == currentView) return;
    // The shown city: every cell of the city as built moved to its place in the view.
    for (int level = 0; level < static_cast<int>(levels); ++level)
        for (int y = 0; y < static_cast<int>(height); ++y)
            for (int x = 0; x < static_cast<int>(width); ++x) {
                const sf::Vector2i cell = turnedCell(view, x, y);
                shownKinds[cellIndex(cell.x, cell.y, level)] = builtKinds[cellIndex(x, y, level)];
            }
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
    shownKinds = builtKinds;
    currentView = 0;
    viewChangeRequested = false;
    requestedView = 0;
}
