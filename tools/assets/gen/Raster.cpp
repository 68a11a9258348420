/*
 * Rasterises shapes by testing pixel centres against geometry: fillPolygon classifies each pixel
 * by its signed distance to the border, and stroke by its distance to a segment. Ellipses and
 * hulls are first turned into point lists and then take the polygon path. The fills, strokes and
 * stamps all write through blendPixel, which clips to the image, so callers may pass shapes that
 * hang over an edge. Nothing is kept between calls; a later shape simply covers or tints what is
 * already there.
 */
#include "Raster.h"

#include <algorithm>
#include <cmath>

static const double kPi = 3.14159265358979323846;

void blendPixel(sf::Image& image, int x, int y, sf::Color c) {
    if (x < 0 || y < 0 || x >= static_cast<int>(image.getSize().x) || y >= static_cast<int>(image.getSize().y)) return;
    if (c.a == 255) {
        image.setPixel(x, y, c);
        return;
    }
    // Returning here keeps sa above zero, so oa, the divisor in mix, cannot be zero.
    if (c.a == 0) return;
    const sf::Color d = image.getPixel(x, y);
    const double sa = c.a / 255.0, da = d.a / 255.0;
    // Resulting coverage: over an empty pixel (da = 0) oa equals sa, so the source colour is
    // stored undiluted with its own alpha.
    const double oa = sa + da * (1 - sa);
    auto mix = [&](sf::Uint8 s, sf::Uint8 t) {
        return static_cast<sf::Uint8>(std::lround((s * sa + t * da * (1 - sa)) / oa));
    };
    image.setPixel(x, y, sf::Color(mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), static_cast<sf::Uint8>(std::lround(oa * 255))));
}

static double segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // A segment of zero length would divide by zero; t = 0 measures to point a instead.
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    return std::sqrt(ex * ex + ey * ey);
}

double signedDistance(const Polygon& poly, Vec2 p) {
    double best = 1e30;
    bool inside = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vec2 a = poly[j], b = poly[i];
        best = std::min(best, segmentDistance(p, a, b));
        // Even-odd test: each edge crossed to the right of p flips the flag, so winding direction
        // does not matter. The strict comparison on both ends counts a shared vertex once and
        // skips horizontal edges, which also keeps b.y - a.y from being zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside ? -best : best;
}

void fillPolygon(sf::Image& image, const Polygon& poly, const Paint& paint) {
    if (poly.size() < 3) return;
    double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
    for (const Vec2& v : poly) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    const double grow = paint.outlineInside ? 0 : paint.outlineWidth;
    const int x0 = std::max(0, static_cast<int>(std::floor(minX - grow)));
    const int y0 = std::max(0, static_cast<int>(std::floor(minY - grow)));
    const int x1 = std::min(static_cast<int>(image.getSize().x) - 1, static_cast<int>(std::ceil(maxX + grow)));
    const int y1 = std::min(static_cast<int>(image.getSize().y) - 1, static_cast<int>(std::ceil(maxY + grow)));
    const bool shaded = paint.shade.a != 0 && (paint.shadeShift.x != 0 || paint.shadeShift.y != 0);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const Vec2 p{x + 0.5, y + 0.5};
            const double d = signedDistance(poly, p);
            // With an inside outline 36 wide, d <= -36 is fill and -36 to 0 is outline; with an
            // outside one, d <= 0 is fill and 0 to 36 is outline.
            const double border = paint.outlineInside ? -paint.outlineWidth : 0;
            if (d <= border) {
                // The shifted point is tested against the fill's edge, not the polygon's, so the
                // crescent starts right at an inner outline.
                bool dark = shaded && signedDistance(poly, Vec2{p.x + paint.shadeShift.x, p.y + paint.shadeShift.y}) > border;
                blendPixel(image, x, y, dark ? paint.shade : paint.fill);
            } else if (d <= border + paint.outlineWidth) {
                blendPixel(image, x, y, paint.outline);
            }
        }
}

Polygon ellipsePolygon(Vec2 c, double rx, double ry, int sides) {
    Polygon poly;
    for (int i = 0; i < sides; ++i) {
        const double a = 2 * kPi * i / sides;
        poly.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
    return poly;
}

void fillEllipse(sf::Image& image, Vec2 centre, double rx, double ry, const Paint& paint, int sides) {
    fillPolygon(image, ellipsePolygon(centre, rx, ry, sides), paint);
}

void fillRect(sf::Image& image, int left, int top, int width, int height, sf::Color colour) {
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) blendPixel(image, x, y, colour);
}

// Testing distance to the segment rounds the ends by itself, and equal end points give a disc.
void stroke(sf::Image& image, Vec2 a, Vec2 b, double width, sf::Color colour) {
    const double r = width / 2;
    const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x) - r)), x1 = static_cast<int>(std::ceil(std::max(a.x, b.x) + r));
    const int y0 = static_cast<int>(std::floor(std::min(a.y, b.y) - r)), y1 = static_cast<int>(std::ceil(std::max(a.y, b.y) + r));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (segmentDistance(Vec2{x + 0.5, y + 0.5}, a, b) <= r) blendPixel(image, x, y, colour);
}

static double cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Monotone chain: sorts by x then y, builds one chain forwards and the other backwards. Popping on
// a cross product <= 0 also drops duplicates and points along a straight edge.
Polygon convexHull(std::vector<Vec2> pts) {
    std::sort(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (pts.size() < 3) return pts;
    Polygon hull(2 * pts.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    // The limit t stops this pass from popping points of the finished first chain.
    for (std::size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
        hull[k++] = pts[i - 1];
    }
    // The second chain ends on the starting point again, so the last entry is dropped.
    hull.resize(k - 1);
    return hull;
}

Polygon translated(const Polygon& poly, Vec2 by) {
    Polygon out = poly;
    for (Vec2& v : out) {
        v.x += by.x;
        v.y += by.y;
    }
    return out;
}

// Pixels beyond the last whole block are ignored when f does not divide the size.
sf::Image shrink(const sf::Image& src, unsigned int f) {
    sf::Image out;
    out.create(src.getSize().x / f, src.getSize().y / f, sf::Color::Transparent);
    for (unsigned int y = 0; y < out.getSize().y; ++y)
        for (unsigned int x = 0; x < out.getSize().x; ++x) {
            double r = 0, g = 0, b = 0, a = 0;
            for (unsigned int j = 0; j < f; ++j)
                for (unsigned int i = 0; i < f; ++i) {
                    const sf::Color c = src.getPixel(x * f + i, y * f + j);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            // Leaves the pixel transparent and avoids dividing by zero.
            if (a == 0) continue;
            // Colour is divided by total alpha, alpha by the block area: one opaque red pixel in a
            // 2 x 2 block gives full red with alpha 255 / 4, rounded to 64.
            out.setPixel(x, y, sf::Color(static_cast<sf::Uint8>(std::lround(r / a)), static_cast<sf::Uint8>(std::lround(g / a)),
                                         static_cast<sf::Uint8>(std::lround(b / a)), static_cast<sf::Uint8>(std::lround(a / (f * f)))));
        }
    return out;
}

void stamp(sf::Image& target, const sf::Image& source, int x, int y) {
    // The indices are cast to int before adding, so a negative x or y works and the part outside
    // is clipped.
    for (unsigned int j = 0; j < source.getSize().y; ++j)
        for (unsigned int i = 0; i < source.getSize().x; ++i) blendPixel(target, x + static_cast<int>(i), y + static_cast<int>(j), source.getPixel(i, j));
}
