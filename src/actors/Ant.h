#pragma once

#include "actors/Entity.h"
#include "base/GameClock.h"

class AssetStore;
class RandomUnit;
struct ScentGrid;

// One ant: chases the hero within its sight, bites, roams and follows scent.
class Ant : public Entity {
public:
    // The bite pause is timed on the game's clock.
    Ant(AssetStore& assets, const GameTime& time);

    int32_t state = AntState::Moving;
    int32_t wantedFacing = 0;
    Entity* target = nullptr;  // the hero, whose cell the ant chases
    int32_t scentDecayPercent = 10;
    int32_t sightRange = 20;
    GameClock thinkClock;
    int32_t biteDamage = 1;
    int32_t animFrame = 0;
    int32_t turnRight = 0;
    // The trail all ants share and the draw of their choices; set by the mission set-up.
    ScentGrid* scent = nullptr;
    RandomUnit* random = nullptr;

    // Stomped or blasted (counted or not): out of the fight for good.
    bool paralysed() const { return state >= AntState::Stomped && state <= AntState::StompedCounted; }
    // Blasted by a grenade: gone from the city.
    bool blasted() const { return state == AntState::Blasted || state == AntState::BlastedCounted; }

    void update();
    void decide();
    void approach(int tx, int ty);
    bool followScent();

private:
    bool freeCell(int cellX, int cellY) const;
    void biteNeighbour();
    void turnTowards(int wanted);
    void approachAlongColumns(int tx);
};
