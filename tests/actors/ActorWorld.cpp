/*
 * Builds the shared test city and puts the movers into a known state. SetUp() picks the city and
 * calls resetMovers(), which table tests call again between rows; addAnt() then adds ants wired to
 * the same hero, scent grid and random source. The city outlives each test, while the movers,
 * clock and roster belong to the fixture.
 */
#include "ActorWorld.h"

#include "support/TestSupport.h"

namespace {

std::vector<std::string> courseRows() {
    std::vector<std::string> rows = emptyCityRows();
    auto blockRow = [&](int fromX, int toX, int y, int level) {
        for (int x = fromX; x <= toX; ++x) putBlock(rows, x, y, level);
    };
    blockRow(20, 22, Course::GapRow, 1);
    blockRow(24, 26, Course::GapRow, 1);
    blockRow(30, 32, Course::WideGapRow, 1);
    blockRow(35, 37, Course::WideGapRow, 1);
    putBlock(rows, 21, Course::StepRow, 1);
    putBlock(rows, 21, Course::WallRow, 1);
    putBlock(rows, 21, Course::WallRow, 2);
    blockRow(52, 55, Course::ClimbRow, 1);
    blockRow(50, 51, Course::DropRow, 1);
    putBlock(rows, 51, Course::LedgeRow, 1);
    putBlock(rows, 50, Course::LedgeRow, 2);
    putBlock(rows, 81, Course::BumpRow, 1);
    blockRow(100, 101, Course::RoofRow, 7);
    return rows;
}

}  // namespace

CityMap& fixtureCity() {
    static CityMap city(148, 148, courseRows(), testAssets());
    return city;
}

void ActorTest::SetUp() {
    city = &fixtureCity();
    // A ninth ant could move the vector's storage and leave earlier references dangling.
    ants.reserve(8);  // keeps references from addAnt valid
    resetMovers();
}

void ActorTest::resetMovers() {
    city->resetView();
    place(hero, 5, 5, 1);
    hero.state = PlayerState::Standing;
    hero.grenade = &grenade;
    hero.health = 20;
    hero.ammo = 20;
    hero.boosted = hero.jumping = hero.gapStepTaken = hero.scanLit = false;
    hero.fallCount = hero.stunCount = 0;
    hero.turnRight = hero.throwStrength = 0;
    hero.forwardHeld = hero.jumpHeld = hero.throwHeld = hero.turnHeld = false;
    place(hostage, 140, 140, 1);
    hostage.state = HostageState::Waiting;
    hostage.health = 20;
    hostage.boosted = hostage.wantsJump = hostage.jumpedForward = false;
    hostage.fallCount = hostage.stunCount = 0;
    place(grenade, 52, 126, 1);
    grenade.phase = GrenadePhase::Ready;
    grenade.range = grenade.climbCount = 0;
    grenade.fuse = 1;
    grenade.blastRadius = 2;

    // clear() keeps the reserved room, so references from later addAnt() calls hold, but those
    // taken before it are dead.
    ants.clear();
    roster.hero = &hero;
    roster.hostage = &hostage;
    roster.ants = &ants;
    // Assigned in place, so the address ants are given in addAnt() stays the same.
    scent = ScentGrid();
}

void ActorTest::TearDown() { roster = MoverRoster(); }

// Sets the wiring, cell and facing but no state or health: a mover placed again keeps what it was
// doing.
void ActorTest::place(Entity& mover, int x, int y, int level, int facing) {
    mover.city = city;
    mover.roster = &roster;
    mover.prepareSprite();
    mover.x = x;
    mover.y = y;
    mover.level = level;
    mover.facing = facing;
}

Ant& ActorTest::addAnt(int x, int y, int facing) {
    ants.emplace_back(testAssets(), time);
    Ant& ant = ants.back();
    place(ant, x, y, 1, facing);
    ant.target = &hero;
    ant.scent = &scent;
    ant.random = &random;
    // A new ant tries to step on its first update(); tests of its decisions set Thinking
    // themselves.
    ant.state = AntState::Moving;
    return ant;
}

// Ants come last, so they react to where the hero and hostage stand after this frame's moves.
void ActorTest::frame() {
    hero.update();
    grenade.update();
    hostage.update();
    for (Ant& ant : ants) ant.update();
}
