// In the game's own city, from where every mission starts, the guide's route
// to each hostage spot is one the real hero walks cell by cell, finding the
// hostage at its end; the way out leads through the gate.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "actors/Ant.h"
#include "actors/Grenade.h"
#include "actors/Hostage.h"
#include "actors/MoverRoster.h"
#include "actors/Player.h"
#include "base/WrapAround.h"
#include "city/CityMap.h"
#include "city/HeroRoute.h"
#include "game/MissionSetup.h"
#include "support/TestSupport.h"

namespace {

int facingTowards(const Entity& from, const RouteCell& to) {
    auto difference = [](int a, int b) {
        const int d = wrapAround(b - a, 148);
        return d > 74 ? d - 148 : d;
    };
    const int dx = difference(from.x, to.x), dy = difference(from.y, to.y);
    if (std::abs(dx) >= std::abs(dy)) return dx > 0 ? 3 : 1;
    return dy > 0 ? 2 : 0;
}

TEST(HeroRouteSpots, TheRealHeroWalksTheRouteToEveryHostageSpot) {
    CityMap city(148, 148, testAssets());
    MoverRoster roster;
    Player hero(testAssets());
    Hostage hostage(testAssets());
    Grenade grenade(testAssets());
    std::vector<Ant> noAnts;
    for (Entity* mover : std::initializer_list<Entity*>{&hero, &hostage, &grenade}) {
        mover->city = &city;
        mover->roster = &roster;
    }
    hero.grenade = &grenade;
    grenade.phase = GrenadePhase::Ready;
    roster.hero = &hero;
    roster.hostage = &hostage;
    roster.ants = &noAnts;
    HeroRouteSearch search(city);
    for (std::size_t i = 0; i < hostageSpots.size(); ++i) {
        const sf::Vector3i spot = hostageSpots[i];
        SCOPED_TRACE(testing::Message() << "spot " << i << " (" << spot.x << ", " << spot.y << ", " << spot.z << ")");
        hero.x = 62, hero.y = 137, hero.level = 1, hero.facing = 0;
        hero.state = PlayerState::Standing;
        hostage.x = spot.x, hostage.y = spot.y, hostage.level = spot.z;
        hostage.state = HostageState::Waiting;
        const std::vector<RouteCell> route = search.find({62, 137, 1}, {RouteTarget::Hostage, spot});
        ASSERT_FALSE(route.empty());
        // As a player reading the marks keys it in: face the next cell, hold
        // FORWARD (and JUMP at a jump mark) until over it, let go, land.
        for (const RouteCell& next : route) {
            ASSERT_EQ(hostage.state, HostageState::Waiting) << "found before the route's end";
            hero.facing = facingTowards(hero, next);
            hero.forwardHeld = true;
            hero.jumpHeld = next.jump;
            int frames = 0;
            do {
                hero.update();
                if (hero.x == next.x && hero.y == next.y) hero.forwardHeld = hero.jumpHeld = false;
            } while ((hero.state != PlayerState::Standing || hero.forwardHeld ||
                      city.kindAt(hero.x, hero.y, hero.level - 1) == TileKind::Empty) &&
                     ++frames < 100);
            ASSERT_EQ(sf::Vector3i(hero.x, hero.y, hero.level), sf::Vector3i(next.x, next.y, next.level))
                << "a " << (next.jump ? "jump" : "walk") << " that the hero does not make";
        }
        hero.update();
        EXPECT_EQ(hostage.state, HostageState::Following);
    }
    // And out: from inside the gate with the hostage just behind, through the
    // gate until the hostage following one cell behind is beyond the inner square.
    const std::vector<RouteCell> out = search.find({62, 130, 1}, {RouteTarget::Out, {62, 129, 1}});
    ASSERT_EQ(out.size(), 10u);
    EXPECT_EQ(sf::Vector3i(out.back().x, out.back().y, out.back().level), sf::Vector3i(62, 140, 1));
}

}  // namespace
