#pragma once

#include <SFML/Graphics/Image.hpp>

#include <vector>

// Flat-colour drawing into an sf::Image: polygons with a thick outline and a
// cel-shaded side, all without smoothing (the game scales pictures down
// without filtering, so crisp edges read best).
struct Vec2 {
    double x = 0, y = 0;
};

using Polygon = std::vector<Vec2>;

// How a filled polygon is painted. The outline lies outside the polygon
// (figures) or inside it (tiles, which must not spill over their diamond).
struct Paint {
    sf::Color fill;
    sf::Color outline = sf::Color(20, 16, 24);
    double outlineWidth = 0;
    bool outlineInside = false;
    // A darker crescent on the side away from the light (lower right):
    // pixels whose point shifted by `shadeShift` leaves the polygon.
    Vec2 shadeShift{0, 0};
    sf::Color shade = sf::Color::Transparent;
};

// Alpha "over" compositing of one pixel.
void blendPixel(sf::Image& image, int x, int y, sf::Color colour);

// Signed distance from p to the polygon's border (negative inside).
double signedDistance(const Polygon& polygon, Vec2 p);

void fillPolygon(sf::Image& image, const Polygon& polygon, const Paint& paint);
void fillEllipse(sf::Image& image, Vec2 centre, double rx, double ry, const Paint& paint, int sides = 48);
void fillRect(sf::Image& image, int left, int top, int width, int height, sf::Color colour);

// A thick straight stroke with round ends.
void stroke(sf::Image& image, Vec2 a, Vec2 b, double width, sf::Color colour);

Polygon convexHull(std::vector<Vec2> points);
Polygon ellipsePolygon(Vec2 centre, double rx, double ry, int sides);
Polygon translated(const Polygon& polygon, Vec2 by);

// Downscales `source` by an integer factor, averaging each block of pixels
// (premultiplied, so transparent pixels do not darken the edges).
sf::Image shrink(const sf::Image& source, unsigned int factor);

// Copies the non-transparent pixels of `source` onto `target` at (x, y).
void stamp(sf::Image& target, const sf::Image& source, int x, int y);
