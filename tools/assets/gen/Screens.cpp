#include "Screens.h"

#include "Figures.h"
#include "Raster.h"
#include "Tiles.h"

#include <algorithm>
#include <fstream>

bool PixelFont::load(const std::string& path) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("char ", 0) != 0) continue;
        const int code = std::stoi(line.substr(5, 2), nullptr, 16);
        std::vector<std::string> rows(8);
        for (std::string& row : rows) std::getline(in, row);
        glyphs[static_cast<char>(code)] = rows;
    }
    return glyphs.size() >= 95;
}

void PixelFont::draw(sf::Image& image, const std::string& text, int x, int y, int cell, sf::Color ink) const {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto found = glyphs.find(text[i]);
        if (found == glyphs.end()) continue;
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 8; ++col)
                if (found->second[row][col] == '#')
                    fillRect(image, x + (static_cast<int>(i) * 8 + col) * cell, y + row * cell, cell, cell, ink);
    }
}

namespace {

struct Scheme {
    sf::Color paper, ink, shadow;
};

const Scheme kSchemes[7] = {
    {sf::Color(236, 236, 236), sf::Color(20, 20, 120), sf::Color(150, 150, 150)},  // white
    {sf::Color(0, 214, 214), sf::Color(20, 20, 120), sf::Color(0, 120, 120)},      // cyan
    {sf::Color(0, 200, 40), sf::Color(255, 255, 255), sf::Color(0, 90, 20)},       // green
    {sf::Color(220, 40, 200), sf::Color(255, 255, 80), sf::Color(110, 0, 100)},    // pink
    {sf::Color(210, 20, 20), sf::Color(255, 255, 80), sf::Color(100, 0, 0)},       // red
    {sf::Color(30, 40, 210), sf::Color(255, 255, 255), sf::Color(0, 0, 110)},      // blue
    {sf::Color(0, 0, 0), sf::Color(255, 220, 40), sf::Color(150, 20, 20)},         // black
};

sf::Image blank(unsigned int w, unsigned int h, sf::Color c) {
    sf::Image image;
    image.create(w, h, c);
    return image;
}

struct SceneMover {
    int x, y, level;
    sf::Image picture;  // a sheet frame shrunk to the scene's cell size
};

// A piece of city in the game's own projection with a cell `cell` pixels
// wide: rows of digits give the block heights (0 = bare floor), movers
// stand on their cells. Painted like the game does, level by level, far to
// near. The picture is cut to what was drawn.
sf::Image miniCity(const std::vector<std::string>& heights, int cell, const std::vector<SceneMover>& movers) {
    const int rows = static_cast<int>(heights.size()), cols = static_cast<int>(heights[0].size());
    const int half = cell / 2, quarter = cell / 4;
    const int width = (rows + cols) * half, height = (rows + cols) * quarter + 6 * half + cell;
    sf::Image scene = blank(static_cast<unsigned>(width), static_cast<unsigned>(height), sf::Color::Transparent);
    const double ox = rows * half - half, oy = 6 * half;
    auto at = [&](int x, int y) { return Vec2{ox + half * (x - y), oy + quarter * (x + y)}; };
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) drawFloor(scene, at(x, y).x, at(x, y).y, cell);
    for (int level = 1; level <= 6; ++level)
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < cols; ++x) {
                const Vec2 p = at(x, y);
                const double top = p.y - half - half * (level - 1);
                if (heights[y][x] - '0' >= level) drawCube(scene, p.x, top, cell);
                for (const SceneMover& m : movers)
                    if (m.x == x && m.y == y && m.level == level) stamp(scene, m.picture, static_cast<int>(p.x), static_cast<int>(top));
            }
    int minX = width, minY = height, maxX = -1, maxY = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (scene.getPixel(x, y).a) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    sf::Image cut = blank(static_cast<unsigned>(maxX - minX + 1), static_cast<unsigned>(maxY - minY + 1), sf::Color::Transparent);
    cut.copy(scene, 0, 0, sf::IntRect(minX, minY, maxX - minX + 1, maxY - minY + 1));
    return cut;
}

// The intro's picture: a corner of the city at night with the two heroes
// and two ants, at 1/8 of the game's size (a cell 64 pixels wide).
sf::Image introScene(unsigned int width, unsigned int height) {
    sf::Image scene = blank(width, height, sf::Color(16, 18, 40));
    // Stars in the night sky, placed by a fixed rule.
    for (int i = 0; i < 60; ++i) {
        const int x = (i * 97 + 31) % static_cast<int>(width), y = (i * 53 + 7) % static_cast<int>(height / 2);
        fillRect(scene, x, y, 2, 2, sf::Color(200, 200, 230));
    }
    const std::vector<SceneMover> movers = {
        {3, 3, 1, shrink(personFrame(boyLook(), Pose::Walking, 3), 8)},
        {4, 3, 2, shrink(personFrame(girlLook(), Pose::Standing, 2), 8)},
        {2, 5, 1, shrink(antFrame(0, 0), 8)},
        {5, 5, 1, shrink(antFrame(1, 1), 8)},
    };
    const sf::Image city = miniCity({"2220222", "2000002", "2010001", "1000100", "2000000", "2000000", "1000000"}, 64, movers);
    stamp(scene, city, (static_cast<int>(width) - static_cast<int>(city.getSize().x)) / 2,
          static_cast<int>(height) - static_cast<int>(city.getSize().y) + 8);
    return scene;
}

void frameBox(sf::Image& image, int x, int y, int w, int h, int thickness, sf::Color colour) {
    fillRect(image, x, y, w, thickness, colour);
    fillRect(image, x, y + h - thickness, w, thickness, colour);
    fillRect(image, x, y, thickness, h, colour);
    fillRect(image, x + w - thickness, y, thickness, h, colour);
}

}  // namespace

const std::vector<std::string>& introSchemes() {
    static const std::vector<std::string> names = {"white", "cyan", "green", "pink", "red", "blue", "black"};
    return names;
}

sf::Image introPicture(const PixelFont& font, int index) {
    const Scheme& scheme = kSchemes[index];
    sf::Image image = blank(640, 480, scheme.paper);
    // The title, 7 pixels to a font cell, with a drop shadow.
    const std::string title = "ZORBELLINE";
    const int cell = 7, titleX = (640 - static_cast<int>(title.size()) * 8 * cell) / 2, titleY = 14;
    font.draw(image, title, titleX + 4, titleY + 4, cell, scheme.shadow);
    font.draw(image, title, titleX, titleY, cell, scheme.ink);
    // The picture in a black frame.
    static const sf::Image scene = introScene(552, 282);
    fillRect(image, 36, 84, 568, 298, sf::Color(0, 0, 0));
    stamp(image, scene, 44, 92);
    frameBox(image, 40, 88, 560, 290, 4, scheme.ink);
    // A line of small print under the question band.
    const std::string line = "RESCUE THE HOSTAGE!";
    font.draw(image, line, (640 - static_cast<int>(line.size()) * 16) / 2, 432, 2, scheme.ink);
    return image;
}

sf::Image storyPicture() {
    sf::Image image = blank(640, 480, sf::Color(28, 26, 36));
    // The city wall: rows of small cubes behind the page.
    for (int level = -1; level < 22; ++level)
        for (int col = -1; col < 22; ++col) {
            const double x = col * 32.0 - (level % 2 != 0) * 16.0;
            const double y = 480 - 40 - level * 24.0;
            drawCube(image, x, y, 32);
        }
    // The page: parchment with a dark edge and a thin inner rule.
    fillRect(image, 58, 48, 524, 330, sf::Color(40, 26, 16));
    fillRect(image, 64, 54, 512, 318, sf::Color(238, 228, 196));
    frameBox(image, 70, 60, 500, 306, 2, sf::Color(170, 140, 100));
    // Between the greeting and the tale: the walled city of the story, and
    // the hero at its gate.
    const std::vector<SceneMover> hero = {{2, 5, 1, shrink(personFrame(boyLook(), Pose::Standing, 0), 16)}};
    const sf::Image city = miniCity({"31113", "10001", "10301", "10001", "31013", "00000"}, 32, hero);
    stamp(image, city, 392 - static_cast<int>(city.getSize().x) / 2, 212 - static_cast<int>(city.getSize().y));
    return image;
}
