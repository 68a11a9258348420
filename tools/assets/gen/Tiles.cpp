#include "Tiles.h"

#include "Raster.h"

namespace {

const sf::Color kFloor(112, 120, 104), kFloorLight(126, 134, 116), kFloorDark(98, 105, 92);
const sf::Color kTop(222, 214, 190), kLeft(150, 144, 132), kRight(84, 82, 90), kEdge(24, 22, 30);
const sf::Color kTopPanel(206, 198, 174), kLeftPanel(138, 132, 121), kRightPanel(76, 74, 82);

// A polygon scaled from a 512-wide tile to `width` and moved to (x, y).
Polygon place(const Polygon& poly, double x, double y, double width) {
    const double k = width / 512.0;
    Polygon out;
    for (const Vec2& v : poly) out.push_back({x + v.x * k, y + v.y * k});
    return out;
}

Paint flat(sf::Color c) {
    Paint p;
    p.fill = c;
    return p;
}

// A face with a slightly different panel inset into it, so that blocks
// read as cut stone rather than flat cardboard.
void face(sf::Image& image, const Polygon& outer, const Polygon& inner, sf::Color base, sf::Color panel) {
    fillPolygon(image, outer, flat(base));
    fillPolygon(image, inner, flat(panel));
}

Polygon inset(const Polygon& poly, double amount) {
    Vec2 c;
    for (const Vec2& v : poly) {
        c.x += v.x / poly.size();
        c.y += v.y / poly.size();
    }
    Polygon out;
    for (const Vec2& v : poly) out.push_back({c.x + (v.x - c.x) * amount, c.y + (v.y - c.y) * amount});
    return out;
}

}  // namespace

void drawFloor(sf::Image& image, double x, double y, double width) {
    const Polygon diamond{{256, 0}, {512, 128}, {256, 256}, {0, 128}};
    fillPolygon(image, place(diamond, x, y, width), flat(kFloor));
    // A soft bevel: lit on the far edges, shaded on the near ones. Neighbours
    // meet light against dark, which marks the cells without a hard seam.
    const Polygon farLeft{{256, 0}, {0, 128}, {24, 128}, {256, 12}};
    const Polygon farRight{{256, 0}, {512, 128}, {488, 128}, {256, 12}};
    const Polygon nearLeft{{0, 128}, {256, 256}, {256, 244}, {24, 128}};
    const Polygon nearRight{{512, 128}, {256, 256}, {256, 244}, {488, 128}};
    fillPolygon(image, place(farLeft, x, y, width), flat(kFloorLight));
    fillPolygon(image, place(farRight, x, y, width), flat(kFloorLight));
    fillPolygon(image, place(nearLeft, x, y, width), flat(kFloorDark));
    fillPolygon(image, place(nearRight, x, y, width), flat(kFloorDark));
}

void drawCube(sf::Image& image, double x, double y, double width) {
    const Polygon top{{256, 0}, {512, 128}, {256, 256}, {0, 128}};
    const Polygon left{{0, 128}, {256, 256}, {256, 512}, {0, 384}};
    const Polygon right{{256, 256}, {512, 128}, {512, 384}, {256, 512}};
    face(image, place(top, x, y, width), place(inset(top, 0.62), x, y, width), kTop, kTopPanel);
    face(image, place(left, x, y, width), place(inset(left, 0.62), x, y, width), kLeft, kLeftPanel);
    face(image, place(right, x, y, width), place(inset(right, 0.62), x, y, width), kRight, kRightPanel);
    // The three inner edges and a thick outline inside the silhouette.
    const double k = width / 512.0;
    const double edge = 16 * k;
    stroke(image, {x + 256 * k, y + 256 * k}, {x + 4 * k, y + 130 * k}, edge, kEdge);
    stroke(image, {x + 256 * k, y + 256 * k}, {x + 508 * k, y + 130 * k}, edge, kEdge);
    stroke(image, {x + 256 * k, y + 256 * k}, {x + 256 * k, y + 508 * k}, edge, kEdge);
    Paint rim;
    rim.fill = sf::Color::Transparent;
    rim.outline = kEdge;
    rim.outlineWidth = 18 * k;
    rim.outlineInside = true;
    const Polygon hexagon{{256, 0}, {512, 128}, {512, 384}, {256, 512}, {0, 384}, {0, 128}};
    fillPolygon(image, place(hexagon, x, y, width), rim);
}

sf::Image floorTile() {
    sf::Image image;
    image.create(512, 256, sf::Color::Transparent);
    drawFloor(image, 0, 0, 512);
    return image;
}

sf::Image cubeTile() {
    sf::Image image;
    image.create(512, 512, sf::Color::Transparent);
    drawCube(image, 0, 0, 512);
    // Nothing may stick out of the silhouette (the round ends of the edge
    // strokes would), or the foot of the cube would not sit on its diamond.
    const Polygon hexagon{{256, 0}, {512, 128}, {512, 384}, {256, 512}, {0, 384}, {0, 128}};
    for (unsigned int y = 0; y < 512; ++y)
        for (unsigned int x = 0; x < 512; ++x)
            if (signedDistance(hexagon, Vec2{x + 0.5, y + 0.5}) > 0) image.setPixel(x, y, sf::Color::Transparent);
    return image;
}
