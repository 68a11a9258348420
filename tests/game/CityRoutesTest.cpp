/*
 * Checks that the hero alone can get from the game's opening to each hostage spot. For each spot
 * planRoute searches for a route, and its moves are then replayed frame by frame from a fresh
 * opening. The hostage must still be waiting after the last move and be found in the next frame.
 * One city, hero and hostage serve all spots, so their starting state is set again each time.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <vector>

#include "actors/Ant.h"
#include "actors/Grenade.h"
#include "actors/Hostage.h"
#include "actors/MoverRoster.h"
#include "actors/Player.h"
#include "city/CityMap.h"
#include "game/MissionSetup.h"
#include "support/HeroRoutes.h"
#include "support/TestSupport.h"

namespace {

// The game's opening: the hero enters in the gate rising, with no key held.
int startMission(Player& hero) {
    hero.x = 62;
    hero.y = 137;
    hero.level = 1;
    hero.facing = 0;
    hero.state = PlayerState::Rising;
    releaseKeys(hero);
    int frames = 0;
    // The limit ends the loop if the hero never comes to stand; the caller then gets 100.
    while (hero.state != PlayerState::Standing && frames < 100) {
        hero.update();
        ++frames;
    }
    return frames;
}

// Unpacks a planner's key into a Player of its own, so the hero under test is left as it was.
std::string describePose(uint64_t key) {
    Player probe(testAssets());
    standHeroAt(probe, key);
    std::ostringstream text;
    text << "(" << probe.x << ", " << probe.y << ", " << probe.level << ")";
    return text.str();
}

TEST(PlayableCity, HeroReachesEveryHostageSpotAndFindsTheHostage) {
    CityMap city(148, 148, testAssets());
    MoverRoster roster;
    Player hero(testAssets());
    Hostage hostage(testAssets());
    Grenade grenade(testAssets());
    std::vector<Ant> noAnts;
    for (Entity* mover : std::initializer_list<Entity*>{&hero, &hostage, &grenade}) {
        mover->city = &city;
        mover->roster = &roster;
        mover->prepareSprite();
    }
    hero.grenade = &grenade;
    grenade.phase = GrenadePhase::Ready;
    roster.hero = &hero;
    roster.hostage = &hostage;
    roster.ants = &noAnts;
    city.resetView();

    std::ostringstream unreachable;
    for (std::size_t i = 0; i < hostageSpots.size(); ++i) {
        const sf::Vector3i spot = hostageSpots[i];
        SCOPED_TRACE(testing::Message() << "spot " << i << " (" << spot.x << ", " << spot.y << ", " << spot.z << ")");
        hostage.x = spot.x;
        hostage.y = spot.y;
        hostage.level = spot.z;
        hostage.facing = 0;
        hostage.state = HostageState::Waiting;

        const int openingFrames = startMission(hero);
        FindingWorld world(city, hero, spot);
        // The second argument is a count of moves, so passing Wait offers just those numbered
        // below it.
        const Route route = planRoute(world, Wait);  // waiting never helps a hero alone
        if (!route.found) {
            unreachable << "\n  spot " << i << " (" << spot.x << ", " << spot.y << ", " << spot.z << "): ";
            // A closest of 0 means that no standing cell on the spot's level was reached.
            if (world.closest != 0)
                unreachable << "nearest standing cell on its level " << describePose(world.closest);
            else
                unreachable << "the hero never stands on level " << spot.z;
            // Goes on to the next spot, so one run lists all the unreachable ones.
            continue;
        }

        // The route again from a fresh start, frame by frame as the game runs it.
        hostage.state = HostageState::Waiting;
        // The planner worked with this same hero, so it has to be put back in the gate before the
        // replay.
        int frames = startMission(hero);
        for (int move : route.moves) {
            holdKeys(hero, move);
            // The hero is standing when a move begins, so the test must come after the first
            // frame; a plain while loop would skip every move. The frame limit covers the whole
            // route, not one move.
            do {
                hero.update();
                grenade.update();
                hostage.update();
                ++frames;
            } while (hero.state != PlayerState::Standing && frames < 100000);
            releaseKeys(hero);
            ASSERT_EQ(hostage.state, HostageState::Waiting) << "found before the route's end";
        }
        // Only the hero is updated in this last frame, with no key held, so finding the hostage
        // must come from its own update.
        hero.update();
        ++frames;
        EXPECT_EQ(hostage.state, HostageState::Following);
        // The opening, the moves and the frame that finds the hostage.
        EXPECT_EQ(frames, openingFrames + route.frames + 1);
        std::printf("spot %2zu (%3d, %3d, %d): %4d frames, %3zu moves\n", i, spot.x, spot.y, spot.z, frames,
                    route.moves.size());
    }
    EXPECT_TRUE(unreachable.str().empty()) << "unreachable hostage spots:" << unreachable.str();
}

}  // namespace
