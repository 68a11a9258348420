// The guide's route search: the cells it gives are the cells the real hero
// stands in when a player keys the route in, move by move, and it finds the
// short ways (climbs, gaps, the wrap round the grid) and no impossible ones.
// (tests/game/HeroRouteSpotsTest.cpp walks the routes to the game's hostage spots.)
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "ActorWorld.h"
#include "base/WrapAround.h"
#include "city/HeroRoute.h"

namespace {

class HeroRouteTest : public ActorTest {
protected:
    // The facing that steps towards the cell, round the wrapping grid.
    static int facingTowards(const Entity& from, const RouteCell& to) {
        auto difference = [](int a, int b) {
            const int d = wrapAround(b - a, 148);
            return d > 74 ? d - 148 : d;
        };
        const int dx = difference(from.x, to.x), dy = difference(from.y, to.y);
        if (std::abs(dx) >= std::abs(dy)) return dx > 0 ? 3 : 1;
        return dy > 0 ? 2 : 0;
    }

    // Keys a route in as a player reading its marks does: face the next
    // cell, hold FORWARD (and JUMP for a jump mark) until the hero is over
    // it, let go and wait until the hero stands. False (with the hero where
    // it got to) when the hero does not stand in a route cell after its move.
    bool playRoute(const std::vector<RouteCell>& route) {
        for (const RouteCell& next : route) {
            hero.facing = facingTowards(hero, next);  // turning is a move of its own, tested elsewhere
            hero.forwardHeld = true;
            hero.jumpHeld = next.jump;
            int frames = 0;
            do {
                frame();
                if (hero.x == next.x && hero.y == next.y) hero.forwardHeld = hero.jumpHeld = false;
            } while ((hero.state != PlayerState::Standing || hero.forwardHeld ||
                      city->kindAt(hero.x, hero.y, hero.level - 1) == TileKind::Empty) &&
                     ++frames < 100);
            hero.forwardHeld = hero.jumpHeld = false;
            if (sf::Vector3i(hero.x, hero.y, hero.level) != sf::Vector3i(next.x, next.y, next.level)) return false;
        }
        return true;
    }
};

TEST_F(HeroRouteTest, FindsTheShortestRouteByTheHerosOwnMoves) {
    struct Case {
        const char* what;
        sf::Vector3i from, hostage;
        int cells;     // -1: no route
        int jumps;
        sf::Vector3i last;  // x -1: any of the shortest
    };
    const Case cases[] = {
        {"on a level", {10, 12, 1}, {20, 12, 1}, 8, 0, {18, 12, 1}},
        {"up a block: a walk, a jump, a walk", {50, Course::ClimbRow, 1}, {55, Course::ClimbRow, 2}, 3, 1,
         {53, Course::ClimbRow, 2}},
        {"never into the hostage's own cell", {19, Course::StepRow, 1}, {21, Course::StepRow, 2}, -1, 0, {}},
        {"over a one-cell gap, on its level", {22, Course::GapRow, 2}, {26, Course::GapRow, 2}, 1, 0,
         {24, Course::GapRow, 2}},
        {"down off a ledge", {26, Course::GapRow, 2}, {29, Course::GapRow + 2, 1}, 1, 0, {27, Course::GapRow, 1}},
        {"round the grid's edge", {2, 140, 1}, {145, 140, 1}, 3, 0, {147, 140, 1}},
        {"round a wall two blocks high, never through it", {20, Course::WallRow, 1}, {24, Course::WallRow, 1}, 3,
         0, {-1, 0, 0}},
        {"a wall two blocks high: no step, no way up", {19, Course::WallRow, 1}, {21, Course::WallRow, 3}, -1, 0,
         {}},
    };
    HeroRouteSearch search(*city);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetMovers();
        place(hero, c.from.x, c.from.y, c.from.z);
        hero.state = PlayerState::Standing;
        place(hostage, c.hostage.x, c.hostage.y, c.hostage.z);
        hostage.state = HostageState::Waiting;
        const std::vector<RouteCell> route = search.find(c.from, {RouteTarget::Hostage, c.hostage});
        if (c.cells < 0) {
            EXPECT_TRUE(route.empty());
            continue;
        }
        ASSERT_EQ(static_cast<int>(route.size()), c.cells);
        EXPECT_EQ(std::count_if(route.begin(), route.end(), [](const RouteCell& cell) { return cell.jump; }), c.jumps);
        if (c.last.x >= 0) EXPECT_EQ(sf::Vector3i(route.back().x, route.back().y, route.back().level), c.last);
        for (const RouteCell& cell : route) EXPECT_TRUE(search.standsIn(cell.x, cell.y, cell.level));
        EXPECT_TRUE(playRoute(route)) << "the hero stood at (" << hero.x << ", " << hero.y << ", " << hero.level
                                      << ")";
        frame();
        EXPECT_NE(hostage.state, HostageState::Waiting) << "the route's end finds the hostage";
    }
}

}  // namespace
