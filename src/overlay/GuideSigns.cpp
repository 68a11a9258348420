/*
 * Draws the guide's boxed words and its edge arrow in the coordinates of the target's current
 * view. One text, one box and one arrow are sized by the scale in the constructor and reused by
 * every call. All words pass through drawBoxed(), which sets the string, origin and position
 * afresh each time, so no call depends on the one before. The arrow is placed and turned
 * separately, from the view's centre.
 */
#include "overlay/GuideSigns.h"

#include <algorithm>
#include <cmath>

namespace {

// The guide's colour (as its marks), on a dark box.
const sf::Color kGuideColour(255, 60, 230);
const sf::Color kBoxColour(20, 0, 20, 215);
constexpr unsigned kPixelsHigh = 16;

}  // namespace

GuideSigns::GuideSigns(const sf::Font& font, float scale) : font(font), scale(scale) {
    text.setFont(font);
    text.setCharacterSize(static_cast<unsigned>(static_cast<float>(kPixelsHigh) * scale));
    text.setFillColor(kGuideColour);
    box.setFillColor(kBoxColour);
    box.setOutlineColor(kGuideColour);
    box.setOutlineThickness(scale);
    // An arrow pointing along +x, its tip at the origin: 33 x 36 pixels.
    arrow.setPointCount(7);
    // The points run in order round the outline. With the tip at the origin, setPosition() places
    // the tip itself and setRotation() swings the shaft about it.
    const sf::Vector2f points[7] = {{0.f, 0.f},    {-12.f, -12.f}, {-12.f, -5.f}, {-22.f, -5.f},
                                    {-22.f, 5.f},  {-12.f, 5.f},   {-12.f, 12.f}};
    for (std::size_t i = 0; i < 7; ++i) arrow.setPoint(i, points[i] * 1.5f * scale);
    arrow.setFillColor(kGuideColour);
    arrow.setOutlineColor(sf::Color(40, 0, 40));
    arrow.setOutlineThickness(1.5f * scale);
}

std::string GuideSigns::heightWords(int levelsUp) {
    if (levelsUp == 0) return "SAME LEVEL";
    // The word carries the sign, so -2 becomes "2 DOWN".
    return levelsUp > 0 ? std::to_string(levelsUp) + " UP" : std::to_string(-levelsUp) + " DOWN";
}

std::string GuideSigns::gateLine(int ahead) {
    switch (ahead) {
        case 0: return "THE GATE IS AHEAD OF YOU";
        case 1: return "THE GATE IS TO YOUR LEFT";
        case 2: return "THE GATE IS BEHIND YOU";
        default: return "THE GATE IS TO YOUR RIGHT";
    }
}

void GuideSigns::drawBoxed(sf::RenderTarget& target, const std::string& words, sf::Vector2f centreTop) {
    text.setString(words);
    const sf::FloatRect bounds = text.getLocalBounds();
    const float margin = 3.f * scale;
    // A text's local bounds need not start at zero, so their left and top are included to centre
    // the visible letters rather than the pen position.
    text.setOrigin(bounds.left + bounds.width / 2.f, bounds.top);
    text.setPosition(std::round(centreTop.x), std::round(centreTop.y + margin));
    box.setSize({bounds.width + 2.f * margin, bounds.height + 2.f * margin});
    box.setOrigin(box.getSize().x / 2.f, 0.f);
    // Taken from the text's rounded position, not from `centreTop`, so the margin stays even on
    // both sides.
    box.setPosition(text.getPosition().x, text.getPosition().y - margin);
    target.draw(box);
    target.draw(text);
}

void GuideSigns::drawHeight(sf::RenderTarget& target, sf::Vector2f at, int levelsUp) {
    drawBoxed(target, heightWords(levelsUp), at);
}

void GuideSigns::drawWords(sf::RenderTarget& target, sf::Vector2f at, const std::string& words) {
    drawBoxed(target, words, at);
}

void GuideSigns::drawGateLine(sf::RenderTarget& target, const std::string& line, const std::string& screenWay) {
    const sf::View& view = target.getView();
    const float top = view.getCenter().y - view.getSize().y / 2.f;
    drawBoxed(target, line, {view.getCenter().x, top + 14.f * scale});
    // Starts 24 scaled units below the first line, leaving room for that line's box.
    drawBoxed(target, "(" + screenWay + " ON THE SCREEN)", {view.getCenter().x, top + 38.f * scale});
}

void GuideSigns::drawEdgeArrow(sf::RenderTarget& target, sf::Vector2f towards) {
    const sf::View& view = target.getView();
    const sf::Vector2f centre = view.getCenter();
    const sf::Vector2f way = towards - centre;
    const float length = std::hypot(way.x, way.y);
    // A target at the very centre gives no direction to point in.
    if (length <= 0.f) return;
    // Where the way meets the view's rim, kept a little inside it.
    const float halfW = view.getSize().x / 2.f - 16.f * scale, halfH = view.getSize().y / 2.f - 16.f * scale;
    // The nearer rim decides. With a 640 x 480 view at scale 1 the half sizes are 304 and 224; a
    // way of (608, 112) gives 0.5 and 2, so the tip lands at (304, 56) from the centre. A zero
    // component gets a huge value, leaving the choice to the other.
    const float reach = std::min(way.x != 0.f ? halfW / std::abs(way.x) : 1e9f, way.y != 0.f ? halfH / std::abs(way.y) : 1e9f);
    arrow.setPosition(centre + way * reach);
    // SFML turns in degrees, clockwise on a screen whose y runs down, so the angle from atan2
    // needs no change of sign.
    arrow.setRotation(std::atan2(way.y, way.x) * 180.f / 3.14159265f);
    target.draw(arrow);
}
