// The pause notice fits its box at every window size and letterbox, and stands
// in the upper part of the play area, clear of the hero in its middle.
#include <gtest/gtest.h>

#include "game/Letterbox.h"
#include "overlay/PauseNotice.h"
#include "support/TestSupport.h"

namespace {

// Where the hero stands in the 640 x 480 picture: the play area (32..608 x
// 48..360) is centred on it, and its figure reaches up and to the right.
const sf::FloatRect kHeroSpot(256.f, 148.f, 128.f, 88.f);
const sf::Color kClear(1, 2, 3);

bool contains(const sf::FloatRect& outer, const sf::FloatRect& inner) {
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width && inner.top + inner.height <= outer.top + outer.height;
}

TEST(PauseNotice, EveryLineInsideTheBoxAndTheBoxAboveTheHero) {
    PauseNotice notice(gameFont());
    for (const bool focused : {true, false}) {
        SCOPED_TRACE(focused ? "focused" : "away");
        sf::RenderTexture canvas;
        ASSERT_TRUE(canvas.create(640, 480));
        notice.draw(canvas, focused);
        const sf::FloatRect box = notice.boxBounds();
        for (const sf::FloatRect& text : notice.textBounds()) EXPECT_TRUE(contains(box, text));
        EXPECT_TRUE(contains(sf::FloatRect(32.f, 48.f, 576.f, 312.f), box));
        EXPECT_FALSE(box.intersects(kHeroSpot));
    }
}

// Drawn through the letterboxed view of windows of many shapes, whole-number
// scaled or not: nothing of the notice lands outside its box's pixels.
TEST(PauseNotice, NothingOutsideTheBoxInAnyWindow) {
    PauseNotice notice(gameFont());
    const sf::Vector2u sizes[] = {{640, 480}, {1920, 1080}, {1000, 480}, {480, 700}, {320, 240}, {1280, 1024}};
    for (const sf::Vector2u size : sizes) {
        for (const bool whole : {false, true}) {
            SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y) + (whole ? " whole" : ""));
            sf::RenderTexture canvas;
            ASSERT_TRUE(canvas.create(size.x, size.y));
            sf::View view(sf::FloatRect(0.f, 0.f, 640.f, 480.f));
            view.setViewport(letterboxed(sf::FloatRect(0.f, 0.f, 1.f, 1.f), size, whole));
            canvas.setView(view);
            canvas.clear(kClear);
            notice.draw(canvas, false);
            canvas.display();
            const sf::Image image = canvas.getTexture().copyToImage();
            const sf::FloatRect box = notice.boxBounds();
            const sf::Vector2i from = canvas.mapCoordsToPixel({box.left, box.top}, view);
            const sf::Vector2i to = canvas.mapCoordsToPixel({box.left + box.width, box.top + box.height}, view);
            int outside = 0;
            for (unsigned y = 0; y < size.y; ++y)
                for (unsigned x = 0; x < size.x; ++x) {
                    const bool inBox = static_cast<int>(x) >= from.x - 1 && static_cast<int>(x) <= to.x &&
                                       static_cast<int>(y) >= from.y - 1 && static_cast<int>(y) <= to.y;
                    if (!inBox && image.getPixel(x, y) != kClear) ++outside;
                }
            EXPECT_EQ(outside, 0);
        }
    }
}

}  // namespace
