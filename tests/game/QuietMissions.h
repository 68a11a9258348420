#pragma once

// Missions played with no ant in reach, from a hostage spot of the test's
// choosing: shared by the tests that play every spot.
#include <SFML/System/Vector2.hpp>

#include <cstdlib>
#include <vector>

#include "actors/Ant.h"
#include "city/CityMap.h"
#include "game/MissionSetup.h"

// Five rooms of the ground level with walls all round (corners too) and a
// roof, by their first cell: 4 x 4 cells nobody can get into. Ants shut in
// there roam and think as ever but never come next to a hero or a hostage.
const sf::Vector2i shutRooms[5] = {{25, 29}, {33, 29}, {15, 57}, {25, 77}, {31, 85}};

inline bool roomIsShut(const CityMap& city, const sf::Vector2i& room) {
    for (int y = room.y - 1; y <= room.y + 4; ++y)
        for (int x = room.x - 1; x <= room.x + 4; ++x) {
            const bool rim = x < room.x || x > room.x + 3 || y < room.y || y > room.y + 3;
            const bool shut = rim ? city.kindAt(x, y, 1) == TileKind::Block
                                  : city.kindAt(x, y, 1) != TileKind::Block && city.kindAt(x, y, 2) == TileKind::Block;
            if (!shut) return false;
        }
    return true;
}

inline void shutAntsInRooms(std::vector<Ant>& ants) {
    for (std::size_t i = 0; i < ants.size(); ++i) {
        const sf::Vector2i& room = shutRooms[i % 5];
        const int cell = static_cast<int>(i / 5) % 16;
        ants[i].x = room.x + cell % 4;
        ants[i].y = room.y + cell / 4;
        ants[i].level = 1;
    }
}

// A seed after which the mission set-up picks the given spot.
inline unsigned int seedPicking(int spot) {
    for (unsigned int seed = 1;; ++seed) {
        std::srand(seed);
        if (std::rand() % static_cast<int>(hostageSpots.size()) == spot) return seed;
    }
}
