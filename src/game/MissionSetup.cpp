#include "game/MissionSetup.h"

#include <cstdlib>

#include "actors/Ant.h"
#include "actors/Grenade.h"
#include "actors/Hostage.h"
#include "actors/MoverRoster.h"
#include "actors/Player.h"
#include "base/AssetStore.h"
#include "city/CityMap.h"

const std::array<sf::Vector3i, 22> hostageSpots = {{
    {18, 101, 4}, {111, 109, 4}, {45, 78, 7},  {121, 29, 1}, {63, 39, 1},  {62, 55, 1},
    {28, 57, 1},  {82, 95, 4},   {87, 131, 4}, {89, 55, 5},  {86, 29, 2},  {52, 70, 1},
    {127, 18, 1}, {123, 65, 2},  {129, 125, 1}, {42, 20, 2}, {59, 51, 3},  {28, 60, 2},
    {123, 103, 2}, {59, 103, 1}, {103, 32, 1}, {33, 21, 1},
}};

namespace {

constexpr int kMostAnts = 101;

// A cell of level 1 that is no block and where nobody stands.
sf::Vector3i randomFreeCell(const CityMap& city, const MoverRoster& roster) {
    for (;;) {
        const int x = std::rand() % 128 + 10;
        const int y = std::rand() % 128 + 10;
        if (city.kindAt(x, y, 1) != TileKind::Block && roster.occupantAt(x, y, 1) == Occupant::Nobody) return {x, y, 1};
    }
}

template <typename Mover>
void place(Mover& mover, const MissionCast& cast, const sf::Vector3i& cell) {
    mover.city = &cast.city;
    mover.roster = &cast.roster;
    mover.prepareSprite();
    mover.x = cell.x;
    mover.y = cell.y;
    mover.level = cell.z;
    mover.facing = 0;
}

}  // namespace

void setUpMission(const MissionCast& cast, bool heroIsGirl, int rescuedCount, bool& greetingPending) {
    CityMap& city = cast.city;
    MoverRoster& roster = cast.roster;
    Grenade& grenade = cast.grenade;
    Player& player = cast.player;
    Hostage& hostage = cast.hostage;
    std::vector<Ant>& ants = cast.ants;
    std::vector<sf::Vector3i>& antStartCells = cast.antStartCells;
    // The camera goes back to the first view before anyone is placed: every
    // start cell below, and the free cells drawn for new ants, are cells of
    // the city as built, not of the view that was shown when the attempt ended.
    city.resetView();
    greetingPending = true;
    // Every picture the movers show is in place before they are: play draws them next.
    cast.assets.finishLoading();
    const sf::Vector3i spot = hostageSpots[std::rand() % 22];

    place(grenade, cast, {52, 126, 1});
    grenade.phase = GrenadePhase::Ready;
    grenade.range = 0;

    player.health = 20;
    player.ammo = 20;
    roster.hero = &player;
    // The shared picture itself, not a copy of it.
    player.texture = heroIsGirl ? player.girlTexture : player.boyTexture;
    place(player, cast, {62, 137, 1});
    player.state = PlayerState::Rising;
    player.forwardHeld = player.jumpHeld = player.throwHeld = player.turnHeld = false;

    hostage.health = 20;
    roster.hostage = &hostage;
    // The hostage is always of the other sex.
    hostage.texture = heroIsGirl ? hostage.boyTexture : hostage.girlTexture;
    place(hostage, cast, spot);
    hostage.wantsJump = hostage.jumpedForward = false;
    hostage.fallCount = hostage.stunCount = 0;
    hostage.state = HostageState::Waiting;

    // After a try again the list stays; after a rescue five ants join, each
    // at a free cell drawn now and kept for the attempts to come.
    const std::size_t wanted = static_cast<std::size_t>(5 * (rescuedCount + 1));
    if (ants.size() > wanted) {
        ants.erase(ants.begin() + static_cast<std::ptrdiff_t>(wanted), ants.end());
        antStartCells.resize(wanted);
    }
    roster.ants = &ants;
    while (ants.size() != wanted && ants.size() < kMostAnts) {
        ants.push_back(Ant(cast.assets, cast.time));
        antStartCells.push_back(randomFreeCell(city, roster));
    }

    for (std::size_t i = 0; i < ants.size(); ++i) {
        Ant& ant = ants[i];
        ant.target = &player;
        ant.scent = &cast.scent;
        ant.random = &cast.random;
        place(ant, cast, {antStartCells[i].x, antStartCells[i].y, 1});
        ant.state = AntState::Moving;
    }
    player.grenade = &grenade;
}
