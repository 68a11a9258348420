#pragma once

#include <array>
#include <vector>

#include <SFML/System/Vector3.hpp>

class AssetStore;
class GameTime;
class CityMap;
class MoverRoster;
struct ScentGrid;
class RandomUnit;
class Grenade;
class Player;
class Hostage;
class Ant;

// The 22 cells (x, y, level) where the hostage may wait.
extern const std::array<sf::Vector3i, 22> hostageSpots;

// What a mission set-up places, and what it hands to the movers it places.
struct MissionCast {
    AssetStore& assets;
    const GameTime& time;
    CityMap& city;
    MoverRoster& roster;
    ScentGrid& scent;
    RandomUnit& random;
    Grenade& grenade;
    Player& player;
    Hostage& hostage;
    std::vector<Ant>& ants;
    std::vector<sf::Vector3i>& antStartCells;
};

// Puts every mover at its start for an attempt at a mission: five ants more
// for every rescue so far, up to 101.
void setUpMission(const MissionCast& cast, bool heroIsGirl, int rescuedCount, bool& greetingPending);
