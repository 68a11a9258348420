#pragma once

#include <SFML/Graphics.hpp>

#include "support/Canvas.h"

// Whether the whole image has this one colour.
inline bool everyPixelIs(const sf::Image& image, const sf::Color& colour) {
    const sf::Vector2u size = image.getSize();
    for (unsigned y = 0; y < size.y; ++y)
        for (unsigned x = 0; x < size.x; ++x)
            if (image.getPixel(x, y) != colour) return false;
    return true;
}
