#pragma once

// Routes of a hero through the city, planned over the real moves: a move holds
// its keys and runs the movers' own updates until the hero stands again, so a
// route found here is one a player can key in.

#include <SFML/System/Vector3.hpp>

#include <cstdint>
#include <vector>

#include "actors/Hostage.h"
#include "actors/Player.h"
#include "city/CityMap.h"

// What a standing hero can do, with the keys held for the move (Wait holds
// none for one frame).
enum HeroMove { Walk, TurnLeft, TurnRight, ForwardJump, Jump, Wait, HeroMoveCount };
extern const char* const heroMoveNames[HeroMoveCount];

// Sets the hero's held-key flags as the play input does for the keys of a move.
void holdKeys(Player& hero, int move);
void releaseKeys(Player& hero);

// The whole of a standing hero: cell, facing and whether the one step over
// empty ground has been taken (every other counter is 0 when it stands).
uint64_t standingHeroKey(const Player& hero);
void standHeroAt(Player& hero, uint64_t key);

// A world the planner can rewind to any state it has seen.
class RouteWorld {
public:
    virtual ~RouteWorld() = default;
    virtual uint64_t capture() const = 0;
    virtual void restore(uint64_t state) = 0;
    // Plays a move from the present state: the frames it took, 0 when the
    // hero does not stand again within 100 frames.
    virtual int play(int move) = 0;
    // Whether the present state is the goal (called once for every state the
    // planner settles, cheapest first).
    virtual bool reached() = 0;
    // A guess of the frames still to go; 0 makes the plan the cheapest one.
    virtual int estimate() const { return 0; }
};

struct Route {
    std::vector<int> moves;
    int frames = 0;  // the frames of the moves
    bool found = false;
    int settled = 0;  // states the planner settled
};

// Best first over frames + estimate from the world's present state, with the
// first `moveCount` moves; gives up after `stateLimit` settled states. Leaves
// the world in whatever state it last tried.
Route planRoute(RouteWorld& world, int moveCount, int stateLimit = 1 << 30);

// The hero alone looks for the waiting hostage: the goal is a pose on solid
// ground from which the next standing frame finds it.
class FindingWorld : public RouteWorld {
public:
    FindingWorld(const CityMap& city, Player& hero, const sf::Vector3i& spot) : city(city), hero(hero), spot(spot) {}
    uint64_t capture() const override { return standingHeroKey(hero); }
    void restore(uint64_t state) override { standHeroAt(hero, state); }
    int play(int move) override;
    bool reached() override;

    // When the goal was never reached: the nearest standing pose seen on the
    // hostage's level (0 when none).
    uint64_t closest = 0;

private:
    const CityMap& city;
    Player& hero;
    sf::Vector3i spot;
    int closestDistance = 1 << 30;
};

// The hero leads the hostage that follows it: both run their updates every
// frame, as in play. The goal is the first frame the hostage is out of the
// city (a column or row below 10 or above 138).
class LeadingWorld : public RouteWorld {
public:
    LeadingWorld(const CityMap& city, Player& hero, Hostage& hostage);
    uint64_t capture() const override;
    void restore(uint64_t state) override;
    int play(int move) override;
    bool reached() override { return escaped; }
    int estimate() const override;

    // The fewest steps the hostage needs to get out from a cell where it
    // stands, walking, climbing one level and dropping as it does; -1 when it
    // cannot.
    int stepsOut(int x, int y, int level) const;

private:
    const CityMap& city;
    Player& hero;
    Hostage& hostage;
    bool escaped = false;
    std::vector<int> steps;
};

bool outOfCity(int x, int y);
