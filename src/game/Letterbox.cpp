/*
 * Fits the 4:3 picture into a window of whatever shape, centred between bars. The first function
 * finds the box in pixels; the second places a view's viewport, given in fractions of the window,
 * inside that box.
 */
#include "game/Letterbox.h"

#include <algorithm>

sf::IntRect letterbox(sf::Vector2u size, bool whole) {
    const auto w = static_cast<long long>(size.x);
    const auto h = static_cast<long long>(size.y);
    // 1920 x 1080 gives min(3, 2) = 2, so with `whole` a 1280 x 960 box at 320,60. Below 640 x 480
    // it is 0, and the fractional fit takes over.
    const long long times = std::min(w / 640, h / 480);
    if (whole && times >= 1)
        return sf::IntRect(static_cast<int>((w - 640 * times) / 2), static_cast<int>((h - 480 * times) / 2),
                           static_cast<int>(640 * times), static_cast<int>(480 * times));
    if (w * 3 > h * 4) {  // wider than 4:3: bars left and right
        const long long width = h * 4 / 3;
        return sf::IntRect(static_cast<int>((w - width) / 2), 0, static_cast<int>(width), static_cast<int>(h));
    }
    const long long height = w * 3 / 4;  // taller (or exactly 4:3): bars above and below
    return sf::IntRect(0, static_cast<int>((h - height) / 2), static_cast<int>(w), static_cast<int>(height));
}

sf::FloatRect letterboxed(const sf::FloatRect& viewport, sf::Vector2u size, bool whole) {
    // A side of zero would be divided by below.
    if (size.x == 0 || size.y == 0) return viewport;
    const sf::IntRect box = letterbox(size, whole);
    if (box.width == static_cast<int>(size.x) && box.height == static_cast<int>(size.y)) return viewport;
    const float w = static_cast<float>(size.x), h = static_cast<float>(size.y);
    return sf::FloatRect((box.left + viewport.left * box.width) / w, (box.top + viewport.top * box.height) / h,
                         viewport.width * box.width / w, viewport.height * box.height / h);
}
