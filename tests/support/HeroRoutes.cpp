/*
 * Finds a cheap series of hero moves by playing each one out frame by frame and searching the
 * states they lead to. planRoute drives a RouteWorld: it restores a packed state, plays one move,
 * captures the result and queues it by frames spent plus the world's estimate. FindingWorld heads
 * for a spot, while LeadingWorld updates a hostage along with the hero until the hostage is out of
 * the city. A hero key describes a standing hero only, so a move runs until the hero stands again
 * or the hostage has escaped. The search moves the world itself and leaves it in the state handled
 * last.
 */
#include "support/HeroRoutes.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <queue>
#include <tuple>
#include <unordered_map>

namespace {

constexpr int kSize = 148;
constexpr int kLevels = 9;
// A move still unfinished after this many frames counts as impossible, so a hero who never stands
// again cannot hang the search.
constexpr int kMoveFrameLimit = 100;

// The cheapest way found so far into a state. The start keeps move -1 and is never replaced, as
// any way back to it costs more than 0 frames; that ends the walk back along `from`.
struct Visit {
    int frames = 0;
    uint64_t from = 0;
    signed char move = -1;
};

// A standing hero packs into 21 bits, a hostage in any state into 40 more,
// and one bit above them marks a state the hostage left the city in.
constexpr int kHeroBits = 21;

// The value must be non-negative and fit in `bits`, or it spills into the fields packed before it.
uint64_t pack(uint64_t key, int value, int bits) { return (key << bits) | static_cast<uint64_t>(value); }
// Takes the lowest field off the key, so fields come out in the reverse of the order they were
// packed in.
int unpack(uint64_t& key, int bits) {
    const int value = static_cast<int>(key & ((uint64_t{1} << bits) - 1));
    key >>= bits;
    return value;
}

}  // namespace

const char* const heroMoveNames[HeroMoveCount] = {"walk", "left", "right", "forward jump", "jump", "wait"};

void holdKeys(Player& hero, int move) {
    hero.forwardHeld = move == Walk || move == ForwardJump;
    hero.jumpHeld = move == ForwardJump || move == Jump;
    hero.turnHeld = move == TurnLeft || move == TurnRight;
    hero.turnRight = move == TurnRight ? 1 : 0;
}

void releaseKeys(Player& hero) { hero.forwardHeld = hero.jumpHeld = hero.turnHeld = hero.throwHeld = false; }

// Mixed-radix number with gapStepTaken (0 or 1) lowest. Level 1, y 2, x 3, facing 1, no gap step:
// (1 * 148 + 2) * 148 + 3 = 22203, then * 4 + 1 = 88813, then * 2 = 177626. The largest key, at
// level 8, is 1577087, which fits in 21 bits.
uint64_t standingHeroKey(const Player& hero) {
    return static_cast<uint64_t>((((hero.level * kSize + hero.y) * kSize + hero.x) * 4 + hero.facing) * 2 +
                                 hero.gapStepTaken);
}

void standHeroAt(Player& hero, uint64_t key) {
    int rest = static_cast<int>(key);
    hero.gapStepTaken = rest % 2;
    rest /= 2;
    hero.facing = rest % 4;
    rest /= 4;
    hero.x = rest % kSize;
    rest /= kSize;
    hero.y = rest % kSize;
    hero.level = rest / kSize;
    hero.state = PlayerState::Standing;
    // The key does not hold these, so they are cleared lest the move played before leak into this
    // state.
    hero.fallCount = hero.stunCount = hero.jumping = hero.boosted = 0;
}

// Cells 10 to 138 are inside on both axes; 9 and 139 are out.
bool outOfCity(int x, int y) { return x < 10 || x > 138 || y < 10 || y > 138; }

// Gives up with `found` false once the queue is empty or stateLimit states are settled. A start
// that already reaches the goal gives a found route with no moves.
Route planRoute(RouteWorld& world, int moveCount, int stateLimit) {
    Route route;
    const uint64_t start = world.capture();
    std::unordered_map<uint64_t, Visit> seen;
    seen.reserve(1 << 20);
    using Entry = std::tuple<int, int, uint64_t>;  // frames + estimate, frames, state
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    seen[start] = Visit{};
    open.push({world.estimate(), 0, start});
    while (!open.empty() && route.settled < stateLimit) {
        const auto [guess, frames, state] = open.top();
        open.pop();
        // A cheaper way into a state queues it again without removing the old entry, which is
        // dropped here.
        if (frames != seen[state].frames) continue;
        ++route.settled;
        world.restore(state);
        if (world.reached()) {
            for (uint64_t at = state; at != start; at = seen[at].from) route.moves.push_back(seen[at].move);
            std::reverse(route.moves.begin(), route.moves.end());
            route.frames = frames;
            route.found = true;
            return route;
        }
        for (int move = 0; move < moveCount; ++move) {
            world.restore(state);
            const int taken = world.play(move);
            if (taken == 0) continue;
            const uint64_t next = world.capture();
            const auto known = seen.find(next);
            if (known != seen.end() && known->second.frames <= frames + taken) continue;
            seen[next] = Visit{frames + taken, state, static_cast<signed char>(move)};
            // The estimate reads the world as it stands, so it must be taken before the next
            // restore.
            open.push({frames + taken + world.estimate(), frames + taken, next});
        }
    }
    return route;
}

int FindingWorld::play(int move) {
    holdKeys(hero, move);
    int frames = 0;
    do {
        hero.update();
        ++frames;
    } while (hero.state != PlayerState::Standing && frames < kMoveFrameLimit);
    releaseKeys(hero);
    return hero.state == PlayerState::Standing ? frames : 0;
}

// Also remembers the nearest state on the spot's level, by the larger of the x and y distances,
// for when the spot itself is not reached.
bool FindingWorld::reached() {
    if (hero.level == spot.z && std::abs(hero.x - spot.x) <= 2 && std::abs(hero.y - spot.y) <= 2 &&
        city.kindAt(hero.x, hero.y, hero.level - 1) != TileKind::Empty)
        return true;
    if (hero.level == spot.z) {
        const int distance = std::max(std::abs(hero.x - spot.x), std::abs(hero.y - spot.y));
        if (distance < closestDistance) {
            closestDistance = distance;
            closest = capture();
        }
    }
    return false;
}

LeadingWorld::LeadingWorld(const CityMap& city, Player& hero, Hostage& hostage)
    : city(city), hero(hero), hostage(hostage) {
    // Where the hostage ends after one step from each cell it can stand in,
    // then a search back from the cells out of the city.
    const int levels = kLevels;
    const int cells = levels * kSize * kSize;
    auto index = [](int x, int y, int level) { return (level * kSize + y) * kSize + x; };
    auto standsIn = [&](int x, int y, int level) {
        return level >= 1 && level < levels && city.kindAt(x, y, level) != TileKind::Block &&
               city.kindAt(x, y, level - 1) != TileKind::Empty;
    };
    std::vector<std::vector<int>> comesFrom(cells);
    const int ahead[4][2] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
    for (int level = 1; level < levels; ++level) {
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                if (!standsIn(x, y, level)) continue;
                for (const auto& step : ahead) {
                    const int ax = x + step[0], ay = y + step[1];
                    if (ax < 0 || ay < 0 || ax >= kSize || ay >= kSize) continue;
                    int landing = level;
                    // An open neighbour is entered and fallen through to the first floor below; a
                    // blocked one is climbed if the cell above it is free. Each step is stored
                    // under its landing cell, so the search can run backwards.
                    if (city.kindAt(ax, ay, level) != TileKind::Block) {
                        while (landing > 1 && city.kindAt(ax, ay, landing - 1) == TileKind::Empty) --landing;
                    } else if (level + 1 < levels && city.kindAt(ax, ay, level + 1) != TileKind::Block) {
                        landing = level + 1;
                    } else {
                        continue;
                    }
                    comesFrom[index(ax, ay, landing)].push_back(index(x, y, level));
                }
            }
        }
    }
    // -1 marks a cell with no way out. Starting from all outside cells at once, the first visit to
    // a cell gives its fewest steps.
    steps.assign(cells, -1);
    std::deque<int> frontier;
    for (int level = 1; level < levels; ++level)
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (outOfCity(x, y) && standsIn(x, y, level)) {
                    steps[index(x, y, level)] = 0;
                    frontier.push_back(index(x, y, level));
                }
    while (!frontier.empty()) {
        const int cell = frontier.front();
        frontier.pop_front();
        for (int before : comesFrom[cell]) {
            if (steps[before] >= 0) continue;
            steps[before] = steps[cell] + 1;
            frontier.push_back(before);
        }
    }
}

int LeadingWorld::stepsOut(int x, int y, int level) const {
    if (x < 0 || y < 0 || x >= kSize || y >= kSize || level < 1 || level >= kLevels) return -1;
    return steps[(level * kSize + y) * kSize + x];
}

// The hostage may be in mid-move when the hero stands, so its state and counters belong to the
// key. Counts past 15 and 31 are capped to fit their bits, which merges states that differ only
// beyond them.
uint64_t LeadingWorld::capture() const {
    uint64_t key = escaped ? 1 : 0;
    key = pack(key, hostage.x, 8);
    key = pack(key, hostage.y, 8);
    key = pack(key, hostage.level, 4);
    key = pack(key, hostage.facing, 2);
    key = pack(key, hostage.state, 4);
    key = pack(key, hostage.wantedFacing, 2);
    key = pack(key, hostage.wantsJump, 1);
    key = pack(key, std::min(hostage.fallCount, 15), 4);
    key = pack(key, std::min(hostage.stunCount, 31), 5);
    key = pack(key, hostage.jumpedForward, 1);
    key = pack(key, hostage.boosted, 1);
    return pack(key, static_cast<int>(standingHeroKey(hero)), kHeroBits);
}

// Must unpack in the exact reverse of capture's order, with the same widths.
void LeadingWorld::restore(uint64_t state) {
    standHeroAt(hero, state & ((uint64_t{1} << kHeroBits) - 1));
    state >>= kHeroBits;
    hostage.boosted = unpack(state, 1);
    hostage.jumpedForward = unpack(state, 1);
    hostage.stunCount = unpack(state, 5);
    hostage.fallCount = unpack(state, 4);
    hostage.wantsJump = unpack(state, 1);
    hostage.wantedFacing = unpack(state, 2);
    hostage.state = unpack(state, 4);
    hostage.facing = unpack(state, 2);
    hostage.level = unpack(state, 4);
    hostage.y = unpack(state, 8);
    hostage.x = unpack(state, 8);
    escaped = unpack(state, 1) == 1;
}

int LeadingWorld::play(int move) {
    holdKeys(hero, move);
    int frames = 0;
    do {
        hero.update();
        hostage.update();
        ++frames;
        // Checked every frame, so the cost ends at the frame the hostage leaves, even with the
        // hero in mid-move.
        escaped = outOfCity(hostage.x, hostage.y);
    } while (!escaped && hero.state != PlayerState::Standing && frames < kMoveFrameLimit);
    releaseKeys(hero);
    return escaped || hero.state == PlayerState::Standing ? frames : 0;
}

// Five steps out give 3 * 2 * 5 = 30 frames. A hostage with no way out by plain steps gets 100000,
// so its state is tried after the others rather than discarded.
int LeadingWorld::estimate() const {
    if (escaped) return 0;
    // A hostage in the air is counted from where it lands.
    int level = hostage.level;
    while (level > 1 && city.kindAt(hostage.x, hostage.y, level - 1) == TileKind::Empty) --level;
    const int out = stepsOut(hostage.x, hostage.y, level);
    // Two frames a step at best; a weight above 1 trades the cheapest route
    // for a much quicker search.
    return out < 0 ? 100000 : 3 * 2 * out;
}
