#include <gtest/gtest.h>

#include "support/TestSupport.h"

namespace {

sf::Image loadPicture(const std::string& name) {
    sf::Image image;
    EXPECT_TRUE(image.loadFromFile(runPath("images/" + name))) << name;
    return image;
}

double brightness(sf::Color c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

int lowestOpaque(const sf::Image& image, unsigned int x) {
    for (int y = static_cast<int>(image.getSize().y) - 1; y >= 0; --y)
        if (image.getPixel(x, static_cast<unsigned int>(y)).a == 255) return y;
    return -1;
}

}  // namespace

TEST(FloorTile, IsADiamondFillingItsPicture) {
    const sf::Image floor = loadPicture("Suelo.png");
    EXPECT_EQ(floor.getPixel(256, 128).a, 255);
    for (auto [x, y] : {std::pair{256u, 1u}, std::pair{510u, 128u}, std::pair{256u, 254u}, std::pair{1u, 128u}})
        EXPECT_EQ(floor.getPixel(x, y).a, 255) << "near the corner " << x << "," << y;
    for (auto [x, y] : {std::pair{0u, 0u}, std::pair{511u, 0u}, std::pair{0u, 255u}, std::pair{511u, 255u}, std::pair{100u, 20u}})
        EXPECT_EQ(floor.getPixel(x, y).a, 0) << "outside at " << x << "," << y;
}

TEST(FloorTile, NeighbouringTilesMeetWithoutGaps) {
    // Lay 3 x 3 cells as the city does (a column steps (256, 128), a row
    // (-256, 128)) and look at every pixel around the middle cell.
    const sf::Image floor = loadPicture("Suelo.png");
    sf::Image patch;
    patch.create(1536, 768, sf::Color::Transparent);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) patch.copy(floor, 512 + 256 * (x - y), 128 * (x + y), sf::IntRect(0, 0, 0, 0), true);
    int holes = 0;
    for (unsigned int py = 128; py < 128 + 512; ++py)
        for (unsigned int px = 512; px < 1024; ++px) {
            // The middle cell's diamond and a margin around it lie inside
            // the patch's covered area.
            const double dx = (px + 0.5 - 768.0) / 512.0, dy = (py + 0.5 - 384.0) / 256.0;
            if (std::abs(dx) + std::abs(dy) < 0.95) holes += patch.getPixel(px, py).a != 255;
        }
    EXPECT_EQ(holes, 0);
}

TEST(CubeTile, ThreeFacesInStronglyDifferentShades) {
    const sf::Image cube = loadPicture("Cubo1.png");
    const double top = brightness(cube.getPixel(256, 60)), left = brightness(cube.getPixel(60, 300)),
                 right = brightness(cube.getPixel(452, 300));
    EXPECT_GT(top, left + 40);
    EXPECT_GT(left, right + 40);
}

TEST(CubeTile, HasADarkOutlineAroundItsFaces) {
    const sf::Image cube = loadPicture("Cubo1.png");
    // Just inside the silhouette, on the edge between top and side faces,
    // and on the upright middle edge.
    for (auto [x, y] : {std::pair{256u, 4u}, std::pair{4u, 256u}, std::pair{507u, 256u}, std::pair{256u, 507u},
                        std::pair{128u, 192u}, std::pair{384u, 192u}, std::pair{256u, 384u}}) {
        const sf::Color c = cube.getPixel(x, y);
        EXPECT_EQ(c.a, 255) << x << "," << y;
        EXPECT_LT(brightness(c), 50) << x << "," << y;
    }
    EXPECT_EQ(cube.getPixel(0, 0).a, 0);
    EXPECT_EQ(cube.getPixel(511, 511).a, 0);
}

TEST(CubeTile, StandsExactlyOnTheFloorDiamondOfItsCell) {
    // Drawn 256 higher than the floor of the same cell, the cube's foot
    // follows the lower edges of the floor diamond.
    const sf::Image cube = loadPicture("Cubo1.png");
    const sf::Image floor = loadPicture("Suelo.png");
    for (unsigned int x = 8; x < 512; x += 24) EXPECT_NEAR(lowestOpaque(cube, x), lowestOpaque(floor, x) + 256, 1) << "column " << x;
}
