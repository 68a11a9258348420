#pragma once

#include <SFML/System/Vector3.hpp>

#include <cstdint>
#include <vector>

class CityMap;

// One cell of a route where the hero will stand, and how it gets there from
// the cell before: a walk (a step on the level, a step down or a drop, or a
// step over a one-cell gap) or a jump up one block.
struct RouteCell {
    int x = 0, y = 0, level = 0;
    bool jump = false;
};

// Where a route leads.
struct RouteTarget {
    enum Kind : int {
        // Within two cells (along both axes) of `cell`, on its level: where
        // the hero finds a waiting hostage.
        Hostage,
        // Two cells beyond the city's inner square, with moves the hostage
        // can follow (no step over a gap, corners it can cut): the hostage
        // that follows comes out.
        Out,
        // Within two cells (along both axes, any level) of a hostage that
        // follows but was left behind: near enough for it to come on again.
        Rejoin,
    };
    Kind kind = Hostage;
    sf::Vector3i cell;
    bool operator==(const RouteTarget& other) const { return kind == other.kind && cell == other.cell; }
    bool operator!=(const RouteTarget& other) const { return !(*this == other); }
};

// The shortest routes the hero can really take through a city, by the moves
// it makes from standing: walking on a level, stepping or dropping down,
// crossing a one-cell gap with the walk held, and jumping up one block onto a
// block ahead; the ground wraps round beyond the city's edges. Blocks and the
// waiting hostage are the only obstacles (ants move on). A breadth-first search over cells x levels; the search's
// buffers are kept for the next one.
class HeroRouteSearch {
public:
    explicit HeroRouteSearch(const CityMap& city);

    // The cells after `from` up to the first that reaches the target; empty
    // when the hero is there already or cannot get there.
    std::vector<RouteCell> find(const sf::Vector3i& from, const RouteTarget& target);
    // Whether the hero can stand in the cell: no block in it, solid below.
    bool standsIn(int x, int y, int level) const;
    // The cell a hero in the air at (x, y, level) lands in.
    sf::Vector3i landing(int x, int y, int level) const;
    // Whether a hero standing in the cell has reached the target.
    static bool reached(int x, int y, int level, const RouteTarget& target);

private:
    int index(int x, int y, int level) const { return (level * height + y) * width + x; }
    // A search's node: a cell, the way the hero entered it (kAnyWay where
    // that does not matter) and where a hostage led behind walks.
    static constexpr int kWays = 5, kAnyWay = 4;
    static constexpr int kSides = 3, kInLine = 0, kLeftLane = 1, kRightLane = 2;
    static constexpr int kNodesPerCell = kWays * kSides;
    static int node(int cell, int way, int side) { return (cell * kWays + way) * kSides + side; }
    // The level a hostage stepping from `level` into the cell ends on; -1 when it cannot.
    int hostageStepLevel(int x, int y, int level) const;

    const CityMap& city;
    int width, height, levels;
    std::vector<int32_t> cameFrom;  // by node: -1 not seen; the node before
    std::vector<int32_t> frontier;
};
