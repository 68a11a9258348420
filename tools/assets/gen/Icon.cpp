#include "Icon.h"

#include "Figures.h"
#include "Raster.h"
#include "Tiles.h"

namespace {

// Every icon size divides this, so shrinking stays a plain block average.
constexpr unsigned int kDrawSize = 1536;

// Each pixel of `source` becomes a `factor` x `factor` block.
sf::Image enlarged(const sf::Image& source, unsigned int factor) {
    sf::Image out;
    out.create(source.getSize().x * factor, source.getSize().y * factor, sf::Color::Transparent);
    for (unsigned int y = 0; y < out.getSize().y; ++y)
        for (unsigned int x = 0; x < out.getSize().x; ++x) out.setPixel(x, y, source.getPixel(x / factor, y / factor));
    return out;
}

sf::Image drawIcon() {
    sf::Image image;
    image.create(kDrawSize, kDrawSize, sf::Color::Transparent);
    // A rounded night-blue plate, so that the icon reads on light and dark
    // menus alike.
    Paint plate;
    plate.fill = sf::Color(28, 34, 78);
    plate.outline = sf::Color(12, 12, 30);
    plate.outlineWidth = 36;
    plate.outlineInside = true;
    const double r = 220, lo = 40, hi = kDrawSize - 40;
    std::vector<Vec2> corners;
    for (const Vec2& c : {Vec2{lo + r, lo + r}, Vec2{hi - r, lo + r}, Vec2{hi - r, hi - r}, Vec2{lo + r, hi - r}})
        for (const Vec2& v : ellipsePolygon(c, r, r, 64)) corners.push_back(v);
    fillPolygon(image, convexHull(corners), plate);

    // The wall: three courses of cubes running down to the right, drawn
    // back to front, the top course one cube shorter.
    const double cube = 440;
    const int courses[3] = {4, 4, 3};
    for (int level = 0; level < 3; ++level)
        for (int i = 0; i < courses[level]; ++i)
            drawCube(image, 150 + i * cube / 2, 545 + i * cube / 4 - level * cube / 2, cube);

    // The hero in front, facing the viewer.
    stamp(image, enlarged(personFrame(boyLook(), Pose::Standing, 2), 3), -230, 110);
    return image;
}

}  // namespace

const std::vector<unsigned int>& iconSizes() {
    static const std::vector<unsigned int> sizes{16, 32, 48, 64, 128, 256};
    return sizes;
}

sf::Image iconPicture(unsigned int size) {
    static const sf::Image large = drawIcon();
    return shrink(large, kDrawSize / size);
}
