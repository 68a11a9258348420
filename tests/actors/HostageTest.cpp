/*
 * Runs the hostage's state machine one update at a time and checks the state, cell and level it
 * reaches. The hero is mostly just a target placed at a chosen distance, since the hostage picks
 * its next state from where he stands. From Following it goes through Turning, Moving, Rising or
 * Falling and comes back to Following, with Stunned after a long fall. Many tests write a state
 * directly to start in the middle of that cycle.
 */
#include "ActorWorld.h"

namespace {

class HostageWorld : public ActorTest {
protected:
    void follow(int x, int y, int level, int facing) {
        place(hostage, x, y, level, facing);
        hostage.state = HostageState::Following;
    }
};

TEST_F(HostageWorld, WaitingHostageNeverMovesEvenInTheAir) {
    // Level 3 has no floor here; in the Falling state the hostage would drop.
    place(hostage, 60, 60, 3);
    place(hero, 64, 60, 1);
    for (int i = 0; i < 5; ++i) hostage.update();
    EXPECT_EQ(sf::Vector3i(hostage.x, hostage.y, hostage.level), sf::Vector3i(60, 60, 3));
    EXPECT_EQ(hostage.state, HostageState::Waiting);
}

// Lies outside the facings 0 to 3, so finding it still in wantedFacing proves that the hostage
// chose no new one.
constexpr int Unchanged = 9;

// The hostage stands at (60, 60, 1) facing 0; the hero at an offset from it.
TEST_F(HostageWorld, FollowingChoosesItsWayByTheTruncatedDistance) {
    struct Case {
        const char* name;
        int dx, dy;
        int state, wantedFacing;
    };
    // The hostage acts at truncated distances 2 to 7 and stays put nearer or farther: (1, 1) is
    // 1.41, cut to 1, and (6, 6) is cut to 8. It turns along the axis with the larger offset.
    const Case cases[] = {
        {"beside", 1, 0, HostageState::Following, Unchanged},
        {"diagonally beside", 1, 1, HostageState::Following, Unchanged},
        {"eight cells along a row", 8, 0, HostageState::Following, Unchanged},
        {"six along both axes (8.48)", 6, 6, HostageState::Following, Unchanged},
        {"five along both axes (7.07): columns on a tie", 5, 5, HostageState::Turning, 3},
        {"three along both axes", 3, 3, HostageState::Turning, 3},
        {"farther along the rows", 2, 3, HostageState::Turning, 2},
        {"back along the columns", -2, -1, HostageState::Turning, 1},
        {"already facing the hero", 0, -4, HostageState::Moving, Unchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetMovers();
        follow(60, 60, 1, 0);
        hostage.wantedFacing = Unchanged;
        place(hero, 60 + c.dx, 60 + c.dy, 1);
        hostage.update();
        EXPECT_EQ(hostage.state, c.state);
        EXPECT_EQ(hostage.wantedFacing, c.wantedFacing);
        // Choosing takes the whole update; the step itself comes in a later one.
        EXPECT_EQ(sf::Vector2i(hostage.x, hostage.y), sf::Vector2i(60, 60));
    }
}

TEST_F(HostageWorld, RisesAndStepsOntoASingleBlockButNotATwoLevelWall) {
    struct Case {
        int row;
        int endX, endLevel;
    };
    const Case cases[] = {{Course::StepRow, 21, 2}, {Course::WallRow, 20, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        resetMovers();
        follow(20, c.row, 1, 3);
        place(hero, 25, c.row, 1);
        hostage.update();
        EXPECT_EQ(hostage.state, HostageState::Rising);
        // On the two-level wall the hostage rises, finds no way on and comes back down to where it
        // began.
        for (int i = 0; i < 4 && hostage.state != HostageState::Following; ++i) hostage.update();
        EXPECT_EQ(hostage.state, HostageState::Following);
        EXPECT_EQ(hostage.x, c.endX);
        EXPECT_EQ(hostage.level, c.endLevel);
    }
}

TEST_F(HostageWorld, ForwardJumpOverAnEmptyCellFallsOntoWhoeverIsBelow) {
    place(hostage, 40, 44, 2, 3);
    hostage.state = HostageState::Moving;
    // Puts the hostage in the middle of a jump, with nothing under it at level 2. The ant below
    // must not hold up the fall.
    hostage.jumpedForward = 1;
    addAnt(41, 44);
    hostage.update();
    EXPECT_EQ(hostage.state, HostageState::Falling);
    hostage.update();
    EXPECT_EQ(sf::Vector3i(hostage.x, hostage.y, hostage.level), sf::Vector3i(41, 44, 1));
    EXPECT_EQ(hostage.state, HostageState::Following);
}

TEST_F(HostageWorld, FallsOfFiveLevelsStunForTwentyOneFrames) {
    struct Case {
        int levels;
        int endState;
        int stunnedFrames;
    };
    const Case cases[] = {{4, HostageState::Following, 0}, {5, HostageState::Stunned, 21}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels);
        resetMovers();
        place(hostage, 40, 40, 1 + c.levels);
        hostage.state = HostageState::Falling;
        place(hero, 41, 40, 1);
        // Each update falls one level, so this ends exactly on the ground.
        for (int i = 0; i < c.levels; ++i) hostage.update();
        EXPECT_EQ(hostage.level, 1);
        EXPECT_EQ(hostage.state, c.endState);
        int frames = 0;
        while (hostage.state == HostageState::Stunned && frames < 50) {
            hostage.update();
            ++frames;
        }
        EXPECT_EQ(frames, c.stunnedFrames);
    }
}

// Six falls of two levels add up to twelve. If levels were summed over falls, the third would pass
// the five that stun, so each landing must start the count afresh.
TEST_F(HostageWorld, ManyShortFallsNeverStun) {
    place(hero, 45, 40, 1);
    for (int fall = 0; fall < 6; ++fall) {
        place(hostage, 40, 40, 3);
        hostage.state = HostageState::Falling;
        hostage.update();
        hostage.update();
        ASSERT_EQ(hostage.level, 1) << "fall " << fall;
        EXPECT_EQ(hostage.state, HostageState::Following) << "fall " << fall;
    }
}

TEST_F(HostageWorld, BittenHostageRisesAndComesBack) {
    follow(40, 44, 1, 0);
    hostage.state = HostageState::Bitten;
    place(hero, 45, 44, 1);
    const int states[] = {HostageState::Rising, HostageState::Falling, HostageState::Following};
    // The bite lifts the hostage one level with no block to climb, and it drops back at once.
    const int levels[] = {1, 2, 1};
    for (int i = 0; i < 3; ++i) {
        hostage.update();
        EXPECT_EQ(hostage.state, states[i]) << "frame " << i;
        EXPECT_EQ(hostage.level, levels[i]) << "frame " << i;
    }
    EXPECT_EQ(hostage.boosted, 0);
}

TEST_F(HostageWorld, FollowsAWalkingHeroOneCellEveryTwoFrames) {
    follow(60, 60, 1, 3);
    place(hero, 63, 60, 1);
    // One update starts the move and the next makes the step, so four updates bring it from 60 to
    // 62, beside the hero at 63.
    for (int i = 0; i < 4; ++i) hostage.update();
    EXPECT_EQ(hostage.x, 62);
    EXPECT_EQ(hostage.state, HostageState::Following);
    hostage.update();
    EXPECT_EQ(hostage.x, 62) << "waits beside the hero";
}

}  // namespace
