#include "game/PlayGuide.h"

#include <cstdlib>

#include "actors/CellMath.h"
#include "actors/Hostage.h"
#include "actors/Player.h"
#include "base/WrapAround.h"
#include "city/CityMap.h"

namespace {

// The gate in the south wall of the city as built: its middle cell, and the
// way out through it (facing 2, down the rows).
constexpr int kGateX = 62, kGateY = 137, kGateOutward = 2;
// A hero this near the gate's middle stands in it: the way out is what counts.
constexpr int kInGate = 7;
// How many frames the hero waits for a hostage that does not come on.
constexpr int kLongestWait = 20;
// A hostage that follows this far behind is led back to (it stops beyond 7).
constexpr int kLeftBehind = 5;
// The way each facing points on the screen.
const char* const kScreenWays[4] = {"UP RIGHT", "UP LEFT", "DOWN LEFT", "DOWN RIGHT"};

// The shorter way from a to b round the wrapping grid.
int wrappedDifference(int a, int b, int size) {
    const int d = wrapAround(b - a, size);
    return d > size / 2 ? d - size : d;
}

// The middle of a cell's top face in the world.
sf::Vector2f faceCentre(const CityMap& city, int x, int y, int level) {
    const float cell = static_cast<float>(city.cellSize);
    return city.isoPosition(x, y, level) + sf::Vector2f(cell, cell / 2.f);
}

}  // namespace

PlayGuide::PlayGuide(const CityMap& city, const sf::Font& font, float scale) : search(city), signs(font, scale) {}

void PlayGuide::update(const CityMap& city, const Player& hero, const Hostage& hostage) {
    framesOfMission += 1;
    RouteTarget wanted;
    const bool anyTarget = hostage.state != HostageState::Eaten;
    if (hostage.state == HostageState::Waiting) {
        wanted.kind = RouteTarget::Hostage;
        wanted.cell = {hostage.x, hostage.y, hostage.level};
    } else if (truncatedDistance(hostage.x - hero.x, hostage.y - hero.y) >= kLeftBehind) {
        // A hostage left behind stops following: back to it first.
        wanted.kind = RouteTarget::Rejoin;
        wanted.cell = {hostage.x, hostage.y, hostage.level};
    } else {
        // Led out: where the hostage stands now shapes the way.
        wanted.kind = RouteTarget::Out;
        wanted.cell = {hostage.x, hostage.y, hostage.level};
    }
    // The route starts where the hero stands on solid ground; in the air (a
    // jump, a fall, a step over a gap) it keeps the cell it last stood in.
    sf::Vector3i standing = from;
    if (search.standsIn(hero.x, hero.y, hero.level)) standing = {hero.x, hero.y, hero.level};
    else if (from.x < 0 || view != city.currentView) standing = search.landing(hero.x, hero.y, hero.level);

    const bool changed = standing != from || view != city.currentView || anyTarget != haveTarget ||
                         (anyTarget && wanted != goal);
    from = standing;
    view = city.currentView;
    haveTarget = anyTarget;
    goal = wanted;
    if (changed) {
        path = anyTarget ? search.find(from, goal) : std::vector<RouteCell>();
        searchCount += 1;
    }
    // Leading, the hero waits while the hostage catches up (it steps on
    // while two cells away or more), unless it has stood still a while.
    const sf::Vector3i hostageCell(hostage.x, hostage.y, hostage.level);
    const bool behind = goal.kind == RouteTarget::Out && truncatedDistance(hostage.x - hero.x, hostage.y - hero.y) >= 2;
    stillFrames = behind && hostageCell == lastHostageCell ? stillFrames + 1 : 0;
    lastHostageCell = hostageCell;
    waiting = behind && stillFrames < kLongestWait;
    cellMarks.marks.clear();
    for (std::size_t i = 0; !waiting && i < path.size() && i < GuideMarks::kMost; ++i)
        cellMarks.marks.push_back({path[i].x, path[i].y, path[i].level, path[i].jump});
}

int PlayGuide::gateWay(const CityMap& city, const Player& hero, std::string& screenWay) {
    const int w = static_cast<int>(city.width), h = static_cast<int>(city.height);
    const sf::Vector2i gate = city.turnedCell(city.currentView, kGateX, kGateY);
    const int dx = wrappedDifference(hero.x, gate.x, w), dy = wrappedDifference(hero.y, gate.y, h);
    int way;
    if (std::abs(dx) <= kInGate && std::abs(dy) <= kInGate)
        way = (kGateOutward + 4 - city.currentView) % 4;  // turned as the movers are turned
    else if (std::abs(dx) >= std::abs(dy))
        way = dx > 0 ? 3 : 1;
    else
        way = dy > 0 ? 2 : 0;
    screenWay = kScreenWays[way];
    return (way - hero.facing + 4) % 4;
}

void PlayGuide::drawSigns(sf::RenderTarget& target, const CityMap& city, const Player& hero, const Hostage& hostage) {
    const sf::View& view = target.getView();
    const sf::FloatRect seen(view.getCenter() - view.getSize() / 2.f, view.getSize());
    // The route walked on from the hero's cell without wrapping round the
    // grid: where a mark would lie if the world went on. The first mark whose
    // cell is out of sight gets the arrow, on the way to where it would lie.
    const float cell = static_cast<float>(city.cellSize);
    const int w = static_cast<int>(city.width), h = static_cast<int>(city.height);
    sf::Vector3i at = from;
    sf::Vector2f onward = faceCentre(city, from.x, from.y, from.z);
    for (const GuideMarks::Mark& mark : cellMarks.marks) {
        const int dx = wrappedDifference(at.x, mark.x, w), dy = wrappedDifference(at.y, mark.y, h);
        onward += sf::Vector2f(cell * static_cast<float>(dx - dy),
                               cell * static_cast<float>(dx + dy) / 2.f - cell * static_cast<float>(mark.level - at.z));
        at = {mark.x, mark.y, mark.level};
        if (!seen.contains(faceCentre(city, mark.x, mark.y, mark.level))) {
            signs.drawEdgeArrow(target, onward);
            break;
        }
    }
    if (hostage.state == HostageState::Waiting || waiting) {
        const sf::Vector2f head = hero.sprite.getPosition() + sf::Vector2f(static_cast<float>(city.cellSize), -820.f);
        if (waiting) signs.drawWords(target, head, "WAIT");
        else signs.drawHeight(target, head, hostage.level - from.z);
    }
    if (gateLineShowing()) {
        std::string screenWay;
        const int ahead = gateWay(city, hero, screenWay);
        signs.drawGateLine(target, GuideSigns::gateLine(ahead), screenWay);
    }
}
