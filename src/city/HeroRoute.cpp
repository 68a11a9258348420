#include "city/HeroRoute.h"

#include <algorithm>
#include <cstdlib>

#include "base/WrapAround.h"
#include "city/CityMap.h"

namespace {

// The cell ahead for each facing: 0 up the rows, 1 down the columns, 2 down
// the rows, 3 up the columns (as the movers step).
constexpr int kAhead[4][2] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};

// The city's inner square, and how far beyond it the hero leads a hostage
// that follows it within a cell.
constexpr int kInnerLow = 10, kInnerHigh = 138, kLeadBeyond = 2;
// Near enough to a hostage that follows for it to come on again.
constexpr int kRejoinReach = 2;

}  // namespace

HeroRouteSearch::HeroRouteSearch(const CityMap& city)
    : city(city),
      width(static_cast<int>(city.width)),
      height(static_cast<int>(city.height)),
      levels(static_cast<int>(city.levels)) {
    cameFrom.assign(static_cast<std::size_t>(width) * height * levels * kNodesPerCell, -1);
    frontier.reserve(cameFrom.size());
}

bool HeroRouteSearch::standsIn(int x, int y, int level) const {
    return level >= 1 && level < levels && city.kindAt(x, y, level) != TileKind::Block &&
           city.kindAt(x, y, level - 1) != TileKind::Empty;
}

sf::Vector3i HeroRouteSearch::landing(int x, int y, int level) const {
    level = std::min(std::max(level, 1), levels - 1);
    while (level > 1 && city.kindAt(x, y, level - 1) == TileKind::Empty) --level;
    return {x, y, level};
}

bool HeroRouteSearch::reached(int x, int y, int level, const RouteTarget& target) {
    if (target.kind == RouteTarget::Rejoin)
        return std::max(std::abs(x - target.cell.x), std::abs(y - target.cell.y)) <= kRejoinReach;
    if (target.kind == RouteTarget::Out)
        return x < kInnerLow - kLeadBeyond || x > kInnerHigh + kLeadBeyond || y < kInnerLow - kLeadBeyond ||
               y > kInnerHigh + kLeadBeyond;
    return level == target.cell.z && std::abs(x - target.cell.x) <= 2 && std::abs(y - target.cell.y) <= 2;
}

std::vector<RouteCell> HeroRouteSearch::find(const sf::Vector3i& from, const RouteTarget& target) {
    std::vector<RouteCell> route;
    if (from.x < 0 || from.x >= width || from.y < 0 || from.y >= height || !standsIn(from.x, from.y, from.z))
        return route;
    if (reached(from.x, from.y, from.z, target)) return route;
    // A hostage that follows cannot cross gaps, and it steps towards the hero
    // along the longer of the two axes between them: after the hero turns a
    // corner it walks a lane beside the hero's, offset against the way the
    // hero came. A route it is led along has no gap, and keeps the hostage's
    // lane open on the hero's level at every step; its nodes hold the way the
    // hero goes and the side of the hostage's lane.
    const bool leading = target.kind == RouteTarget::Out;

    frontier.clear();
    const int start = node(index(from.x, from.y, from.z), kAnyWay, kInLine);
    cameFrom[start] = start;
    frontier.push_back(start);
    int goal = -1;
    // A waiting hostage stands in the hero's way.
    const int hostageCell = target.kind == RouteTarget::Hostage && target.cell.x >= 0 && target.cell.x < width &&
                                    target.cell.y >= 0 && target.cell.y < height && target.cell.z >= 0 &&
                                    target.cell.z < levels
                                ? index(target.cell.x, target.cell.y, target.cell.z)
                                : -1;
    for (std::size_t next = 0; next < frontier.size() && goal < 0; ++next) {
        const int from = frontier[next];
        const int cell = from / kNodesPerCell, way = from / kSides % kWays, side = from % kSides;
        const int x = cell % width, y = cell / width % height, level = cell / (width * height);
        for (int go = 0; go < 4 && goal < 0; ++go) {
            const int* step = kAhead[go];
            // Where the hostage walks after this step: in line, or in the lane beside.
            int lane = kInLine;
            if (leading && way != kAnyWay) {
                if (go == (way + 2) % 4) continue;  // never back into the hostage
                if (go == way) lane = side;
                else lane = kAhead[(go + 1) % 4][0] == -kAhead[way][0] && kAhead[(go + 1) % 4][1] == -kAhead[way][1]
                                ? kLeftLane
                                : kRightLane;
            }
            // The hero's step: onto the next level up, along, or down (over a one-cell gap too).
            sf::Vector3i ends[2];
            int endCount = 0;
            const int ax = wrapAround(x + step[0], width), ay = wrapAround(y + step[1], height);
            if (city.kindAt(ax, ay, level) == TileKind::Block) {
                if (level + 1 < levels && city.kindAt(ax, ay, level + 1) != TileKind::Block)
                    ends[endCount++] = {ax, ay, level + 1};
            } else {
                ends[endCount++] = landing(ax, ay, level);
                if (!leading && city.kindAt(ax, ay, level - 1) == TileKind::Empty) {
                    const int bx = wrapAround(ax + step[0], width), by = wrapAround(ay + step[1], height);
                    if (city.kindAt(bx, by, level) != TileKind::Block) ends[endCount++] = landing(bx, by, level);
                }
            }
            for (int e = 0; e < endCount; ++e) {
                const sf::Vector3i& end = ends[e];
                if (lane != kInLine) {
                    // The hostage steps into the lane beside the hero's cell as it leaves it,
                    // and must end on the level the hero ends on.
                    const int* aside = kAhead[(go + (lane == kLeftLane ? 1 : 3)) % 4];
                    const int lx = wrapAround(x + aside[0], width), ly = wrapAround(y + aside[1], height);
                    if (hostageStepLevel(lx, ly, level) != end.z) continue;
                }
                const int endCell = index(end.x, end.y, end.z);
                const int to = node(endCell, leading ? go : kAnyWay, lane);
                if (cameFrom[to] >= 0 || endCell == hostageCell) continue;
                cameFrom[to] = from;
                frontier.push_back(to);
                if (reached(end.x, end.y, end.z, target)) {
                    goal = to;
                    break;
                }
            }
        }
    }
    if (goal >= 0) {
        for (int at = goal; at != start; at = cameFrom[at]) {
            const int cell = at / kNodesPerCell;
            const int before = cameFrom[at] / kNodesPerCell / (width * height);
            route.push_back({cell % width, cell / width % height, cell / (width * height),
                             cell / (width * height) > before});
        }
        std::reverse(route.begin(), route.end());
    }
    for (int at : frontier) cameFrom[at] = -1;
    return route;
}

int HeroRouteSearch::hostageStepLevel(int x, int y, int level) const {
    if (city.kindAt(x, y, level) != TileKind::Block) return landing(x, y, level).z;
    // A block ahead: the hostage jumps onto it, when nothing is over it.
    return level + 1 < levels && city.kindAt(x, y, level + 1) != TileKind::Block ? level + 1 : -1;
}
