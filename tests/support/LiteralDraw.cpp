/*
 * Paints the city back to front by brute force, as a reference picture to compare against. The
 * constructor stores a positioned sprite for each cell, and draw walks the cells in that same
 * order, so one running index ties the two loops together. Tile kinds and positions are fixed at
 * construction: after the city's contents or view change, a new object is needed. Although draw is
 * const, it moves the movers' sprites and asks for their next frames, so each call counts as a
 * painted frame.
 */
#include "support/LiteralDraw.h"

#include <algorithm>

#include "actors/Ant.h"
#include "actors/Grenade.h"
#include "actors/Hostage.h"
#include "actors/MoverFrames.h"
#include "actors/MoverRoster.h"
#include "actors/Player.h"
#include "base/AssetStore.h"

LiteralDraw::LiteralDraw(const CityMap& city, AssetStore& assets) {
    assets.finishLoading();
    for (int level = 0; level < static_cast<int>(city.levels); ++level) {
        for (int y = 0; y < static_cast<int>(city.height); ++y) {
            for (int x = 0; x < static_cast<int>(city.width); ++x) {
                const int kind = city.kindAt(x, y, level);
                const bool block = kind == TileKind::Block;
                Tile tile = CityMap::makeTile(city.cellSize, block ? 2 : 1, *city.textures[block ? 1 : 0], kind);
                tile.sprite.setPosition(city.isoPosition(x, y, level));
                // Empty cells are stored too, although they are never drawn: skipping them would
                // shift every later index in draw.
                tiles.push_back(tile);
            }
        }
    }
}

void LiteralDraw::draw(const CityMap& city, const MoverRoster& roster, sf::RenderTarget& target) const {
    Player* hero = roster.hero;
    Hostage* hostage = roster.hostage;
    Grenade* grenade = hero != nullptr ? hero->grenade : nullptr;
    const int antsInPlay = roster.antCount();
    std::size_t cell = 0;
    for (int level = 0; level < static_cast<int>(city.levels); ++level) {
        for (int y = 0; y < static_cast<int>(city.height); ++y) {
            for (int x = 0; x < static_cast<int>(city.width); ++x, ++cell) {
                // The index equals (level * height + y) * width + x; in a 148 by 148 city, x 3, y
                // 2, level 1 gives 21904 + 296 + 3 = 22203.
                const Tile& tile = tiles[cell];
                if (tile.kind != TileKind::Empty) target.draw(tile.sprite);
                if (standsIn(hero, x, y, level)) {
                    hero->sprite.setPosition(city.isoPosition(x, y, level));
                    hero->sprite.setTextureRect(heroFrame(hero->facing, hero->state));
                    target.draw(hero->sprite);
                }
                if (standsIn(hostage, x, y, level)) {
                    hostage->sprite.setPosition(city.isoPosition(x, y, level));
                    hostage->sprite.setTextureRect(hostageFrame(hostage->facing, hostage->state));
                    target.draw(hostage->sprite);
                }
                if (grenade != nullptr && grenade->phase != GrenadePhase::Ready && standsIn(grenade, x, y, level)) {
                    grenade->sprite.setPosition(city.isoPosition(x, y, level));
                    grenade->sprite.setTextureRect(nextGrenadeFrame(*grenade));
                    target.draw(grenade->sprite);
                }
                // The ants are matched by column and row alone, so without this test they would be
                // painted once per level. The cell index still advances, as it is stepped in the
                // loop header.
                if (level != 1) continue;
                for (int i = 0; i < antsInPlay; ++i) {
                    Ant& ant = (*roster.ants)[i];
                    if (ant.x != x || ant.y != y) continue;
                    // Asked for before the state test, so a blasted ant goes through nextAntFrame
                    // even though it is not painted.
                    const sf::IntRect frame = nextAntFrame(ant);
                    if (ant.state == AntState::Blasted || ant.state == AntState::BlastedCounted) continue;
                    ant.sprite.setPosition(city.isoPosition(x, y, 1));
                    ant.sprite.setTextureRect(frame);
                    target.draw(ant.sprite);
                }
            }
        }
    }
}
