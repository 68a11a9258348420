#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "actors/Ant.h"
#include "actors/Grenade.h"
#include "actors/Hostage.h"
#include "actors/MoverRoster.h"
#include "actors/Player.h"
#include "actors/RandomUnit.h"
#include "actors/ScentGrid.h"
#include "base/GameClock.h"
#include "city/CityMap.h"
#include "support/TestSupport.h"

// The small obstacle courses the movers are tried on, all in one hand-made
// city (built once per test program).
namespace Course {
// Level-1 blocks at x 20..22 and 24..26 of row 20: a one-cell gap at x 23.
constexpr int GapRow = 20;
// Level-1 blocks at x 30..32 and 35..37 of row 22: a two-cell gap at x 33..34.
constexpr int WideGapRow = 22;
// A single block at (21, 30, 1).
constexpr int StepRow = 30;
// A wall two levels high at (21, 34, 1..2).
constexpr int WallRow = 34;
// Level-1 blocks at x 52..55 of row 60: the grenade climbs on at x 52.
constexpr int ClimbRow = 60;
// Level-1 blocks at x 50..51 of row 64: the grenade drops off at x 52.
constexpr int DropRow = 64;
// A block at (51, 68, 1) and another at (50, 68, 2): no room to climb.
constexpr int LedgeRow = 68;
// A lone block at (81, 90, 1) to walk into.
constexpr int BumpRow = 90;
// Blocks in the highest level a block can take, at x 100..101 of row 100, level 7:
// a hero on them stands in the top level.
constexpr int RoofRow = 100;
}  // namespace Course

CityMap& fixtureCity();

// One of each mover, wired into the roster and the city as a mission would be;
// every mover starts parked out of the way (hero Standing at (5, 5, 1),
// hostage Waiting at (140, 140, 1), grenade Ready in hand, no ants).
class ActorTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Parks every mover again and takes the ants out of play: a fresh start for each row of a table.
    void resetMovers();

    void place(Entity& mover, int x, int y, int level, int facing = 0);
    Ant& addAnt(int x, int y, int facing = 0);
    // One frame of the movers in the game's order: hero, grenade, hostage, ants.
    void frame();
    // Moves the movers' clock on: the only way time passes here.
    void passTime(sf::Time time) { now += time; }

    sf::Time now;
    GameTime time{[this] { return now; }};
    MoverRoster roster;
    ScentGrid scent;
    RandomUnit random{1};
    CityMap* city = nullptr;
    Player hero{testAssets()};
    Hostage hostage{testAssets()};
    Grenade grenade{testAssets()};
    std::vector<Ant> ants;
};
