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
    static CityMap city(148, 148, courseRows());
    return city;
}

void ActorTest::SetUp() {
    city = &fixtureCity();
    hud = std::make_unique<Hud>(gameFont());
    ants.reserve(8);  // keeps references from addAnt valid
    resetMovers();
}

void ActorTest::resetMovers() {
    city->resetView();
    place(hero, 5, 5, 1);
    hero.state = PlayerState::Standing;
    hero.hud = hud.get();
    hero.grenade = &grenade;
    hero.health = 20;
    hero.ammo = 20;
    hero.boosted = hero.fallCount = hero.stunCount = hero.jumping = hero.gapStepTaken = 0;
    hero.turnRight = hero.throwStrength = 0;
    hero.forwardHeld = hero.jumpHeld = hero.throwHeld = hero.turnHeld = false;
    place(hostage, 140, 140, 1);
    hostage.state = HostageState::Waiting;
    hostage.health = 20;
    hostage.boosted = hostage.wantsJump = hostage.fallCount = hostage.stunCount = hostage.jumpedForward = 0;
    place(grenade, 52, 126, 1);
    grenade.phase = GrenadePhase::Ready;
    grenade.range = grenade.climbCount = 0;
    grenade.fuse = 1;
    grenade.blastRadius = 2;

    city->hero = &hero;
    city->hostage = &hostage;
    city->ants = &ants;
    city->antCount = 0;
    moverRoster.hero = &hero;
    moverRoster.hostage = &hostage;
    moverRoster.ants = &ants;
    moverRoster.antCount = 0;
    for (auto& column : scentGrid) column.fill(0);
}

void ActorTest::TearDown() {
    moverRoster = MoverRoster();
    city->hero = nullptr;
    city->hostage = nullptr;
    city->ants = nullptr;
    city->antCount = 0;
}

void ActorTest::place(Entity& mover, int x, int y, int level, int facing) {
    mover.city = city;
    mover.prepareSprite();
    mover.x = x;
    mover.y = y;
    mover.level = level;
    mover.facing = facing;
}

Ant& ActorTest::addAnt(int x, int y, int facing) {
    // Ants dropped by resetMovers are used again: loading an ant's picture is slow.
    const int index = moverRoster.antCount;
    if (index == static_cast<int>(ants.size())) ants.emplace_back();
    Ant& ant = ants[index];
    place(ant, x, y, 1, facing);
    ant.target = &hero;
    ant.state = AntState::Moving;
    ant.wantedFacing = ant.turnRight = ant.animFrame = 0;
    ant.biteDamage = 1;
    ant.thinkClock.restart();
    ant.thinkClockAhead = sf::Time::Zero;
    city->antCount = moverRoster.antCount = index + 1;
    return ant;
}

void ActorTest::frame() {
    hero.update();
    grenade.update();
    hostage.update();
    for (int i = 0; i < moverRoster.antCount; ++i) ants[i].update();
}
