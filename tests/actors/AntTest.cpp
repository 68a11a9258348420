/*
 * Tries an ant's decisions piece by piece: choosing a way, turning, stepping, leaving and
 * following scent, and biting. A typical test puts the hero at (HX, HY), adds an ant at an offset,
 * calls approach(), decide() or update() and compares state, facing or health. Chance is made
 * repeatable by seeding: rand() settles the bite, RandomUnit the wandering. Facing 0 looks to y -
 * 1, 1 to x - 1, 2 to y + 1 and 3 to x + 1; a left turn adds one and a right turn takes one off,
 * wrapping at 4.
 */
#include <cstdlib>
#include <vector>

#include "ActorWorld.h"

namespace {

constexpr int HX = 70;
constexpr int HY = 70;

// Seeds rand() so that its next draw passes the 40 % bite chance.
unsigned seedBitingRand() {
    // Tries seeds from 1 up and seeds again with the first that fits, because the trial itself
    // used up the draw. The seed is returned so that a caller can replay the same sequence.
    for (unsigned seed = 1;; ++seed) {
        std::srand(seed);
        if (std::rand() % 100 < 40) {
            std::srand(seed);
            return seed;
        }
    }
}

class AntWorld : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        // resetMovers() parks the hero at (5, 5) again, so tests that call it must repeat this
        // placement if they want the hero near.
        place(hero, HX, HY, 1);
    }
    // An ant at an offset from the hero, thinking, with its bite clock run out.
    Ant& biter(int dx, int dy) {
        // The ant's clock starts when it is made, so the second has to pass after addAnt().
        // Seeding comes last, so the next rand() is the ant's own.
        Ant& ant = addAnt(HX + dx, HY + dy, 0);
        ant.state = AntState::Thinking;
        passTime(sf::seconds(1.f));  // the bite clock has run out
        seedBitingRand();
        return ant;
    }
};

// Neither a facing (0 to 3) nor a turnRight value (0 or 1), so a field that approach() left alone
// can be told from one it set.
constexpr int Unchanged = 9;

TEST_F(AntWorld, ApproachChoosesTheWay) {
    struct Case {
        const char* name;
        int dx, dy, facing;  // the ant's offset from the hero and its facing
        int heroLevel;
        bool blocker;  // another ant stands in the cell ahead
        int state, wantedFacing, turnRight;
    };
    const Case cases[] = {
        // In the hero's row the ant first heads for row y - 1, whichever side the hero is on.
        {"same row, right of the hero", 3, 0, 2, 1, false, AntState::Turning, 0, 0},
        {"same row, left of the hero", -3, 0, 1, 1, false, AntState::Turning, 0, 1},
        {"beside in the row", 1, 0, 2, 1, false, AntState::Thinking, Unchanged, Unchanged},
        {"beside in the column", 0, 1, 2, 1, false, AntState::Thinking, Unchanged, Unchanged},
        {"diagonal goes along the rows", 1, 1, 2, 1, false, AntState::Turning, 0, 0},
        {"diagonal facing the row steps", 1, 1, 0, 1, false, AntState::Moving, Unchanged, Unchanged},
        {"longer column distance", 5, 2, 0, 1, false, AntState::Turning, 1, 0},
        {"longer row distance", 2, 5, 0, 1, false, AntState::Moving, Unchanged, Unchanged},
        {"same column leaves it", 0, 4, 0, 1, false, AntState::Turning, 1, 0},
        {"under the hero heads along the columns", 0, 0, 2, 3, false, AntState::Turning, 1, 1},
        {"blocked row tries the columns", 1, 2, 0, 1, true, AntState::Turning, 1, 0},
        {"blocked in the hero's row waits", 3, 0, 0, 1, true, AntState::Thinking, Unchanged, Unchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetMovers();
        place(hero, HX, HY, c.heroLevel);
        Ant& ant = addAnt(HX + c.dx, HY + c.dy, c.facing);
        if (c.blocker) {
            // Asks the ant itself for the cell ahead, so the blocker stands in the right place for
            // whatever facing the row gives.
            const sf::Vector2i ahead = ant.cellAhead();
            addAnt(ahead.x, ahead.y);
        }
        // addAnt() leaves the ant Moving; starting from Thinking makes a row that expects Thinking
        // mean that the ant stayed undecided.
        ant.state = AntState::Thinking;
        ant.wantedFacing = ant.turnRight = Unchanged;
        ant.approach(HX, HY);
        EXPECT_EQ(ant.state, c.state);
        EXPECT_EQ(ant.wantedFacing, c.wantedFacing);
        EXPECT_EQ(ant.turnRight, c.turnRight);
        EXPECT_EQ(sf::Vector2i(ant.x, ant.y), sf::Vector2i(HX + c.dx, HY + c.dy)) << "approach never moves";
    }
}

// The ant faces 0; the approach picks the short way round, then it steps.
TEST_F(AntWorld, TurnsTheShortWayThenSteps) {
    struct Case {
        int dx, dy;
        std::vector<int> facings;  // facing after each Turning frame
    };
    // From facing 0, facing 3 is one right turn and 1 is one left turn. The ant at (1, -3) is
    // furthest off in y and wants 2, straight behind it, which takes two left turns through 1.
    const Case cases[] = {
        {-3, 2, {3}},     // wants 3: one frame
        {1, -3, {1, 2}},  // wants 2: two frames
        {3, 2, {1}},      // wants 1: one frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        resetMovers();
        place(hero, HX, HY, 1);
        Ant& ant = addAnt(HX + c.dx, HY + c.dy, 0);
        ant.approach(HX, HY);
        for (int expected : c.facings) {
            ASSERT_EQ(ant.state, AntState::Turning);
            ant.update();
            EXPECT_EQ(ant.facing, expected);
        }
        // The update that reaches the wanted facing also switches to Moving; the step itself waits
        // for the next update.
        EXPECT_EQ(ant.state, AntState::Moving);
        const sf::Vector2i ahead = ant.cellAhead();
        ant.update();
        EXPECT_EQ(sf::Vector2i(ant.x, ant.y), ahead);
        EXPECT_EQ(ant.state, AntState::Thinking);
    }
}

TEST_F(AntWorld, DiagonalAntIsLedToTheHerosRowAndStops) {
    Ant& ant = addAnt(HX + 1, HY + 1, 2);
    // Traced: the ant steps from (71, 71) to (71, 72), turns from 2 through 3 to 0 and steps back
    // to (71, 71). It then steps to (71, 70), where approach() leaves it Thinking. That takes
    // seven rounds; the other five show that it stays there. Calling approach() directly keeps
    // bites and scent out of it.
    for (int i = 0; i < 12; ++i) {
        if (ant.state == AntState::Thinking)
            ant.approach(HX, HY);
        else
            ant.update();
    }
    EXPECT_EQ(sf::Vector2i(ant.x, ant.y), sf::Vector2i(HX + 1, HY));
    EXPECT_EQ(ant.state, AntState::Thinking);
}

TEST_F(AntWorld, MovingStepsOnlyIntoFreeCells) {
    Ant& walker = addAnt(80, Course::BumpRow, 3);  // a block ahead
    walker.update();
    EXPECT_EQ(walker.x, 80);
    EXPECT_EQ(walker.state, AntState::Thinking);
    // Facing 2 looks at (HX - 1, HY), the cell the next ant is put in.
    Ant& blocked = addAnt(HX - 1, HY - 1, 2);  // another ant's cell ahead
    addAnt(HX - 1, HY);
    blocked.update();
    EXPECT_EQ(blocked.y, HY - 1);
    Ant& free = addAnt(HX + 5, HY, 3);
    free.update();
    EXPECT_EQ(free.x, HX + 6);
}

TEST_F(AntWorld, LeavesScentOnlyWithinTwentyCellsOfTheHero) {
    struct Case {
        int dx, dy;
        int deposit;
    };
    // The limit holds for each axis by itself and includes 20: (20, 20) still gets scent although
    // it is about 28 cells away in a straight line, while (21, 0) gets none.
    const Case cases[] = {{20, 20, 60}, {-20, 3, 60}, {21, 0, 0}, {0, -21, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        resetMovers();
        place(hero, HX, HY, 1);
        Ant& ant = addAnt(HX + c.dx, HY + c.dy, 0);
        ant.decide();
        EXPECT_EQ(scent.cells[ant.x][ant.y], c.deposit);
    }
}

// Far from the hero the ant only follows scent or wanders; the draws of
// randomUnit are read ahead from the same seed to know what it must do.
TEST_F(AntWorld, OutOfSightAntFollowsScentOrWandersAQuarterTurn) {
    // Counted so that the test fails if the 60 seeds never reach one of these outcomes.
    int turnedRight = 0, turnedLeft = 0, followed = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        resetMovers();  // the hero is parked at (5, 5), far from both ants
        const bool scented = seed % 2 == 0;
        // Facing a block with nothing to follow, or a free cell with scent on it.
        Ant& ant = scented ? addAnt(HX - 30, HY, 3) : addAnt(80, Course::BumpRow, 3);
        ant.state = AntState::Thinking;
        if (scented) scent.cells[HX - 29][HY] = 5;
        RandomUnit ahead(seed);
        // Three draws are the most one decision is expected to use: follow or not, which wander,
        // and which side.
        const float r1 = ahead.next(), r2 = ahead.next(), r3 = ahead.next();
        random = RandomUnit(seed);
        ant.decide();

        int state = AntState::Turning;
        // Without scent no draw goes to following, so the wander takes the first draw and the side
        // the second. With scent the first draw decides on following and the other two move up by
        // one.
        float wander = r1, side = r2;
        if (scented) {
            // A scented ant ends up Moving whether it follows the scent or wanders straight on,
            // since its cell ahead is free; just the larger wander draws make it turn.
            state = AntState::Moving;
            wander = r2;
            side = r3;
        }
        if (scented && r1 <= 0.85f) {
            ++followed;
        } else if (wander <= 0.3333f && scented) {
            // the cell ahead is free: the wander changes nothing
        } else {
            state = AntState::Turning;
            // Up to a third the ant would go straight on, but here it faces the block, so the side
            // draw picks the turn; up to two thirds it turns right, above that left. A wander of
            // 0.2 with a side of 0.7 turns left, a wander of 0.5 turns right.
            const bool right = wander <= 0.3333f ? side <= 0.5f : wander <= 0.6666f;
            EXPECT_EQ(ant.turnRight, right ? 1 : 0);
            // Both ants face 3, so right leads to 2 and left wraps round to 0.
            EXPECT_EQ(ant.wantedFacing, right ? 2 : 0);
            ++(right ? turnedRight : turnedLeft);
        }
        EXPECT_EQ(ant.state, state);
        EXPECT_EQ(scent.cells[ant.x][ant.y], 0) << "no scent left out of sight";
    }
    EXPECT_GT(turnedRight, 0);
    EXPECT_GT(turnedLeft, 0);
    EXPECT_GT(followed, 0);
}

TEST_F(AntWorld, FollowScentStepsOntoAFreeScentedCell) {
    Ant& ant = addAnt(HX + 30, HY, 3);
    ant.state = AntState::Thinking;
    EXPECT_FALSE(ant.followScent());
    EXPECT_EQ(ant.state, AntState::Thinking);
    scent.cells[HX + 31][HY] = 1;
    EXPECT_TRUE(ant.followScent());
    EXPECT_EQ(ant.state, AntState::Moving);
    ant.state = AntState::Thinking;
    // The scent is still in the cell, so the second ant is the one thing that can make the next
    // call fail.
    addAnt(HX + 31, HY);
    EXPECT_FALSE(ant.followScent()) << "an occupied cell is not free";
    EXPECT_EQ(ant.state, AntState::Thinking);
}

TEST(Scent, SixtyFadesToNothingInTwentyFourFrames) {
    ScentGrid scent;
    scent.cells[10][20] = 60;
    // Each step takes ten percent off and drops the fraction: 54 becomes 48.6, so 48. The dropped
    // fraction is also what brings small values down to zero, as 1 becomes 0.9 and so 0.
    const int fades[] = {54, 48, 43, 38, 34, 30, 27, 24, 21, 18, 16, 14, 12, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    for (int expected : fades) {
        scent.decay(10);
        EXPECT_EQ(scent.cells[10][20], expected);
    }
}

TEST_F(AntWorld, ScentUnderAnAntThinkingBesideTheHeroSettlesAt531) {
    Ant& ant = addAnt(HX + 1, HY, 0);
    // No time passes, so the bite clock never runs out and the ant just adds 60 a frame before the
    // decay. The value climbs until the dropped fraction eats the gain: 530 + 60 = 590 leaves 531,
    // and 531 + 60 = 591 leaves 531.9, which is 531 again.
    for (int frame = 0; frame < 80; ++frame) {
        ant.state = AntState::Thinking;
        ant.update();
        scent.decay(ants.front().scentDecayPercent);
    }
    EXPECT_EQ(scent.cells[HX + 1][HY], 531);
    EXPECT_EQ(ant.x, HX + 1);
}

TEST(RandomUnit, SeededSequenceRepeatsAndStaysInRange) {
    RandomUnit random(7);
    std::vector<float> first;
    for (int i = 0; i < 1000; ++i) first.push_back(random.next());
    // The wandering test relies on this: it reads the draws ahead from a second generator with the
    // same seed.
    RandomUnit again(7);
    for (float r : first) {
        EXPECT_EQ(again.next(), r);
        EXPECT_GE(r, 0.f);
        EXPECT_LT(r, 1.f);
    }
}

TEST_F(AntWorld, BitesAtTruncatedDistanceOneDiagonalsIncluded) {
    struct Case {
        int dx, dy;
        bool bitten;
    };
    // The straight-line distance loses its fraction and must then be exactly 1: (1, 1) is 1.41
    // away and counts as 1, (2, 1) is 2.24 away and counts as 2. An ant in the hero's own cell is
    // at 0 and does not bite.
    const Case cases[] = {{1, 0, true},  {0, -1, true},  {1, 1, true},  {-1, -1, true}, {-1, 1, true},
                          {2, 0, false}, {0, -2, false}, {2, 1, false}, {0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        resetMovers();
        place(hero, HX, HY, 1);
        Ant& ant = biter(c.dx, c.dy);
        ant.update();
        EXPECT_EQ(hero.state, c.bitten ? PlayerState::Bitten : PlayerState::Standing);
        EXPECT_EQ(hero.health, c.bitten ? 19 : 20);
    }
}

TEST_F(AntWorld, BiteWaitsForTheClockAndDrawsNoRandBefore) {
    Ant& ant = biter(1, 0);
    // Takes back the second that biter() let pass, so the clock alone stops the bite.
    ant.thinkClock.restart();
    const unsigned seed = seedBitingRand();
    ant.update();
    EXPECT_EQ(hero.state, PlayerState::Standing);
    // If update() had drawn, this would be the second number of the sequence and would be compared
    // with the first.
    const int next = std::rand();
    std::srand(seed);
    EXPECT_EQ(next, std::rand()) << "rand() must not be drawn before a second has passed";
}

TEST_F(AntWorld, BiteRestartsTheClock) {
    Ant& ant = biter(1, 0);
    ant.update();
    ASSERT_EQ(hero.state, PlayerState::Bitten);
    EXPECT_LT(ant.thinkClock.getElapsedTime(), sf::seconds(0.5f));
    // Hero, ant and chance are all made ready for another bite, so that the restarted clock is the
    // only thing left to prevent it.
    hero.state = PlayerState::Standing;
    ant.state = AntState::Thinking;
    seedBitingRand();
    ant.update();
    EXPECT_EQ(hero.health, 19) << "at most one bite a second";
}

TEST_F(AntWorld, FailedChanceKeepsTheClockRunning) {
    Ant& ant = biter(1, 0);
    // The reverse of seedBitingRand(): looks for a seed whose first draw is 40 or more, then seeds
    // again so that the ant gets that draw.
    for (unsigned seed = 1;; ++seed) {
        std::srand(seed);
        if (std::rand() % 100 >= 40) {
            std::srand(seed);
            break;
        }
    }
    ant.update();
    EXPECT_EQ(hero.state, PlayerState::Standing);
    // The fixture's time stands still during update(), so exactly one second shows that the clock
    // was not restarted and the ant may try again on a later frame.
    EXPECT_EQ(ant.thinkClock.getElapsedTime(), sf::seconds(1.f));
}

TEST_F(AntWorld, BiteTakesDamageAndTheLastHealthIsEaten) {
    struct Case {
        int health, damage;
        int state, healthAfter;
    };
    // Eaten depends on the health left after the bite: 1 - 1 = 0 is Eaten, while a bite of 0
    // leaves 1 and still counts as Bitten.
    const Case cases[] = {
        {1, 1, PlayerState::Eaten, 0}, {1, 0, PlayerState::Bitten, 1}, {5, 3, PlayerState::Bitten, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.health << " - " << c.damage);
        resetMovers();
        place(hero, HX, HY, 1);
        hero.health = c.health;
        Ant& ant = biter(0, 1);
        ant.biteDamage = c.damage;
        ant.update();
        EXPECT_EQ(hero.state, c.state);
        EXPECT_EQ(hero.health, c.healthAfter);
    }
}

// Hero and hostage both stand next to the ant.
TEST_F(AntWorld, BitesTheHeroFirstThenAFoundHostage) {
    struct Case {
        const char* name;
        int heroState;
        int heroLevel;
        int hostageState;
        int heroHealth, hostageHealth;
    };
    // One update gives at most one bite, so a bitten hero keeps the hostage at 20. The hostage's
    // turn comes when the hero is already Bitten or Eaten, or stands on another level than the
    // ant.
    const Case cases[] = {
        {"hero first", PlayerState::Standing, 1, HostageState::Following, 19, 20},
        {"hero already bitten", PlayerState::Bitten, 1, HostageState::Following, 20, 19},
        {"hero up on a block", PlayerState::Standing, 2, HostageState::Following, 20, 19},
        {"a waiting hostage is safe", PlayerState::Bitten, 1, HostageState::Waiting, 20, 20},
        // The dead stay dead: a hero killed by the grenade is not bitten back to life.
        {"an eaten hero is left alone", PlayerState::Eaten, 1, HostageState::Following, 20, 19},
        {"an eaten hostage too", PlayerState::Eaten, 1, HostageState::Eaten, 20, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetMovers();
        place(hero, HX, HY, c.heroLevel);
        hero.state = c.heroState;
        // The ant goes to (HX + 1, HY), straight beside both of them, so distance never decides
        // who is bitten.
        place(hostage, HX + 1, HY + 1, 1);
        hostage.state = c.hostageState;
        Ant& ant = biter(1, 0);
        ant.update();
        EXPECT_EQ(hero.health, c.heroHealth);
        EXPECT_EQ(hostage.health, c.hostageHealth);
        if (c.heroState == PlayerState::Eaten) EXPECT_EQ(hero.state, PlayerState::Eaten);
    }
}

TEST_F(AntWorld, StompedAntsLoseTheirBite) {
    for (int state : {AntState::Stomped, AntState::StompedCounted}) {
        // The clock has run out, the draw would pass and the hero is in reach, so the stomped
        // state alone prevents the bite. The second round adds another ant in the same cell, and
        // the first one is not updated again.
        Ant& ant = biter(1, 0);
        ant.state = state;
        ant.update();
        EXPECT_EQ(ant.biteDamage, 0);
        EXPECT_EQ(ant.state, state);
        EXPECT_EQ(hero.state, PlayerState::Standing);
    }
}

}  // namespace
