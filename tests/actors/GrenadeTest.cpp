/*
 * Flies the grenade through the city one update at a time and checks where it goes, when it stops
 * and whom its burst hits. A grenade passes from Flying, with Climbing and Falling on the way, to
 * Exploding, burns its fuse there and is Ready again after the burst. Tests enter at the stage
 * they need: a throw by the hero through step, a flight set up by launch, or a grenade placed
 * already Exploding. Expected values count whole updates, so one update more or less changes the
 * outcome.
 */
#include <cmath>

#include "ActorWorld.h"

namespace {

class GrenadeWorld : public ActorTest {
protected:
    // Hero and grenade only, in the game's order.
    void step() {
        // The hero goes first, so that a throw gets its first flight move in the same frame and a
        // hero walking into the grenade's cell is there when it bursts.
        hero.update();
        grenade.update();
    }
    // Starts a flight without the hero. The range counts updates, not cells: climbing, falling and
    // waiting use it up too, and the update that spends the last of it stops the grenade where it
    // is.
    void launch(int x, int y, int level, int facing, int range) {
        place(grenade, x, y, level, facing);
        grenade.range = range;
        grenade.phase = GrenadePhase::Flying;
    }
    // Runs the grenade alone until it stops; returns the frames taken.
    int flyUntilStopped() {
        int frames = 0;
        // The cap of 30 keeps a grenade that never stops from hanging the test.
        while (grenade.phase != GrenadePhase::Exploding && frames < 30) {
            grenade.update();
            ++frames;
        }
        return frames;
    }
    sf::Vector3i grenadeCell() const { return {grenade.x, grenade.y, grenade.level}; }
};

TEST_F(GrenadeWorld, ThrowStopsOneThreeFiveOrSevenCellsAheadAndBurstsTwoFramesLater) {
    for (int strength = 0; strength < 4; ++strength) {
        SCOPED_TRACE(strength);
        resetMovers();
        place(hero, 60, 110, 1, 3);
        hero.throwHeld = true;
        hero.throwStrength = strength;
        step();  // Standing -> Throwing
        hero.throwHeld = false;
        step();  // the throw, and the grenade's first move
        ASSERT_EQ(grenade.phase, GrenadePhase::Flying);
        int frame = 2;
        int stoppedAt = 0;
        // Two frames have passed already. At strength 3 the grenade stops in frame 9, seven cells
        // on, and is Ready in frame 11.
        while (grenade.phase != GrenadePhase::Ready && frame < 30) {
            step();
            ++frame;
            // Only the first frame in Exploding is kept, because the phase lasts through the next
            // frame while the fuse burns.
            if (stoppedAt == 0 && grenade.phase == GrenadePhase::Exploding) stoppedAt = frame;
        }
        EXPECT_EQ(grenade.x - 60, 1 + 2 * strength);
        EXPECT_EQ(grenade.y, 110);
        EXPECT_EQ(frame - stoppedAt, 2);
        EXPECT_EQ(stoppedAt, 3 + 2 * strength) << "the first move is made in the frame of the throw";
    }
}

TEST_F(GrenadeWorld, ShortThrowShootsAnAntBesideTheStop) {
    place(hero, 60, 110, 1, 3);
    Ant& beside = addAnt(61, 111);
    Ant& far = addAnt(64, 110);
    hero.throwHeld = true;
    // Frame 1 begins the throw, frame 2 throws and moves the grenade to (61, 110), frame 3 stops
    // it, frame 4 burns the fuse and frame 5 bursts. Letting go after the first frame is what
    // releases the throw.
    for (int i = 0; i < 5; ++i) {
        step();
        hero.throwHeld = false;
    }
    EXPECT_EQ(grenade.phase, GrenadePhase::Ready);
    EXPECT_EQ(beside.state, AntState::Blasted);
    EXPECT_EQ(far.state, AntState::Moving) << "three cells from the burst, radius 2";
}

TEST_F(GrenadeWorld, RunsIntoAnAntAndShootsIt) {
    Ant& ant = addAnt(61, 110);
    launch(60, 110, 1, 3, 8);
    // Radius 0 reaches the burst's own cell alone, so a hit proves that the grenade stopped in the
    // ant's cell and not beside it.
    grenade.blastRadius = 0;
    EXPECT_EQ(flyUntilStopped(), 1);
    EXPECT_EQ(grenadeCell(), sf::Vector3i(61, 110, 1));
    // The first update burns the fuse, the second bursts.
    grenade.update();
    grenade.update();
    EXPECT_EQ(ant.state, AntState::Blasted);
}

TEST_F(GrenadeWorld, RunsIntoTheHostageAndKillsIt) {
    place(hostage, 62, 110, 1);
    hostage.state = HostageState::Following;
    launch(60, 110, 1, 3, 8);
    flyUntilStopped();
    EXPECT_EQ(grenadeCell(), sf::Vector3i(62, 110, 1));
    grenade.update();
    grenade.update();
    EXPECT_EQ(hostage.state, HostageState::Eaten);
}

TEST_F(GrenadeWorld, HeroWalkingIntoTheLyingGrenadeIsKilled) {
    // A range of 1 is spent by the single update below, so the grenade lies at (61, 110) without
    // having moved.
    launch(61, 110, 1, 3, 1);
    grenade.update();
    ASSERT_EQ(grenade.phase, GrenadePhase::Exploding);
    place(hero, 60, 110, 1, 3);
    hero.forwardHeld = true;
    step();  // Standing -> Moving; the fuse burns
    step();  // the hero steps into the grenade's cell; the burst
    EXPECT_EQ(hero.x, 61);
    EXPECT_EQ(hero.state, PlayerState::Eaten);
}

TEST_F(GrenadeWorld, ClimbsASingleBlockAndRunsAlongItsTop) {
    launch(50, Course::ClimbRow, 1, 3, 8);
    // Turning to the climb and rising take a frame each without a step forward, so eight updates
    // carry the grenade only from 50 to 55. The last one stops it in place.
    const std::vector<sf::Vector3i> path = {{51, 60, 1}, {51, 60, 1}, {51, 60, 2}, {52, 60, 2},
                                            {53, 60, 2}, {54, 60, 2}, {55, 60, 2}, {55, 60, 2}};
    const int phases[] = {GrenadePhase::Flying, GrenadePhase::Climbing, GrenadePhase::Flying, GrenadePhase::Flying,
                          GrenadePhase::Flying, GrenadePhase::Flying,   GrenadePhase::Flying, GrenadePhase::Exploding};
    for (std::size_t i = 0; i < path.size(); ++i) {
        grenade.update();
        EXPECT_EQ(grenadeCell(), path[i]) << "frame " << i;
        EXPECT_EQ(grenade.phase, phases[i]) << "frame " << i;
    }
}

TEST_F(GrenadeWorld, DropsOffAnEdgeAndTravelsOn) {
    launch(50, Course::DropRow, 2, 3, 8);
    // The grenade first flies out past the edge to 52 and starts to fall only in the next update.
    // It lands in the same column, then goes on with what is left of its range.
    const std::vector<sf::Vector3i> path = {{51, 64, 2}, {52, 64, 2}, {52, 64, 2}, {52, 64, 1},
                                            {53, 64, 1}, {54, 64, 1}, {55, 64, 1}, {55, 64, 1}};
    const int phases[] = {GrenadePhase::Flying, GrenadePhase::Flying, GrenadePhase::Falling, GrenadePhase::Flying,
                          GrenadePhase::Flying, GrenadePhase::Flying, GrenadePhase::Flying,  GrenadePhase::Exploding};
    for (std::size_t i = 0; i < path.size(); ++i) {
        grenade.update();
        EXPECT_EQ(grenadeCell(), path[i]) << "frame " << i;
        EXPECT_EQ(grenade.phase, phases[i]) << "frame " << i;
    }
}

TEST_F(GrenadeWorld, ClimbsATwoLevelWallToItsTop) {
    launch(20, Course::WallRow, 1, 3, 8);
    // The wall is right ahead, so the climb starts in the first update. At level 2 there is still
    // a block in front and the phase stays Climbing; level 3 clears the top.
    const std::vector<sf::Vector3i> path = {{20, 34, 1}, {20, 34, 2}, {20, 34, 3}, {21, 34, 3}, {22, 34, 3}};
    const int phases[] = {GrenadePhase::Climbing, GrenadePhase::Climbing, GrenadePhase::Flying, GrenadePhase::Flying,
                          GrenadePhase::Flying};
    for (std::size_t i = 0; i < path.size(); ++i) {
        grenade.update();
        EXPECT_EQ(grenadeCell(), path[i]) << "frame " << i;
        EXPECT_EQ(grenade.phase, phases[i]) << "frame " << i;
        // The climb must go up in front of the wall, never through its blocks.
        EXPECT_NE(city->kindAt(grenade.x, grenade.y, grenade.level), TileKind::Block) << "frame " << i;
    }
}

// Whoever stands where the grenade arrives stops it, also on the step onto
// a block after a climb and on the ground after a drop from an edge.
TEST_F(GrenadeWorld, StopsOnAMoverAfterAClimbAndAfterADrop) {
    place(hostage, 21, Course::StepRow, 2);
    hostage.state = HostageState::Following;
    launch(20, Course::StepRow, 1, 3, 8);
    // Climb, rise, then the step onto the block where the hostage stands.
    EXPECT_EQ(flyUntilStopped(), 3);
    EXPECT_EQ(grenadeCell(), sf::Vector3i(21, Course::StepRow, 2));
    grenade.update();
    grenade.update();
    EXPECT_EQ(hostage.state, HostageState::Eaten);

    resetMovers();
    Ant& ant = addAnt(53, Course::DropRow);
    launch(50, Course::DropRow, 2, 3, 8);
    grenade.blastRadius = 0;
    // Two cells out, one update to start falling, one to land, and the step to 53 that meets the
    // ant.
    EXPECT_EQ(flyUntilStopped(), 5);
    EXPECT_EQ(grenadeCell(), sf::Vector3i(53, Course::DropRow, 1));
    grenade.update();
    grenade.update();
    EXPECT_EQ(ant.state, AntState::Blasted);
}

TEST_F(GrenadeWorld, WaitsBeforeABlockWithNoRoomAboveAndBurstsThere) {
    launch(50, Course::LedgeRow, 1, 3, 4);
    // All four updates of the range pass without a move, so a blocked grenade still bursts on
    // time.
    EXPECT_EQ(flyUntilStopped(), 4);
    EXPECT_EQ(grenadeCell(), sf::Vector3i(50, Course::LedgeRow, 1));
}

TEST_F(GrenadeWorld, FuseHoldsTheBurstOneFrame) {
    Ant& ant = addAnt(100, 100);
    place(grenade, 100, 100, 1);
    grenade.phase = GrenadePhase::Exploding;
    grenade.fuse = 1;
    grenade.update();
    EXPECT_EQ(ant.state, AntState::Moving);
    EXPECT_EQ(grenade.phase, GrenadePhase::Exploding);
    grenade.update();
    EXPECT_EQ(ant.state, AntState::Blasted);
    EXPECT_EQ(grenade.phase, GrenadePhase::Ready);
    // A Ready grenade needs one more update to get its fuse back; the burst itself leaves it burnt
    // down.
    grenade.update();
    EXPECT_EQ(grenade.fuse, 1) << "the fuse is set again in the hand";
}

// One ant tried in every cell of the 9 x 9 square around the burst.
TEST_F(GrenadeWorld, BlastReachesCellsWithinTruncatedDistance) {
    // Cells hit for radius 0 to 3. At radius 3 that is the 7 x 7 square without its four corners,
    // 49 - 4 = 45.
    const int expectedCount[] = {1, 9, 25, 45};
    Ant& ant = addAnt(0, 0);
    for (int radius = 0; radius < 4; ++radius) {
        SCOPED_TRACE(radius);
        int hits = 0;
        for (int dy = -4; dy <= 4; ++dy) {
            for (int dx = -4; dx <= 4; ++dx) {
                place(ant, 100 + dx, 100 + dy, 1);
                // The same ant and grenade serve all 81 cells, so the state and phase left by the
                // last burst must be undone each time.
                ant.state = AntState::Moving;
                place(grenade, 100, 100, 1);
                grenade.phase = GrenadePhase::Exploding;
                // With no fuse left, the single update below bursts.
                grenade.fuse = 0;
                grenade.blastRadius = radius;
                grenade.update();
                const bool hit = ant.state == AntState::Blasted;
                // A distance truncated to at most the radius is the same as a squared distance
                // below (radius + 1) squared, which needs no square root. For radius 2, (2, 2)
                // gives 8 < 9 and is hit, while (3, 0) gives 9 and is not.
                EXPECT_EQ(hit, dx * dx + dy * dy < (radius + 1) * (radius + 1)) << dx << "," << dy;
                hits += hit ? 1 : 0;
            }
        }
        EXPECT_EQ(hits, expectedCount[radius]);
    }
}

// All three ants are within a cell of the burst on the map, so only the level or the counted state
// can spare them. A counted ant must keep its state, even StompedCounted, and not turn into
// Blasted again.
TEST_F(GrenadeWorld, BurstSparesOtherLevelsAndCountedAnts) {
    Ant& above = addAnt(100, 100);
    above.level = 2;
    Ant& stomped = addAnt(101, 100);
    stomped.state = AntState::StompedCounted;
    Ant& gone = addAnt(100, 101);
    gone.state = AntState::BlastedCounted;
    place(hero, 100, 99, 1);
    place(grenade, 100, 100, 1);
    grenade.phase = GrenadePhase::Exploding;
    grenade.fuse = 0;
    grenade.update();
    EXPECT_EQ(above.state, AntState::Moving);
    EXPECT_EQ(stomped.state, AntState::StompedCounted);
    EXPECT_EQ(gone.state, AntState::BlastedCounted);
    EXPECT_EQ(hero.state, PlayerState::Standing) << "only the very cell of the burst kills";
}

// Hero and hostage share the cell, so the burst must deal with both and not stop at the first.
TEST_F(GrenadeWorld, BurstKillsHeroAndHostageInItsCell) {
    place(hero, 100, 100, 1);
    place(hostage, 100, 100, 1);
    hostage.state = HostageState::Following;
    place(grenade, 100, 100, 1);
    grenade.phase = GrenadePhase::Exploding;
    grenade.fuse = 0;
    grenade.update();
    EXPECT_EQ(hero.state, PlayerState::Eaten);
    EXPECT_EQ(hostage.state, HostageState::Eaten);
}

}  // namespace
