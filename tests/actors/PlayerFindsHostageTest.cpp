#include "ActorWorld.h"

namespace {

const sf::Color green(0, 255, 0, 255);
const sf::Color red(255, 0, 0, 255);
const sf::Color blue(0, 0, 255, 255);

TEST_F(ActorTest, HostageIsFoundWithinTwoColumnsAndTwoRowsOnTheSameLevel) {
    struct Case {
        int dx, dy;
        int hostageLevel;
        bool found;
    };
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
        sf::Color after;
    };
    // Hostage waiting at (60, 60, 1); the scanner shows blue before the step.
    const Case cases[] = {
        {"nearer along the columns", 57, 57, 3, green},
        {"nearer along the rows", 57, 57, 2, green},
        {"farther away", 57, 57, 1, blue},
        {"blocked step", 80, Course::BumpRow, 3, blue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetMovers();
        place(hostage, 60, 60, 1);
        place(hero, c.startX, c.startY, 1, c.facing);
        hud->setScanColour(blue);
        hero.state = PlayerState::Moving;
        hero.update();
        EXPECT_EQ(hud->scanBar.getFillColor(), c.after);
        hero.update();
        EXPECT_EQ(hud->scanBar.getFillColor(), red) << "every Standing frame turns it red";
    }
}

TEST_F(ActorTest, ScannerIgnoresAHostageAlreadyFound) {
    place(hostage, 60, 60, 1);
    hostage.state = HostageState::Following;
    place(hero, 57, 57, 1, 3);
    hud->setScanColour(blue);
    hero.state = PlayerState::Moving;
    hero.update();
    EXPECT_EQ(hud->scanBar.getFillColor(), blue);
}

}  // namespace
