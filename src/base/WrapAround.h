#pragma once

// The remainder of value / count, never negative: stepping below 0 comes
// back at count - 1 (menu markers, settings, the grid's edges).
inline int wrapAround(int value, int count) { return (value % count + count) % count; }
