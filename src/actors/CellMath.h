#pragma once

#include <cmath>

// Distances between cells are sqrt(dx² + dy²) truncated to a whole number.
inline int truncatedDistance(int dx, int dy) {
    return static_cast<int>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}
