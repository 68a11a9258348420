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
        // Within two cells (along both axes) of the waiting hostage in
        // `cell`, on its level: where the hero finds it.
        Hostage,
        // The hostage that follows, now in `cell`, led out of the city's
        // inner square.
        Out,
        // Within two cells (along both axes, any level) of a hostage in
        // `cell` that follows but was left behind: near enough for it to come on.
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
// hostage are the only obstacles (ants move on). A breadth-first search over
// cells x levels; the search's buffers are kept for the next one.
//
// Leading a hostage out, the search also moves the hostage as it follows:
// when the hero is two cells away or more it steps towards the hero along the
// longer axis between them, climbing a block or dropping down, never over a
// gap. Then a node is the hero's cell with where the hostage stands beside
// it (one of the eight cells around, its level within one of the hero's), and
// a route only takes steps the hostage can follow.
class HeroRouteSearch {
public:
    explicit HeroRouteSearch(const CityMap& city);

    // The cells from `from` (the hero's cell) up to the first that reaches
    // the target; empty when it is reached already or cannot be.
    std::vector<RouteCell> find(const sf::Vector3i& from, const RouteTarget& target);
    // Whether the hero can stand in the cell: no block in it, solid below.
    bool standsIn(int x, int y, int level) const;
    // The cell a mover in the air at (x, y, level) lands in.
    sf::Vector3i landing(int x, int y, int level) const;
    // Whether a hero standing in the cell has found the waiting hostage, or
    // come near the one left behind (not for Out, whose end is the hostage's).
    static bool reached(int x, int y, int level, const RouteTarget& target);
    // Whether a hostage in the cell is out of the city's inner square.
    static bool outOfCity(int x, int y);

private:
    int index(int x, int y, int level) const { return (level * height + y) * width + x; }
    // A node: a cell and the hostage beside it (kAlone when it does not come along).
    static constexpr int kBeside = 8 * 3, kAlone = 0;
    int node(int cell, int beside) const { return cell * kBeside + beside; }
    // The level a hostage stepping from `level` into the cell ends on; -1 when it cannot.
    int hostageStepLevel(int x, int y, int level) const;

    const CityMap& city;
    int width, height, levels;
    std::vector<int32_t> cameFrom;  // by node: -1 not seen; the node before
    std::vector<int32_t> frontier;
};
