#include "city/HeroRoute.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/WrapAround.h"
#include "city/CityMap.h"

namespace {

// The cell ahead for each facing: 0 up the rows, 1 down the columns, 2 down
// the rows, 3 up the columns (as the movers step).
constexpr int kAhead[4][2] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};

// The city's inner square: a hostage beyond it is out.
constexpr int kInnerLow = 10, kInnerHigh = 138;
// How near (along both axes) the hero comes to a hostage it finds or rejoins.
constexpr int kNear = 2;

// The eight cells around a cell, by number.
constexpr int kAround[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
int aroundIndex(int dx, int dy) {
    for (int i = 0; i < 8; ++i)
        if (kAround[i][0] == dx && kAround[i][1] == dy) return i;
    return -1;
}

// The shorter way from a to b round the wrapping grid.
int wrappedDifference(int a, int b, int size) {
    const int d = wrapAround(b - a, size);
    return d > size / 2 ? d - size : d;
}

int clampOne(int value) { return std::max(-1, std::min(1, value)); }

}  // namespace

HeroRouteSearch::HeroRouteSearch(const CityMap& city)
    : city(city),
      width(static_cast<int>(city.width)),
      height(static_cast<int>(city.height)),
      levels(static_cast<int>(city.levels)) {
    cameFrom.assign(static_cast<std::size_t>(width) * height * levels * kBeside, -1);
    frontier.reserve(1 << 16);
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

int HeroRouteSearch::hostageStepLevel(int x, int y, int level) const {
    if (city.kindAt(x, y, level) != TileKind::Block) return landing(x, y, level).z;
    // A block ahead: the hostage jumps onto it, when nothing is over it.
    return level + 1 < levels && city.kindAt(x, y, level + 1) != TileKind::Block ? level + 1 : -1;
}

bool HeroRouteSearch::outOfCity(int x, int y) {
    return x < kInnerLow || x > kInnerHigh || y < kInnerLow || y > kInnerHigh;
}

bool HeroRouteSearch::reached(int x, int y, int level, const RouteTarget& target) {
    const bool near = std::abs(x - target.cell.x) <= kNear && std::abs(y - target.cell.y) <= kNear;
    if (target.kind == RouteTarget::Rejoin) return near;
    return target.kind == RouteTarget::Hostage && near && level == target.cell.z;
}

std::vector<RouteCell> HeroRouteSearch::find(const sf::Vector3i& from, const RouteTarget& target) {
    std::vector<RouteCell> route;
    if (from.x < 0 || from.x >= width || from.y < 0 || from.y >= height || !standsIn(from.x, from.y, from.z))
        return route;
    const bool leading = target.kind == RouteTarget::Out;
    // Where the hostage led out stands beside the hero, as the search keeps it.
    auto besideOf = [](int dx, int dy, int levels) { return aroundIndex(dx, dy) * 3 + levels + 1; };
    int startBeside = kAlone;
    if (leading) {
        if (outOfCity(target.cell.x, target.cell.y)) return route;
        int dx = clampOne(wrappedDifference(from.x, target.cell.x, width));
        const int dy = clampOne(wrappedDifference(from.y, target.cell.y, height));
        if (dx == 0 && dy == 0) dx = 1;  // in the hero's own cell for a moment
        startBeside = besideOf(dx, dy, clampOne(target.cell.z - from.z));
    } else if (reached(from.x, from.y, from.z, target)) {
        return route;
    }
    // A waiting hostage stands in the hero's way.
    const int hostageCell = target.kind == RouteTarget::Hostage && target.cell.x >= 0 && target.cell.x < width &&
                                    target.cell.y >= 0 && target.cell.y < height && target.cell.z >= 0 &&
                                    target.cell.z < levels
                                ? index(target.cell.x, target.cell.y, target.cell.z)
                                : -1;

    frontier.clear();
    const int start = node(index(from.x, from.y, from.z), startBeside);
    cameFrom[start] = start;
    frontier.push_back(start);
    int goal = -1;
    for (std::size_t next = 0; next < frontier.size() && goal < 0; ++next) {
        const int here = frontier[next];
        const int cell = here / kBeside, beside = here % kBeside;
        const int x = cell % width, y = cell / width % height, level = cell / (width * height);
        const int* hostageAt = kAround[beside / 3];
        const int hostageLevel = level + beside % 3 - 1;
        // On in the way it came first: of the shortest routes, one that turns less.
        int came = 0;
        if (here != start) {
            const int before = cameFrom[here] / kBeside;
            const int dx = wrappedDifference(before % width, x, width), dy = wrappedDifference(before / width % height, y, height);
            for (int way = 0; way < 4; ++way)
                if (kAhead[way][0] == clampOne(dx) && kAhead[way][1] == clampOne(dy)) came = way;
        }
        for (int turn = 0; turn < 4 && goal < 0; ++turn) {
            const int go = (came + turn) % 4;
            const int* step = kAhead[go];
            if (leading && step[0] == hostageAt[0] && step[1] == hostageAt[1]) continue;  // the hostage is there
            // The hero's step: onto the next level up, along, or down (over a one-cell gap too, alone).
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
                const int endCell = index(end.x, end.y, end.z);
                if (endCell == hostageCell) continue;
                int endBeside = kAlone;
                bool out = false;
                if (leading) {
                    // The hostage's answer: a step along the longer axis towards
                    // the hero once it is two cells away (truncated distance).
                    int ox = hostageAt[0], oy = hostageAt[1], oLevel = hostageLevel;
                    const int rx = step[0] - ox, ry = step[1] - oy;
                    if (static_cast<int>(std::sqrt(static_cast<double>(rx * rx + ry * ry))) >= 2) {
                        const int mx = std::abs(rx) < std::abs(ry) ? 0 : clampOne(rx);
                        const int my = std::abs(rx) < std::abs(ry) ? clampOne(ry) : 0;
                        oLevel = hostageStepLevel(wrapAround(x + ox + mx, width), wrapAround(y + oy + my, height),
                                                  hostageLevel);
                        if (oLevel < 1) continue;
                        ox += mx;
                        oy += my;
                    }
                    const int nx = ox - step[0], ny = oy - step[1];
                    if (std::abs(nx) > 1 || std::abs(ny) > 1 || (nx == 0 && ny == 0) ||
                        std::abs(oLevel - end.z) > 1)
                        continue;
                    endBeside = besideOf(nx, ny, oLevel - end.z);
                    out = outOfCity(wrapAround(end.x + nx, width), wrapAround(end.y + ny, height));
                }
                const int to = node(endCell, endBeside);
                if (cameFrom[to] >= 0) continue;
                cameFrom[to] = here;
                frontier.push_back(to);
                if (leading ? out : reached(end.x, end.y, end.z, target)) {
                    goal = to;
                    break;
                }
            }
        }
    }
    if (goal >= 0) {
        for (int at = goal; at != start; at = cameFrom[at]) {
            const int cell = at / kBeside;
            const int before = cameFrom[at] / kBeside / (width * height);
            route.push_back({cell % width, cell / width % height, cell / (width * height),
                             cell / (width * height) > before});
        }
        std::reverse(route.begin(), route.end());
    }
    for (int at : frontier) cameFrom[at] = -1;
    return route;
}
