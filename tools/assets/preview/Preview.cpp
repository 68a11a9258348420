// Renders the game view of the city with a few movers from the generated
// sheets into a PNG, to judge how the pictures read at play size:
//   zorb_asset_preview <out.png>     (run in the game's folder, with a display)
#include "city/CityMap.h"

#include <SFML/Graphics.hpp>

#include <iostream>

namespace {

// Borrows its texture, which must outlive the list; the frame is in texture pixels, while x, y and
// level are city cells.
struct Placed {
    const sf::Texture* texture;
    sf::IntRect frame;
    int x, y, level;
};

// rowTop is a pixel offset, not a row index. Facing 3 takes the leftmost column, so personFrame(3,
// 0) starts at (0, 0) and personFrame(0, 2040) at (512, 2040).
sf::IntRect personFrame(int facing, int rowTop) {
    static const int columns[4] = {512, 1024, 1536, 0};
    return {columns[facing], rowTop, 512, 512};
}

// Here row is an index: antFrame(1, 1) starts at (1008, 579). Columns step 504 but frames are 512
// wide, so neighbours share 8 pixels.
sf::IntRect antFrame(int facing, int row) {
    static const int columns[4] = {504, 1008, 1512, 0};
    return {columns[facing], 579 * row, 512, 512};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zorb_asset_preview <out.png>\n";
        return 2;
    }
    CityMap city(148, 148);
    sf::Texture man, girl, ant, grenade;
    if (!man.loadFromFile("images/man.png") || !girl.loadFromFile("images/girl.png") ||
        !ant.loadFromFile("images/ant2.png") || !grenade.loadFromFile("images/grenade.png"))
        return 1;
    const std::vector<Placed> movers = {
        {&man, personFrame(3, 0), 62, 130, 1},     {&man, personFrame(0, 2040), 60, 128, 1},
        {&man, personFrame(1, 552), 64, 126, 1},   {&man, personFrame(2, 1536), 58, 132, 1},
        {&girl, personFrame(2, 0), 64, 132, 1},    {&girl, personFrame(3, 1030), 66, 130, 1},
        {&ant, antFrame(0, 0), 60, 134, 1},        {&ant, antFrame(1, 1), 66, 134, 1},
        {&ant, antFrame(2, 0), 56, 130, 1},        {&ant, antFrame(3, 1), 68, 128, 1},
        {&grenade, {512, 0, 512, 512}, 62, 136, 1}, {&grenade, {0, 0, 512, 512}, 63, 128, 1},
    };
    sf::RenderTexture target;
    if (!target.create(640, 480)) return 1;
    sf::View view(sf::FloatRect(0, 0, 576, 312));
    // The viewport covers 576 x 312 of the 640 x 480 pixels, so this gives 13 world units per
    // pixel on both axes and a 512-wide tile spans about 39.
    view.zoom(13);
    view.setViewport(sf::FloatRect(0.05f, 0.1f, 0.9f, 0.65f));
    view.setCenter(city.isoPosition(62, 130, 1));
    target.clear(sf::Color::Black);
    target.setView(view);
    city.draw(target);
    // Drawn after the city in list order, with no depth sorting.
    for (const Placed& p : movers) {
        sf::Sprite sprite(*p.texture, p.frame);
        // Puts row 256 of the frame at the cell's position, raising the picture by one level's
        // height.
        sprite.setOrigin(0, 256);
        sprite.setPosition(city.isoPosition(p.x, p.y, p.level));
        target.draw(sprite);
    }
    // Finishes the render texture, so it must come before the copy below.
    target.display();
    return target.getTexture().copyToImage().saveToFile(argv[1]) ? 0 : 1;
}
