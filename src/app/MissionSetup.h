#pragma once

#include <array>
#include <vector>

#include <SFML/System/Vector3.hpp>

class CityMap;
class Grenade;
class Player;
class Hostage;
class Ant;

// The 22 cells (x, y, level) where the hostage may wait.
extern const std::array<sf::Vector3i, 22> hostageSpots;

// Puts every mover at its start for an attempt at a mission.
void setUpMission(CityMap& city, Grenade& grenade, Player& player, Hostage& hostage, std::vector<Ant>& ants,
                  std::vector<sf::Vector3i>& antStartCells, int& antCount, bool heroIsGirl, int rescuedCount,
                  bool& greetingPending);
