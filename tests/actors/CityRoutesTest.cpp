#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <queue>
#include <sstream>
#include <vector>

#include "ActorWorld.h"
#include "app/MissionSetup.h"
#include "support/TestSupport.h"

namespace {

constexpr int kSize = 148;
constexpr int kLevels = 9;

// What the hero can do from a standing start, with the keys held for the move.
enum Move { Walk, TurnLeft, TurnRight, ForwardJump, Jump, MoveCount };
const char* const moveNames[MoveCount] = {"walk", "left", "right", "forward jump", "jump"};

void holdKeys(Player& hero, int move) {
    hero.forwardHeld = move == Walk || move == ForwardJump;
    hero.jumpHeld = move == ForwardJump || move == Jump;
    hero.turnHeld = move == TurnLeft || move == TurnRight;
    hero.turnRight = move == TurnRight ? 1 : 0;
}

// Holds the keys of the move and runs the hero's real update until it stands
// again. Returns the frames taken, or 0 if it never settles.
int playMove(Player& hero, int move) {
    holdKeys(hero, move);
    int frames = 0;
    do {
        hero.update();
        ++frames;
    } while (hero.state != PlayerState::Standing && frames < 100);
    hero.forwardHeld = hero.jumpHeld = hero.turnHeld = false;
    return hero.state == PlayerState::Standing ? frames : 0;
}

// The whole of a standing hero: cell, facing and whether the one step over
// empty ground has been taken (every other counter is 0 when it stands).
int poseKey(const Player& hero) {
    return (((hero.level * kSize + hero.y) * kSize + hero.x) * 4 + hero.facing) * 2 + hero.gapStepTaken;
}

void standAt(Player& hero, int key) {
    hero.gapStepTaken = key % 2;
    key /= 2;
    hero.facing = key % 4;
    key /= 4;
    hero.x = key % kSize;
    key /= kSize;
    hero.y = key % kSize;
    hero.level = key / kSize;
    hero.state = PlayerState::Standing;
    hero.fallCount = hero.stunCount = hero.jumping = hero.boosted = 0;
}

// The game's opening: the hero enters in the gate rising, with no key held.
int startMission(Player& hero) {
    hero.x = 62;
    hero.y = 137;
    hero.level = 1;
    hero.facing = 0;
    hero.state = PlayerState::Rising;
    hero.forwardHeld = hero.jumpHeld = hero.turnHeld = hero.throwHeld = false;
    int frames = 0;
    while (hero.state != PlayerState::Standing && frames < 100) {
        hero.update();
        ++frames;
    }
    return frames;
}

bool findsHostageFrom(const CityMap& city, const Player& hero, const sf::Vector3i& spot) {
    return hero.level == spot.z && std::abs(hero.x - spot.x) <= 2 && std::abs(hero.y - spot.y) <= 2 &&
           city.kindAt(hero.x, hero.y, hero.level - 1) != TileKind::Empty;
}

struct Route {
    std::vector<int> moves;
    int frames = 0;   // from the mission start to the frame the hostage is found
    int closest = 0;  // when unreachable: the nearest standing cell on the spot's level, as a pose key
    bool found = false;
};

// Cheapest route in frames (Dijkstra over standing poses, the moves simulated with the real update).
Route planRoute(const CityMap& city, Player& hero, const sf::Vector3i& spot) {
    Route route;
    const int openingFrames = startMission(hero);
    const int start = poseKey(hero);
    const int keys = kLevels * kSize * kSize * 4 * 2;
    std::vector<int> cost(keys, -1), cameFrom(keys, -1);
    std::vector<signed char> byMove(keys, -1);
    using Entry = std::pair<int, int>;  // frames, pose
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    cost[start] = 0;
    open.push({0, start});
    int closestDistance = 1 << 30;
    while (!open.empty()) {
        const auto [frames, key] = open.top();
        open.pop();
        if (frames != cost[key]) continue;
        standAt(hero, key);
        if (findsHostageFrom(city, hero, spot)) {
            for (int at = key; at != start; at = cameFrom[at]) route.moves.push_back(byMove[at]);
            std::reverse(route.moves.begin(), route.moves.end());
            route.frames = openingFrames + frames + 1;  // and the frame that finds the hostage
            route.found = true;
            return route;
        }
        if (hero.level == spot.z) {
            const int distance = std::max(std::abs(hero.x - spot.x), std::abs(hero.y - spot.y));
            if (distance < closestDistance) {
                closestDistance = distance;
                route.closest = key;
            }
        }
        for (int move = 0; move < MoveCount; ++move) {
            standAt(hero, key);
            const int taken = playMove(hero, move);
            if (taken == 0) continue;
            const int next = poseKey(hero);
            if (cost[next] >= 0 && cost[next] <= frames + taken) continue;
            cost[next] = frames + taken;
            cameFrom[next] = key;
            byMove[next] = static_cast<signed char>(move);
            open.push({frames + taken, next});
        }
    }
    return route;
}

std::string describePose(int key) {
    Player probe;
    standAt(probe, key);
    std::ostringstream text;
    text << "(" << probe.x << ", " << probe.y << ", " << probe.level << ")";
    return text.str();
}

TEST(PlayableCity, HeroReachesEveryHostageSpotAndFindsTheHostage) {
    CityMap city(kSize, kSize);
    Hud hud(gameFont());
    Player hero;
    Hostage hostage;
    Grenade grenade;
    std::vector<Ant> noAnts;
    for (Entity* mover : std::initializer_list<Entity*>{&hero, &hostage, &grenade}) {
        mover->city = &city;
        mover->prepareSprite();
    }
    hero.hud = &hud;
    hero.grenade = &grenade;
    grenade.phase = GrenadePhase::Ready;
    city.hero = &hero;
    city.hostage = &hostage;
    city.ants = &noAnts;
    city.antCount = 0;
    moverRoster.hero = &hero;
    moverRoster.hostage = &hostage;
    moverRoster.ants = &noAnts;
    moverRoster.antCount = 0;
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

        const Route route = planRoute(city, hero, spot);
        if (!route.found) {
            unreachable << "\n  spot " << i << " (" << spot.x << ", " << spot.y << ", " << spot.z << "): ";
            if (route.closest != 0)
                unreachable << "nearest standing cell on its level " << describePose(route.closest);
            else
                unreachable << "the hero never stands on level " << spot.z;
            continue;
        }

        // The route again from a fresh start, frame by frame as the game runs it.
        hostage.state = HostageState::Waiting;
        int frames = startMission(hero);
        for (int move : route.moves) {
            holdKeys(hero, move);
            do {
                hero.update();
                grenade.update();
                hostage.update();
                ++frames;
            } while (hero.state != PlayerState::Standing && frames < 100000);
            hero.forwardHeld = hero.jumpHeld = hero.turnHeld = false;
            ASSERT_EQ(hostage.state, HostageState::Waiting) << "found before the route's end";
        }
        hero.update();
        ++frames;
        EXPECT_EQ(hostage.state, HostageState::Following);
        EXPECT_EQ(frames, route.frames);
        std::printf("spot %2zu (%3d, %3d, %d): %4d frames, %3zu moves\n", i, spot.x, spot.y, spot.z, route.frames,
                    route.moves.size());
    }
    EXPECT_TRUE(unreachable.str().empty()) << "unreachable hostage spots:" << unreachable.str();
}

}  // namespace
