/*
 * Answers who stands in a cell, turns the movers with the city's view, and feeds them to the
 * city's drawing. For a frame, spots() lists the movers with a rank each, and place() uses that
 * rank to find the mover again and set its sprite. draw() hands both to the city, while
 * placeUnseen() runs them without painting. Since place() advances animation counters, a frame
 * should use one of the two, not both.
 */
#include "actors/MoverRoster.h"

#include <cstdlib>

#include "actors/Ant.h"
#include "actors/Grenade.h"
#include "actors/Hostage.h"
#include "actors/MoverFrames.h"
#include "actors/Player.h"
#include "city/CityMap.h"

namespace {

// Ranks within a cell in the city's walk: hero, hostage, grenade, then ant i.
constexpr int kHeroRank = 0, kHostageRank = 1, kGrenadeRank = 2, kFirstAntRank = 3;


}  // namespace

int MoverRoster::antCount() const { return ants != nullptr ? static_cast<int>(ants->size()) : 0; }

int MoverRoster::occupantAt(int x, int y, int level) const {
    if (standsIn(hero, x, y, level)) return Occupant::Hero;
    if (standsIn(hostage, x, y, level)) return Occupant::Hostage;
    // A Ready grenade has not been thrown, so its position does not count.
    if (hero != nullptr && hero->grenade != nullptr && hero->grenade->phase != GrenadePhase::Ready &&
        standsIn(hero->grenade, x, y, level))
        return Occupant::Grenade;
    if (ants != nullptr) {
        for (const Ant& ant : *ants)
            if (!ant.blasted() && standsIn(&ant, x, y, level)) return Occupant::Ant;
    }
    return Occupant::Nobody;
}

bool MoverRoster::openForPerson(const CityMap& city, int x, int y, int level) const {
    if (city.kindAt(x, y, level) == TileKind::Block) return false;
    // The first match in occupantAt decides, and a person there hides a grenade in the same cell,
    // so the cell stays closed.
    const int who = occupantAt(x, y, level);
    return who == Occupant::Grenade || who == Occupant::Nobody;
}

void MoverRoster::hitAntsAt(int x, int y, int level) {
    if (ants == nullptr) return;
    // Paralysed ants are skipped so that their present state is not overwritten.
    for (Ant& ant : *ants)
        if (standsIn(&ant, x, y, level) && !ant.paralysed()) ant.state = AntState::Stomped;
}

void MoverRoster::turnView(CityMap& city, int view) {
    if (view == city.currentView) return;
    // Brought into 0..3 because the difference may be negative: from view 0 to view 1 it is -1,
    // which becomes 3 quarters.
    const int quarters = (((city.currentView - view) % 4) + 4) % 4;
    city.turnView(view);

    // Read after the city has turned, because the formulas below need the new size. A 10 x 6 city
    // becomes 6 x 10, and one quarter takes a mover from (9, 2) to (2, 10 - 1 - 9) = (2, 0).
    const int w = static_cast<int>(city.width);
    const int h = static_cast<int>(city.height);
    auto turn = [&](Entity& mover) {
        const int x = mover.x, y = mover.y;
        switch (quarters) {
            case 1: mover.x = y; mover.y = h - 1 - x; break;
            case 2: mover.x = w - 1 - x; mover.y = h - 1 - y; break;
            case 3: mover.x = w - 1 - y; mover.y = x; break;
            default: break;
        }
        // Facings are numbered so that a quarter adds one: facing 3 (towards larger x) becomes 0
        // (towards smaller y), matching case 1.
        mover.facing = (mover.facing + quarters) % 4;
    };
    if (hero != nullptr) {
        turn(*hero);
        // Turned in any phase, even Ready, so its cell and facing stay in the same view as the
        // hero's.
        if (hero->grenade != nullptr) turn(*hero->grenade);
    }
    if (hostage != nullptr) turn(*hostage);
    if (ants != nullptr)
        for (Ant& ant : *ants) turn(ant);
}

std::vector<MoverSpot> MoverRoster::spots(const CityMap& city, bool outlineHidden) const {
    const Grenade* grenade = hero != nullptr ? hero->grenade : nullptr;
    const sf::Color none = sf::Color::Transparent;
    auto nearHero = [this](const Ant& ant) {
        // The reach is a square: an ant 6 cells away on both axes is still near, one 7 away on
        // either is not.
        return hero != nullptr && std::abs(ant.x - hero->x) <= kOutlinedAntReach &&
               std::abs(ant.y - hero->y) <= kOutlinedAntReach;
    };
    // Ants walk the ground and are painted with level 1 at their column and
    // row, whatever their level.
    std::vector<MoverSpot> spots;
    if (hero != nullptr)
        spots.push_back({hero->x, hero->y, hero->level, kHeroRank, outlineHidden ? kHeroOutline : none});
    if (hostage != nullptr)
        spots.push_back({hostage->x, hostage->y, hostage->level, kHostageRank, outlineHidden ? kHostageOutline : none});
    if (grenade != nullptr && grenade->phase != GrenadePhase::Ready)
        spots.push_back({grenade->x, grenade->y, grenade->level, kGrenadeRank});
    // Level 1 must exist for ants to be painted there. Blasted ants get a spot too, because
    // place() still advances their walk frame.
    for (int i = 0; i < antCount() && city.levels > 1; ++i) {
        const Ant& ant = (*ants)[i];
        spots.push_back({ant.x, ant.y, 1, kFirstAntRank + i, outlineHidden && nearHero(ant) ? kAntOutline : none});
    }
    return spots;
}

const sf::Sprite* MoverRoster::place(CityMap& city, const MoverSpot& spot) {
    auto frame = [&city, &spot](Entity& mover, const sf::IntRect& rect) {
        // Uses the spot's level, not the mover's, since an ant's spot is fixed at level 1.
        mover.sprite.setPosition(city.isoPosition(spot.x, spot.y, spot.level));
        mover.sprite.setTextureRect(rect);
        return &mover.sprite;
    };
    // The pointers are not checked here: a rank exists only because spots() found its mover, so
    // the roster and the ant list must not change between the two calls.
    switch (spot.rank) {
        case kHeroRank: return frame(*hero, heroFrame(hero->facing, hero->state));
        case kHostageRank: return frame(*hostage, hostageFrame(hostage->facing, hostage->state));
        case kGrenadeRank: return frame(*hero->grenade, nextGrenadeFrame(*hero->grenade));
        default: {
            Ant& ant = (*ants)[spot.rank - kFirstAntRank];
            const sf::IntRect rect = nextAntFrame(ant);  // the walk frame advances, drawn or not
            // A blasted ant is gone: not drawn, its sprite stays as last shown.
            if (ant.blasted()) return nullptr;
            return frame(ant, rect);
        }
    }
}

void MoverRoster::draw(CityMap& city, sf::RenderTarget& target, bool outlineHidden) {
    // The city calls back for a spot's sprite, so counters move on while it draws.
    city.draw(target, spots(city, outlineHidden), [&](const MoverSpot& spot) { return place(city, spot); });
}

// Outlines are left off because they only colour the spots and change no sprite or counter. Each
// spot touches just its own mover, so the order of the calls does not matter.
void MoverRoster::placeUnseen(CityMap& city) {
    // The draw asks for every spot in the grid, seen or not.
    for (const MoverSpot& spot : spots(city, false))
        if (city.contains(spot.x, spot.y, spot.level)) place(city, spot);
}
