#pragma once

#include <array>
#include <cstdint>

// The ants' trail over the 148 x 148 cells, indexed cells[x][y]: ants that see
// the hero leave scent where they stand, others follow it. Never cleared, only
// faded; the game owns one for all its ants.
struct ScentGrid {
    std::array<std::array<int32_t, 148>, 148> cells{};

    // Every cell keeps (100 - percent)% of its scent.
    void decay(int percent) {
        for (auto& column : cells)
            for (int32_t& value : column) value = (100 - percent) * value / 100;
    }
};
