#include "actors/Ant.h"

#include <cstdlib>

#include "actors/CellMath.h"
#include "actors/Hostage.h"
#include "actors/MoverRoster.h"
#include "actors/Player.h"
#include "actors/RandomUnit.h"
#include "actors/ScentGrid.h"
#include "base/AssetStore.h"
#include "city/CityMap.h"

namespace {

constexpr int kScentDeposit = 60;
constexpr int kBiteChancePercent = 40;
const sf::Time kBitePause = sf::seconds(1.f);

// Bites take health; a victim with none left is eaten.
template <typename Victim>
void bite(Victim& victim, int damage, int bittenState, int eatenState) {
    victim.health -= damage;
    victim.state = victim.health > 0 ? bittenState : eatenState;
}

}  // namespace

Ant::Ant(AssetStore& assets, const GameTime& time) : thinkClock(time) {
    loadSound(assets, "sounds/step.wav");
    texture = assets.picture("images/ant2.png");
}

bool Ant::freeCell(int cellX, int cellY) const {
    return city->kindAt(cellX, cellY, level) != TileKind::Block &&
           roster->occupantAt(cellX, cellY, level) == Occupant::Nobody;
}

void Ant::update() {
    switch (state) {
        case AntState::Moving: {
            playSound();
            const sf::Vector2i ahead = cellAhead();
            if (freeCell(ahead.x, ahead.y)) {
                x = ahead.x;
                y = ahead.y;
            }
            state = AntState::Thinking;
            break;
        }
        case AntState::Thinking:
            // The clock is looked at first: rand() is drawn only once a second has passed.
            if (thinkClock.getElapsedTime() >= kBitePause && std::rand() % 100 < kBiteChancePercent) {
                thinkClock.restart();
                biteNeighbour();
            }
            decide();
            break;
        case AntState::Turning:
            facing = turnRight == 1 ? (facing + 3) % 4 : (facing + 1) % 4;
            if (facing == wantedFacing) state = AntState::Moving;
            break;
        case AntState::Stomped:
        case AntState::StompedCounted:
            // A stomped ant is harmless from now on, also in later missions.
            biteDamage = 0;
            break;
        default:  // Blasted, BlastedCounted
            break;
    }
}

void Ant::biteNeighbour() {
    // A victim already eaten (by an earlier bite, or by the grenade this very
    // frame) stays dead: a bite must not turn it back into a merely bitten one.
    Player* hero = roster->hero;
    if (hero != nullptr && hero->state != PlayerState::Bitten && hero->state != PlayerState::Eaten &&
        hero->level == level &&
        truncatedDistance(hero->x - x, hero->y - y) == 1) {
        bite(*hero, biteDamage, PlayerState::Bitten, PlayerState::Eaten);
        return;
    }
    Hostage* hostage = roster->hostage;
    if (hostage != nullptr && hostage->state != HostageState::Bitten && hostage->state != HostageState::Waiting &&
        hostage->state != HostageState::Eaten &&
        hostage->level == level && truncatedDistance(hostage->x - x, hostage->y - y) == 1)
        bite(*hostage, biteDamage, HostageState::Bitten, HostageState::Eaten);
}

void Ant::decide() {
    const Entity* chased = target != nullptr ? target : roster->hero;
    if (chased != nullptr) {
        const int tx = chased->x;
        const int ty = chased->y;
        if (std::abs(x - tx) <= sightRange && std::abs(y - ty) <= sightRange) {
            scent->cells[x][y] += kScentDeposit;
            if (random->next() <= 0.95f) {
                approach(tx, ty);
                return;
            }
        }
    }
    if (followScent() && random->next() <= 0.85f) return;

    // Wander: a quarter turn to either side, or on along a free way.
    const float r = random->next();
    if (r <= 0.3333f) {
        const sf::Vector2i ahead = cellAhead();
        if (freeCell(ahead.x, ahead.y)) return;
        state = AntState::Turning;
        if (random->next() <= 0.5f) {
            turnRight = 1;
            wantedFacing = (facing + 3) % 4;
        } else {
            turnRight = 0;
            wantedFacing = (facing + 1) % 4;
        }
    } else {
        state = AntState::Turning;
        if (r <= 0.6666f) {
            turnRight = 1;
            wantedFacing = (facing + 3) % 4;
        } else {
            turnRight = 0;
            wantedFacing = (facing + 1) % 4;
        }
    }
}

bool Ant::followScent() {
    const sf::Vector2i ahead = cellAhead();
    if (!freeCell(ahead.x, ahead.y) || scent->cells[ahead.x][ahead.y] <= 0) return false;
    state = AntState::Moving;
    return true;
}

void Ant::turnTowards(int wanted) {
    wantedFacing = wanted;
    state = AntState::Turning;
    // The short way round: one quarter to the right when that reaches it.
    turnRight = facing == (wanted + 1) % 4 ? 1 : 0;
}

void Ant::approachAlongColumns(int tx) {
    const int wanted = tx > x ? 3 : 1;
    if (facing != wanted) {
        turnTowards(wanted);
        return;
    }
    const sf::Vector2i ahead = cellAhead();
    state = freeCell(ahead.x, ahead.y) ? AntState::Moving : AntState::Thinking;
}

void Ant::approach(int tx, int ty) {
    const int dx = std::abs(x - tx);
    const int dy = std::abs(y - ty);
    if ((dx == 1 && dy == 0) || (dx == 0 && dy == 1)) return;  // beside the hero

    // An ant in the hero's row first leaves that row; otherwise it closes in
    // along the longer distance.
    const bool alongRows = (dx > 0 && dx <= dy) || dy == 0;
    if (!alongRows) {
        approachAlongColumns(tx);
        return;
    }
    const int wanted = ty > y ? 2 : 0;
    if (facing != wanted) {
        turnTowards(wanted);
    } else {
        const sf::Vector2i ahead = cellAhead();
        if (freeCell(ahead.x, ahead.y)) {
            state = AntState::Moving;
        } else {
            if (y != ty)
                approachAlongColumns(tx);
            else
                state = AntState::Thinking;
            return;
        }
    }
    // Right under or over the hero on another level: head off along the columns.
    if (dx == 0) approachAlongColumns(tx);
}
