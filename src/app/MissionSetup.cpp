#include "app/MissionSetup.h"

#include <cstdlib>

#include "actors/Ant.h"
#include "actors/Grenade.h"
#include "actors/Hostage.h"
#include "actors/Player.h"
#include "app/AssetStore.h"
#include "city/CityMap.h"
#include "city/MoverRoster.h"

const std::array<sf::Vector3i, 22> hostageSpots = {{
    {18, 101, 4}, {111, 109, 4}, {45, 78, 7},  {121, 29, 1}, {63, 39, 1},  {62, 55, 1},
    {28, 57, 1},  {82, 95, 4},   {87, 131, 4}, {89, 55, 5},  {86, 29, 2},  {52, 70, 1},
    {127, 18, 1}, {123, 65, 2},  {129, 125, 1}, {42, 20, 2}, {59, 51, 3},  {28, 60, 2},
    {123, 103, 2}, {59, 103, 1}, {103, 32, 1}, {33, 21, 1},
}};

namespace {

constexpr int kMaxAnts = 100;  // adding stops once the list holds more than this

// A cell of level 1 that is no block and where nobody stands.
sf::Vector3i randomFreeCell(const CityMap& city) {
    for (;;) {
        const int x = std::rand() % 128 + 10;
        const int y = std::rand() % 128 + 10;
        if (city.kindAt(x, y, 1) != TileKind::Block && city.occupantAt(x, y, 1) == Occupant::Nobody) return {x, y, 1};
    }
}

template <typename Mover>
void place(Mover& mover, CityMap& city, const sf::Vector3i& cell) {
    mover.city = &city;
    mover.prepareSprite();
    mover.x = cell.x;
    mover.y = cell.y;
    mover.level = cell.z;
    mover.facing = 0;
}

}  // namespace

void setUpMission(CityMap& city, Grenade& grenade, Player& player, Hostage& hostage, std::vector<Ant>& ants,
                  std::vector<sf::Vector3i>& antStartCells, int& antCount, bool heroIsGirl, int rescuedCount,
                  bool& greetingPending) {
    // The camera goes back to the first view before anyone is placed: every
    // start cell below, and the free cells drawn for new ants, are cells of
    // the city as built, not of the view that was shown when the attempt ended.
    city.resetView();
    greetingPending = true;
    // Every picture the movers show is in place before they are: play draws them next.
    assetStore().finishLoading();
    const sf::Vector3i spot = hostageSpots[std::rand() % 22];

    place(grenade, city, {52, 126, 1});
    grenade.phase = GrenadePhase::Ready;
    grenade.range = 0;

    player.health = 20;
    player.ammo = 20;
    moverRoster.hero = &player;
    // The shared picture itself, not a copy of it.
    player.texture = heroIsGirl ? player.girlTexture : player.boyTexture;
    place(player, city, {62, 137, 1});
    player.state = PlayerState::Rising;
    player.forwardHeld = player.jumpHeld = player.throwHeld = player.turnHeld = false;

    hostage.health = 20;
    moverRoster.hostage = &hostage;
    // The hostage is always of the other sex.
    hostage.texture = heroIsGirl ? hostage.boyTexture : hostage.girlTexture;
    place(hostage, city, spot);
    hostage.wantsJump = hostage.fallCount = hostage.stunCount = hostage.jumpedForward = 0;
    hostage.state = HostageState::Waiting;

    const int wanted = 5 * (rescuedCount + 1);
    if (antCount > wanted) {
        antCount = wanted;
        ants.resize(wanted);
        antStartCells.resize(wanted);
    }
    while (static_cast<int>(ants.size()) != wanted && static_cast<int>(ants.size()) <= kMaxAnts) {
        ants.push_back(Ant());
        antCount += 1;
        antStartCells.push_back(randomFreeCell(city));
    }

    for (std::size_t i = 0; i < ants.size(); ++i) {
        Ant& ant = ants[i];
        ant.target = &player;
        place(ant, city, {antStartCells[i].x, antStartCells[i].y, 1});
        ant.state = AntState::Moving;
    }

    city.hero = &player;
    city.hostage = &hostage;
    city.ants = &ants;
    city.antCount = antCount;
    player.grenade = &grenade;
    moverRoster.ants = &ants;
    moverRoster.hero = &player;
    moverRoster.hostage = &hostage;
    moverRoster.antCount = antCount;
}
