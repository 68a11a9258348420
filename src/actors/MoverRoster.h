#pragma once

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include <vector>

#include "city/CityMap.h"

class CityMap;
class Player;
class Hostage;
class Ant;

// Who stands in a cell, as MoverRoster::occupantAt answers.
namespace Occupant {
enum Value : int { Hero = 0, Hostage = 1, Grenade = 2, Ant = 3, Nobody = 4 };
}

// Movers shown through the blocks that hide them: the hero and the hostage
// wherever they are, an ant only this many cells from the hero (along x or y,
// on any level), where it can bite soon.
constexpr int kOutlinedAntReach = 6;
// Their colours: none of them is a colour of the city's stone.
const sf::Color kHeroOutline(0, 255, 255);
const sf::Color kHostageOutline(255, 230, 0);
const sf::Color kAntOutline(255, 40, 40);

// Who is in the present mission and where: the hero (with his grenade), the
// hostage and the ants. The game owns one, the mission set-up fills it, and
// every mover, the rules and the draw ask it who stands in a cell.
class MoverRoster {
public:
    Player* hero = nullptr;
    Hostage* hostage = nullptr;
    std::vector<Ant>* ants = nullptr;

    // How many ants are in play: every ant of the list.
    int antCount() const;
    // Who stands in the cell: Occupant::Hero, Hostage, Grenade (in flight), Ant or Nobody.
    int occupantAt(int x, int y, int level) const;
    // A person may walk into a cell with no block where nobody but the grenade stands.
    bool openForPerson(const CityMap& city, int x, int y, int level) const;
    // Every ant in the cell that is not stomped already becomes Stomped.
    void hitAntsAt(int x, int y, int level);
    // Shows the city from another view, every mover turned with it.
    void turnView(CityMap& city, int view);
    // Paints the city with every mover, back to front; every mover's sprite and
    // frame counters change as if all of them were painted. With
    // `outlineHidden`, the parts of the hero, the hostage and the ants near the
    // hero (kOutlinedAntReach) that blocks hide show through them in a flat
    // colour each (kHeroOutline, ...); where nobody is hidden nothing changes.
    void draw(CityMap& city, sf::RenderTarget& target, bool outlineHidden = false);
    // What draw() changes, nothing painted (an unseen frame): every mover's
    // sprite placed and framed, and its frame counters moved on, as draw() does.
    void placeUnseen(CityMap& city);

private:
    // Every mover's spot in the city's walk.
    std::vector<MoverSpot> spots(const CityMap& city, bool outlineHidden) const;
    // Places and frames the sprite of the mover at `spot` (its frame counters
    // move on); nullptr when it shows nothing.
    const sf::Sprite* place(CityMap& city, const MoverSpot& spot);
};

// True when the mover stands in the cell.
template <typename Mover>
bool standsIn(const Mover* mover, int x, int y, int level) {
    return mover != nullptr && mover->x == x && mover->y == y && mover->level == level;
}
