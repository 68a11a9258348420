#pragma once

#include <SFML/Graphics.hpp>

#include <string>

// What the guide says and points with over the play area, drawn in the play
// view's own (world) coordinates: the hostage's height against the hero's,
// the line about the gate at a mission's start, and the arrow at the play
// area's edge where the route leaves it.
class GuideSigns {
public:
    // `scale`: world units per pixel of the 640 x 480 picture (the play view's zoom).
    GuideSigns(const sf::Font& font, float scale);

    // "3 UP", "SAME LEVEL", "1 DOWN": the hostage `levelsUp` levels above the hero.
    static std::string heightWords(int levelsUp);
    // The line about the gate: `ahead` its way as the hero faces (0 ahead,
    // 1 left, 2 behind, 3 right).
    static std::string gateLine(int ahead);

    // The words centred below `at` (above the hero's head).
    void drawHeight(sf::RenderTarget& target, sf::Vector2f at, int levelsUp);
    // Other words in the same place ("WAIT").
    void drawWords(sf::RenderTarget& target, sf::Vector2f at, const std::string& words);
    // The line about the gate and its way on the screen, in the upper part of the view.
    void drawGateLine(sf::RenderTarget& target, const std::string& line, const std::string& screenWay);
    // An arrow just inside the view's edge, on the way from the view's centre
    // to `towards` (a point outside the view).
    void drawEdgeArrow(sf::RenderTarget& target, sf::Vector2f towards);

private:
    void drawBoxed(sf::RenderTarget& target, const std::string& words, sf::Vector2f centreTop);

    const sf::Font& font;
    float scale;
    sf::Text text;
    sf::RectangleShape box;
    sf::ConvexShape arrow;
};
