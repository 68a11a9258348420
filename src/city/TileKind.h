#pragma once

// What one cell of the city holds.
namespace TileKind {
enum Value : int { Empty = 0, Floor = 1, Block = 2 };
}

// Who stands in a cell, as answered by CityMap::occupantAt.
namespace Occupant {
enum Value : int { Hero = 0, Hostage = 1, Grenade = 2, Ant = 3, Nobody = 4 };
}
