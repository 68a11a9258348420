#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

// The game's picture is 640 x 480. In a window of another shape it keeps its
// 4:3 aspect, as large as fits and centred; the rest of the window stays black.
// Scaled by whole numbers only (`whole`), it is shown at the largest whole
// multiple of 640 x 480 that fits, so that every pixel is equally wide; in a
// window smaller than 640 x 480 it is fitted as usual.

// The picture's place in a window of `size`, in whole pixels.
sf::IntRect letterbox(sf::Vector2u size, bool whole = false);
// A viewport given as a fraction of the 640 x 480 picture, as a fraction of
// the window once the picture is letterboxed. A picture that fills the window
// keeps the viewport unchanged, to the last bit.
sf::FloatRect letterboxed(const sf::FloatRect& viewport, sf::Vector2u size, bool whole = false);
