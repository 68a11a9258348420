#include "actors/GuideMarks.h"

#include <algorithm>
#include <cmath>

namespace {

// A mark's picture: 512 x 512 like a mover's frame; the cell's top face, a
// diamond 512 wide and 256 high, fills its lower half.
constexpr unsigned kSide = 512;
constexpr float kFaceTop = 256.f, kFaceCentreX = 256.f, kFaceCentreY = 384.f;

const sf::Color kEdge(40, 0, 40);

// How far a point lies inside the diamond of half-width w, half-height h
// around the face's centre: 1 at the centre, 0 on its rim, below 0 outside.
float insideDiamond(float x, float y, float w, float h) {
    return 1.f - (std::abs(x - kFaceCentreX) / w + std::abs(y - kFaceCentreY) / h);
}

// An arrow pointing up the picture, its tip at `tipY`, standing on the face's centre.
bool inArrow(float x, float y, float tipY) {
    const float dx = std::abs(x - kFaceCentreX);
    const float headBottom = tipY + 110.f;
    if (y >= tipY && y < headBottom) return dx <= (y - tipY) * 0.9f;   // the head
    return y >= headBottom && y <= kFaceCentreY && dx <= 26.f;          // the shaft
}

sf::Texture makePicture(bool jump) {
    sf::Image image;
    image.create(kSide, kSide, sf::Color::Transparent);
    for (unsigned py = 0; py < kSide; ++py) {
        for (unsigned px = 0; px < kSide; ++px) {
            const float x = static_cast<float>(px) + 0.5f, y = static_cast<float>(py) + 0.5f;
            // A diamond of half the face, with a dark rim that keeps it clear on any stone.
            const float inside = insideDiamond(x, y, 150.f, 75.f);
            sf::Color colour = sf::Color::Transparent;
            if (inside > 0.22f) colour = GuideMarks::kColour;
            else if (inside > 0.f) colour = kEdge;
            if (jump) {
                const float tipY = kFaceTop - 190.f;
                const bool body = inArrow(x, y, tipY);
                const bool rim = !body && (inArrow(x - 12.f, y, tipY) || inArrow(x + 12.f, y, tipY) ||
                                           inArrow(x, y + 14.f, tipY) || inArrow(x, y - 14.f, tipY));
                if (body) colour = GuideMarks::kColour;
                else if (rim) colour = kEdge;
            }
            image.setPixel(px, py, colour);
        }
    }
    sf::Texture texture;
    texture.loadFromImage(image);
    texture.setSmooth(true);
    return texture;
}

}  // namespace

const sf::Color GuideMarks::kColour(255, 60, 230);

GuideMarks::GuideMarks() : walkPicture(makePicture(false)), jumpPicture(makePicture(true)) {}

const sf::Sprite* GuideMarks::place(std::size_t i, sf::Vector2f anchor) {
    if (i >= marks.size() || i >= sprites.size()) return nullptr;
    sf::Sprite& sprite = sprites[i];
    sprite.setTexture(marks[i].jump ? jumpPicture : walkPicture, true);
    sprite.setOrigin(0.f, kFaceTop);
    sprite.setPosition(anchor);
    // The marks farther along fade a little: the nearest is the next step.
    const auto alpha = static_cast<sf::Uint8>(255 - std::min<std::size_t>(i, kMost) * 22);
    sprite.setColor(sf::Color(255, 255, 255, alpha));
    return &sprite;
}
