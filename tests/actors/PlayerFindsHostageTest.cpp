/*
 * Places the hero and the hostage at given cells, runs hero.update frame by frame and checks two
 * effects: the hostage passing from Waiting to Following, and scanLit. Finding happens in a
 * Standing frame, while the scanner is lit by a step in a Moving frame, so the hero's state before
 * an update decides which of the two can occur.
 */
#include "ActorWorld.h"

namespace {


TEST_F(ActorTest, HostageIsFoundWithinTwoColumnsAndTwoRowsOnTheSameLevel) {
    struct Case {
        int dx, dy;
        int hostageLevel;
        bool found;
    };
    // The bound holds for columns and rows separately: (2, 2) is found, but (3, 0) is not,
    // although its offsets add up to less.
    const Case cases[] = {{2, 2, 1, true},  {-2, -2, 1, true}, {-2, 1, 1, true}, {0, 2, 1, true},
                          {3, 0, 1, false}, {0, -3, 1, false}, {3, 3, 1, false}, {1, 1, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << " level " << c.hostageLevel);
        resetMovers();
        place(hero, 60, 60, 1);
        place(hostage, 60 + c.dx, 60 + c.dy, c.hostageLevel);
        hero.update();
        EXPECT_EQ(hostage.state, c.found ? HostageState::Following : HostageState::Waiting);
    }
}

TEST_F(ActorTest, HostageIsFoundOnlyInAStandingFrame) {
    place(hero, 57, 60, 1, 3);
    place(hostage, 60, 60, 1);
    hero.state = PlayerState::Moving;
    // Facing 3 takes the hero from column 57 to 58, within two columns of 60; the hostage still
    // waits, as this frame began in Moving.
    hero.update();
    ASSERT_EQ(hero.x, 58);
    EXPECT_EQ(hostage.state, HostageState::Waiting);
    hero.update();
    EXPECT_EQ(hostage.state, HostageState::Following);
}

TEST_F(ActorTest, FoundHostageIsNotFoundAgain) {
    place(hero, 60, 60, 1);
    place(hostage, 61, 60, 1);
    hostage.state = HostageState::Bitten;
    hero.update();
    EXPECT_EQ(hostage.state, HostageState::Bitten);
}

TEST_F(ActorTest, ScannerTurnsGreenOnAStepNearerAndRedWhenStanding) {
    struct Case {
        const char* name;
        int startX, startY, facing;
        bool lit;
    };
    // Hostage waiting at (60, 60, 1); the scanner is dark before the step.
    const Case cases[] = {
        {"nearer along the columns", 57, 57, 3, true},
        {"nearer along the rows", 57, 57, 2, true},
        {"farther away", 57, 57, 1, false},
        {"blocked step", 80, Course::BumpRow, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetMovers();
        place(hostage, 60, 60, 1);
        place(hero, c.startX, c.startY, 1, c.facing);
        hero.scanLit = false;
        hero.state = PlayerState::Moving;
        hero.update();
        EXPECT_EQ(hero.scanLit, c.lit);
        // The Moving frame has left the hero Standing, so this second frame clears the light.
        hero.update();
        EXPECT_FALSE(hero.scanLit) << "every Standing frame turns it off";
    }
}

TEST_F(ActorTest, ScannerIgnoresAHostageAlreadyFound) {
    place(hostage, 60, 60, 1);
    hostage.state = HostageState::Following;
    place(hero, 57, 57, 1, 3);
    hero.scanLit = false;
    hero.state = PlayerState::Moving;
    hero.update();
    EXPECT_FALSE(hero.scanLit);
}

}  // namespace
