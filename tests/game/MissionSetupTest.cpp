/*
 * Sets up missions over and over on one shared city and cast, and checks what each set-up leaves
 * behind: positions, states, links between movers, pictures, the number of ants and the camera
 * view. A World owns all the parts and hands them to setUpMission, whose changes are then read
 * straight from its fields. As the World lives on from test to test, each test sets up the mission
 * it needs before it checks anything. Several tests first add ants or turn the view, to show that
 * the next set-up undoes it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "actors/Ant.h"
#include "actors/Grenade.h"
#include "actors/Hostage.h"
#include "actors/Player.h"
#include "game/MissionSetup.h"
#include "city/CityMap.h"
#include "actors/MoverRoster.h"
#include "actors/RandomUnit.h"
#include "actors/ScentGrid.h"
#include "base/AssetStore.h"
#include "base/GameClock.h"
#include "support/TestSupport.h"

namespace {

// One city and one set of movers for the whole program, as a game has them.
struct World {
    // Must stay above `ants`: members are built in the order they are declared, and each ant is
    // made with this clock.
    const GameTime time;
    CityMap city{148, 148, testAssets()};
    MoverRoster roster;
    ScentGrid scent;
    RandomUnit random{1};
    Grenade grenade{testAssets()};
    Player player{testAssets()};
    Hostage hostage{testAssets()};
    std::vector<Ant> ants{5, Ant(testAssets(), time)};
    // The first five ants' cells. Set-up changes this list along with `ants`: after one rescue
    // both hold ten entries.
    std::vector<sf::Vector3i> starts{{60, 103, 1}, {61, 103, 1}, {62, 103, 1}, {63, 103, 1}, {64, 103, 1}};
    bool greetingPending = false;

    // The cast is a local made for one call, yet the set-up's work shows in this World: the tests
    // read the new ants, starts and positions from its fields.
    void setUp(bool heroIsGirl, int rescued) {
        const MissionCast cast{testAssets(), time, city,   roster,  scent, random,
                               grenade,      player, hostage, ants, starts};
        setUpMission(cast, heroIsGirl, rescued, greetingPending);
    }
};

World& world() {
    // Built on the first call, not before main, and then kept until the program ends, so ants,
    // view and positions carry over between tests run in one process.
    static World w;
    return w;
}

// The mover shows the one shared picture of the file: no copy of it.
void expectShows(const Entity& mover, const char* file) {
    const sf::Texture& shared = *testAssets().picture(file);
    // Addresses are compared, not pixels: a second texture with the same picture would fail.
    EXPECT_EQ(mover.texture, &shared) << file;
    EXPECT_EQ(mover.sprite.getTexture(), &shared) << file;
    EXPECT_GT(shared.getSize().x, 0u) << file << " is handed over before play";
}

}  // namespace

TEST(MissionSetup, FirstMissionPlacesEveryMoverAtItsStart) {
    World& w = world();
    std::srand(1);
    w.setUp(true, 0);
    w.setUp(true, 0);  // a new game after the first: still the same five

    EXPECT_TRUE(w.greetingPending);
    EXPECT_EQ(sf::Vector3i(w.player.x, w.player.y, w.player.level), sf::Vector3i(62, 137, 1));
    EXPECT_EQ(w.player.state, PlayerState::Rising);
    EXPECT_EQ(w.player.health, 20);
    EXPECT_EQ(w.player.ammo, 20);
    EXPECT_EQ(w.player.grenade, &w.grenade);
    EXPECT_EQ(w.grenade.phase, GrenadePhase::Ready);
    EXPECT_EQ(sf::Vector3i(w.grenade.x, w.grenade.y, w.grenade.level), sf::Vector3i(52, 126, 1));
    EXPECT_EQ(w.hostage.state, HostageState::Waiting);
    EXPECT_EQ(w.hostage.health, 20);

    ASSERT_EQ(w.ants.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        // The row given in `starts`: ant 0 at x = 60 up to ant 4 at x = 64, all at y = 103.
        EXPECT_EQ(sf::Vector3i(w.ants[i].x, w.ants[i].y, w.ants[i].level), sf::Vector3i(60 + i, 103, 1));
        EXPECT_EQ(w.ants[i].state, AntState::Moving);
        EXPECT_EQ(w.ants[i].target, &w.player);
        EXPECT_EQ(w.ants[i].scent, &w.scent);
        EXPECT_EQ(w.ants[i].random, &w.random);
        EXPECT_EQ(w.ants[i].roster, &w.roster);
    }
    EXPECT_EQ(w.roster.hero, &w.player);
    EXPECT_EQ(w.roster.hostage, &w.hostage);
    EXPECT_EQ(w.roster.ants, &w.ants);
    EXPECT_EQ(w.roster.antCount(), 5);
    EXPECT_EQ(w.player.roster, &w.roster);
    EXPECT_EQ(w.hostage.city, &w.city);
}

TEST(MissionSetup, FiveMoreAntsPerRescueAtFreeCellsUpTo101AndBackToFive) {
    World& w = world();
    std::srand(2);
    w.setUp(false, 0);
    for (int rescued : {1, 2}) {
        w.setUp(false, rescued);
        // One rescue makes 5 * 2 = 10 ants, two make 5 * 3 = 15.
        const std::size_t wanted = 5u * (rescued + 1);
        ASSERT_EQ(w.ants.size(), wanted);
        ASSERT_EQ(w.starts.size(), wanted);
        EXPECT_EQ(w.roster.antCount(), static_cast<int>(wanted));
        std::set<std::pair<int, int>> cells;
        // The first five have fixed starts, so the range and ground checks begin with the ants
        // added after them.
        for (std::size_t i = 5; i < wanted; ++i) {
            const Ant& ant = w.ants[i];
            EXPECT_GE(ant.x, 10);
            EXPECT_LE(ant.x, 137);
            EXPECT_GE(ant.y, 10);
            EXPECT_LE(ant.y, 137);
            EXPECT_EQ(ant.level, 1);
            EXPECT_NE(w.city.kindAt(ant.x, ant.y, 1), TileKind::Block);
            cells.insert({ant.x, ant.y});
        }
        // A set drops repeats, so two ants in one cell would leave it short: after two rescues it
        // must hold 15 - 5 = 10 cells.
        EXPECT_EQ(cells.size(), wanted - 5) << "each new ant has its own cell";
    }

    // By the rule above 25 rescues would give 5 * 26 = 130 ants; the count stops at 101.
    w.setUp(false, 25);
    EXPECT_EQ(w.ants.size(), 101u);
    EXPECT_EQ(w.roster.antCount(), 101);

    // Going back to no rescues must shrink the list again and leave the first five at their own
    // cells.
    w.setUp(false, 0);
    ASSERT_EQ(w.ants.size(), 5u);
    EXPECT_EQ(w.roster.antCount(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(sf::Vector2i(w.ants[i].x, w.ants[i].y), sf::Vector2i(60 + i, 103));
}

TEST(MissionSetup, HostageIsOfTheOtherSexAndWaitsOnEverySpot) {
    World& w = world();
    w.setUp(true, 0);
    expectShows(w.player, "images/girl.png");
    expectShows(w.hostage, "images/man.png");
    w.setUp(false, 0);
    expectShows(w.player, "images/man.png");
    expectShows(w.hostage, "images/girl.png");
    for (const Ant& ant : w.ants) expectShows(ant, "images/ant2.png");
    expectShows(w.grenade, "images/grenade.png");

    std::set<int> seen;
    std::srand(3);
    // The spot is drawn anew at each set-up, so the loop repeats until each one has turned up. The
    // limit of 400 ends it if a spot never comes, and the size check below then fails.
    for (int attempt = 0; attempt < 400 && seen.size() < hostageSpots.size(); ++attempt) {
        w.setUp(true, 0);
        const sf::Vector3i cell(w.hostage.x, w.hostage.y, w.hostage.level);
        for (std::size_t i = 0; i < hostageSpots.size(); ++i)
            if (hostageSpots[i] == cell) seen.insert(static_cast<int>(i));
    }
    EXPECT_EQ(seen.size(), hostageSpots.size());
}

TEST(MissionSetup, TurnedCameraComesBackToTheFirstView) {
    World& w = world();
    w.setUp(true, 0);
    // Leaves the city and its movers in another view, so that the set-up after it has something to
    // put back.
    w.roster.turnView(w.city, 3);
    w.setUp(true, 0);
    EXPECT_EQ(w.city.currentView, 0);
    // A view change still waiting would turn the city again after the set-up, so the request must
    // be gone as well as the view.
    EXPECT_FALSE(w.city.viewChangeRequested);
    EXPECT_EQ(sf::Vector2i(w.player.x, w.player.y), sf::Vector2i(62, 137));

    // From here a turn to view 3 acts exactly as from a fresh start.
    w.roster.turnView(w.city, 3);
    // On this 148-cell city the turn takes (x, y) to (y, 147 - x): the hero at (62, 137) comes to
    // (137, 147 - 62) = (137, 85).
    EXPECT_EQ(sf::Vector2i(w.player.x, w.player.y), sf::Vector2i(137, 85));
    EXPECT_EQ(w.player.facing, 1);
    EXPECT_EQ(w.city.kindAt(137, 85, 1), TileKind::Empty);
}

// A rescue with the camera turned: the ants added for the next mission start
// on open ground of the city as built, whichever view was shown.
TEST(MissionSetup, NewAntsStartOutsideBlocksAfterARescueInAnyView) {
    World& w = world();
    for (int view = 1; view <= 3; ++view) {
        // Four seeds for each of three views give twelve rescues, since a single draw could land
        // on open ground by luck.
        for (unsigned int seed = 10; seed <= 13; ++seed) {
            std::srand(seed);
            w.setUp(true, 0);  // back to the first five ants
            w.roster.turnView(w.city, view);
            w.setUp(true, 1);
            // kindAt is asked about the city as it now stands, so the checks below mean the city
            // as built only once view 0 is back.
            ASSERT_EQ(w.city.currentView, 0);
            for (std::size_t i = 5; i < w.ants.size(); ++i)
                EXPECT_NE(w.city.kindAt(w.ants[i].x, w.ants[i].y, 1), TileKind::Block)
                    << "view " << view << ", seed " << seed << ", ant at " << w.ants[i].x << "," << w.ants[i].y;
        }
    }
}
