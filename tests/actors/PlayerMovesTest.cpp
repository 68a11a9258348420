#include <algorithm>

#include "ActorWorld.h"

namespace {

TEST_F(ActorTest, WalkingOffALedgeTakesOneStepOverTheGapThenFalls) {
    struct Case {
        int startX, row, frames;
        int endX, endLevel;
    };
    // The hero starts on top of the first blocks (level 2) facing +x with FORWARD held.
    const Case cases[] = {
        // A one-cell gap between blocks of the same height is crossed without falling.
        {22, Course::GapRow, 4, 24, 2},
        // A two-cell gap: one step out over it, a second one, then the fall.
        {32, Course::WideGapRow, 6, 34, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startX);
        resetMovers();
        place(hero, c.startX, c.row, 2, 3);
        hero.forwardHeld = true;
        for (int i = 0; i < c.frames; ++i) hero.update();
        EXPECT_EQ(sf::Vector3i(hero.x, hero.y, hero.level), sf::Vector3i(c.endX, c.row, c.endLevel));
        EXPECT_EQ(hero.state, PlayerState::Standing);
    }
}

TEST_F(ActorTest, WalkingOntoTheGapCellDoesNotFallUntilTheNextStandingFrame) {
    place(hero, 32, Course::WideGapRow, 2, 3);
    hero.forwardHeld = true;
    hero.update();  // Standing -> Moving
    hero.update();  // steps out over the gap
    hero.forwardHeld = false;
    EXPECT_EQ(hero.x, 33);
    EXPECT_EQ(hero.state, PlayerState::Standing);
    hero.update();
    EXPECT_EQ(hero.state, PlayerState::Falling) << "without FORWARD there is no extra step";
}

TEST_F(ActorTest, ForwardJumpClimbsOneLevelButNotTwo) {
    struct Case {
        int row;
        int endX, endLevel;
    };
    const Case cases[] = {
        {Course::StepRow, 21, 2},  // onto a single block
        {Course::WallRow, 20, 1},  // against a two-level wall: falls back where it jumped from
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        resetMovers();
        place(hero, 20, c.row, 1, 3);
        hero.forwardHeld = hero.jumpHeld = true;
        hero.update();  // Standing -> Rising
        hero.update();  // up one level, the forward step comes next
        EXPECT_EQ(hero.level, 2);
        hero.forwardHeld = hero.jumpHeld = false;
        for (int i = 0; i < 6 && hero.state != PlayerState::Standing; ++i) hero.update();
        EXPECT_EQ(hero.state, PlayerState::Standing);
        EXPECT_EQ(hero.x, c.endX);
        EXPECT_EQ(hero.level, c.endLevel);
    }
}

// Standing on the hostage on top of the highest tower puts the hero in the
// top level; a jump from there must not leave the city's nine levels.
TEST_F(ActorTest, JumpFromTheTopLevelStaysInsideTheCity) {
    place(hostage, 40, 44, 7);
    place(hero, 40, 44, 8, 0);
    hero.jumpHeld = true;
    hero.update();
    ASSERT_EQ(hero.state, PlayerState::Rising);
    hero.forwardHeld = true;  // pressed while rising: the jump turns into a forward step
    hero.update();
    ASSERT_EQ(hero.level, 8);
    EXPECT_EQ(hero.state, PlayerState::Moving);
    hero.forwardHeld = hero.jumpHeld = false;
    hero.update();  // the step, taken in the top level, over nothing
    EXPECT_EQ(sf::Vector3i(hero.x, hero.y, hero.level), sf::Vector3i(40, 43, 8));
    EXPECT_EQ(hero.state, PlayerState::Falling);
}

// On a block of level 7 the hero stands in the top level: a rise keeps the
// level, and the hero lands where it stands instead of sinking into the block.
TEST_F(ActorTest, RiseFromTheTopLevelLandsWhereTheHeroStands) {
    struct Case {
        const char* name;
        bool forward, bitten;
        int endX;
    };
    const Case cases[] = {
        {"jump in place", false, false, 100},
        {"forward jump onto the next block", true, false, 101},
        {"thrown up by a bite", false, true, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetMovers();
        place(hero, 100, Course::RoofRow, 8, 3);
        if (c.bitten) {
            hero.state = PlayerState::Bitten;
        } else {
            hero.jumpHeld = true;
            hero.forwardHeld = c.forward;
        }
        hero.update();
        hero.update();  // the rise, kept in the top level
        hero.jumpHeld = hero.forwardHeld = false;
        int lowest = hero.level;
        for (int i = 0; i < 6; ++i) {
            hero.update();
            lowest = std::min(lowest, hero.level);
        }
        EXPECT_EQ(lowest, 8) << "the hero sank";
        EXPECT_EQ(sf::Vector3i(hero.x, hero.y, hero.level), sf::Vector3i(c.endX, Course::RoofRow, 8));
        EXPECT_EQ(hero.state, PlayerState::Standing);
    }
}

TEST_F(ActorTest, JumpInPlaceRisesAndComesBack) {
    place(hero, 40, 44, 1);
    hero.jumpHeld = true;
    hero.update();
    hero.jumpHeld = false;
    EXPECT_EQ(hero.state, PlayerState::Rising);
    const int states[] = {PlayerState::Falling, PlayerState::Standing};
    const int levels[] = {2, 1};
    for (int i = 0; i < 2; ++i) {
        hero.update();
        EXPECT_EQ(hero.state, states[i]) << "frame " << i;
        EXPECT_EQ(hero.level, levels[i]) << "frame " << i;
    }
}

TEST_F(ActorTest, FallsOfFiveLevelsOrMoreStun) {
    struct Case {
        int levels;
        int endState;
    };
    const Case cases[] = {
        {1, PlayerState::Standing}, {4, PlayerState::Standing}, {5, PlayerState::Stunned}, {6, PlayerState::Stunned}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels);
        resetMovers();
        place(hero, 40, 40, 1 + c.levels);
        hero.state = PlayerState::Falling;
        int frames = 0;
        while (hero.state == PlayerState::Falling && frames < 20) {
            hero.update();
            ++frames;
        }
        EXPECT_EQ(frames, c.levels);
        EXPECT_EQ(hero.level, 1);
        EXPECT_EQ(hero.state, c.endState);
        EXPECT_EQ(hero.fallCount, 0);
    }
}

// A fall onto a mover ends on top of it, one level above the ground, and
// the step onto the mover counts as a level fallen.
TEST_F(ActorTest, FallOntoAnAntOrTheHostageEndsOnTopOfIt) {
    struct Case {
        const char* name;
        bool ant;
        int fromLevel;
        int endState;
    };
    const Case cases[] = {
        {"onto an ant", true, 3, PlayerState::Standing},
        {"onto the hostage", false, 3, PlayerState::Standing},
        {"four levels onto an ant", true, 6, PlayerState::Stunned},
        {"four levels onto the hostage", false, 6, PlayerState::Stunned},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetMovers();
        Ant* ant = c.ant ? &addAnt(70, 70) : nullptr;
        if (!c.ant) place(hostage, 70, 70, 1);
        place(hero, 70, 70, c.fromLevel);
        hero.state = PlayerState::Falling;
        for (int i = 0; i < 10 && hero.state == PlayerState::Falling; ++i) hero.update();
        EXPECT_EQ(hero.level, 2);
        EXPECT_EQ(hero.state, c.endState);
        if (ant != nullptr) EXPECT_EQ(ant->state, AntState::Stomped);
        EXPECT_EQ(sf::Vector3i(hostage.x, hostage.y, hostage.level),
                  c.ant ? sf::Vector3i(140, 140, 1) : sf::Vector3i(70, 70, 1));
        EXPECT_EQ(hostage.state, HostageState::Waiting);
    }
}

TEST_F(ActorTest, StunLastsTwentyOneFrames) {
    place(hero, 40, 40, 6);
    hero.state = PlayerState::Falling;
    hero.forwardHeld = true;  // keys held while stunned do nothing
    while (hero.state == PlayerState::Falling) hero.update();
    ASSERT_EQ(hero.state, PlayerState::Stunned);
    int stunnedFrames = 0;
    while (hero.state == PlayerState::Stunned && stunnedFrames < 50) {
        hero.update();
        ++stunnedFrames;
        EXPECT_EQ(hero.x, 40);
    }
    EXPECT_EQ(stunnedFrames, 21);
    EXPECT_EQ(hero.state, PlayerState::Standing);
    EXPECT_EQ(hero.stunCount, 0);
}

TEST_F(ActorTest, TurnsAQuarterInTwoFrames) {
    struct Case {
        int facing, turnRight, endFacing;
    };
    const Case cases[] = {{0, 1, 3}, {3, 0, 0}, {1, 0, 2}, {2, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.facing * 10 + c.turnRight);
        resetMovers();
        place(hero, 40, 44, 1, c.facing);
        hero.turnHeld = true;
        hero.turnRight = c.turnRight;
        hero.update();
        EXPECT_EQ(hero.state, PlayerState::Turning);
        hero.update();
        EXPECT_EQ(hero.facing, c.endFacing);
        EXPECT_EQ(hero.state, PlayerState::Standing);
    }
}

TEST_F(ActorTest, HeldGrenadeKeyWithoutAmmoBlocksTurning) {
    place(hero, 40, 44, 1, 0);
    hero.ammo = 0;
    hero.throwHeld = hero.turnHeld = true;
    hero.update();
    hero.update();
    EXPECT_EQ(hero.state, PlayerState::Standing);
    EXPECT_EQ(hero.facing, 0);
    EXPECT_EQ(grenade.phase, GrenadePhase::Ready);
}

TEST_F(ActorTest, BittenHeroIsThrownUpAndFallsBack) {
    place(hero, 40, 44, 1, 0);
    hero.state = PlayerState::Bitten;
    hero.forwardHeld = true;  // a boosted rise never turns into a step
    const int states[] = {PlayerState::Rising, PlayerState::Falling, PlayerState::Standing};
    const int levels[] = {1, 2, 1};
    for (int i = 0; i < 3; ++i) {
        hero.update();
        EXPECT_EQ(hero.state, states[i]) << "frame " << i;
        EXPECT_EQ(hero.level, levels[i]) << "frame " << i;
    }
    EXPECT_EQ(hero.x, 40);
    EXPECT_EQ(hero.boosted, 0);
}

TEST_F(ActorTest, ForwardJumpOntoAnAntStompsIt) {
    place(hero, 90, 100, 1, 3);
    Ant& ant = addAnt(91, 100);
    hero.forwardHeld = hero.jumpHeld = true;
    hero.update();
    hero.update();
    hero.forwardHeld = hero.jumpHeld = false;
    hero.update();  // the step of the jump, one level up, lands on the ant
    EXPECT_EQ(hero.x, 91);
    EXPECT_EQ(hero.level, 2);
    EXPECT_EQ(hero.state, PlayerState::Standing);
    EXPECT_EQ(ant.state, AntState::Stomped);
    hero.update();
    EXPECT_EQ(hero.state, PlayerState::Standing) << "the hero stands on the ant";
}

TEST_F(ActorTest, RiseThatLeavesAnAntBelowLandsOnItAndStompsIt) {
    place(hero, 62, 137, 1);
    Ant& ant = addAnt(62, 137);  // an ant in the hero's cell as it rises
    hero.state = PlayerState::Rising;
    hero.update();
    EXPECT_EQ(hero.level, 2);
    EXPECT_EQ(hero.state, PlayerState::Standing);
    EXPECT_EQ(ant.state, AntState::Stomped);
}

TEST_F(ActorTest, StepIntoAnotherMoverIsRefusedButIntoTheGrenadeAllowed) {
    place(hero, 90, 100, 1, 3);
    addAnt(91, 100);
    hero.state = PlayerState::Moving;
    hero.update();
    EXPECT_EQ(hero.x, 90);
    ants[0].x = 95;
    place(grenade, 91, 100, 1);
    grenade.phase = GrenadePhase::Exploding;
    hero.state = PlayerState::Moving;
    hero.update();
    EXPECT_EQ(hero.x, 91);
}

TEST_F(ActorTest, ThrowSpendsAGrenadeAndHandsOverCellFacingAndRange) {
    place(hero, 60, 110, 1, 2);
    hero.throwHeld = true;
    hero.throwStrength = 3;
    hero.update();
    EXPECT_EQ(hero.state, PlayerState::Throwing);
    hero.update();
    EXPECT_EQ(hero.state, PlayerState::Standing);
    EXPECT_EQ(hero.ammo, 19);
    EXPECT_EQ(grenade.phase, GrenadePhase::Flying);
    EXPECT_EQ(grenade.range, 8);
    EXPECT_EQ(sf::Vector3i(grenade.x, grenade.y, grenade.level), sf::Vector3i(60, 110, 1));
    EXPECT_EQ(grenade.facing, 2);
    hero.update();
    hero.update();
    EXPECT_EQ(hero.ammo, 19) << "no second throw while the grenade is out";
}

}  // namespace
