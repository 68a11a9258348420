#pragma once

#include <array>

#include "actors/Entity.h"
#include "app/GameClock.h"

// One ant: chases the hero within its sight, bites, roams and follows scent.
class Ant : public Entity {
public:
    Ant();
    Ant(const Ant& other) = default;
    Ant& operator=(const Ant& other) = default;

    int32_t state = AntState::Moving;
    int32_t wantedFacing = 0;
    Entity* target = nullptr;  // the hero, whose cell the ant chases
    int32_t scentDecayPercent = 10;
    int32_t sightRange = 20;
    GameClock thinkClock;
    int32_t biteDamage = 1;
    int32_t animFrame = 0;
    int32_t turnRight = 0;
    // Added to thinkClock's reading; lets a test fast-forward the bite clock
    // without waiting. Dropped whenever the clock restarts.
    sf::Time thinkClockAhead = sf::Time::Zero;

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

// The ants' trail, indexed scentGrid[x][y]; never cleared, only faded.
extern std::array<std::array<int32_t, 148>, 148> scentGrid;
void decayScent(int percent);

// Uniform float in [0, 1) from one MT19937 generator seeded once from a random device.
float randomUnit();
// Makes randomUnit repeatable (tests, tools and recorded sessions).
void seedRandomUnit(unsigned int seed);
