#pragma once

// What one cell of the city holds.
namespace TileKind {
enum Value : int { Empty = 0, Floor = 1, Block = 2 };
}
