// Movers hidden by blocks show through them: the covered part of the hero,
// the hostage and the ants near the hero is painted over the city in a flat
// colour each, exactly where blocks painted after them cover their body; where
// nobody is hidden, or with outlines off, the picture is the plain one.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "actors/Ant.h"
#include "actors/Hostage.h"
#include "actors/MoverRoster.h"
#include "actors/Player.h"
#include "base/AssetStore.h"
#include "base/GameClock.h"
#include "city/CityMap.h"
#include "support/LiteralDraw.h"
#include "support/TestSupport.h"

namespace {

sf::Image shot(sf::RenderTexture& target, const sf::View& view, const std::function<void()>& paint) {
    target.setView(view);
    target.clear(sf::Color::Black);
    paint();
    target.display();
    return target.getTexture().copyToImage();
}

int differing(const sf::Image& a, const sf::Image& b) {
    int count = 0;
    for (unsigned int y = 0; y < a.getSize().y; ++y)
        for (unsigned int x = 0; x < a.getSize().x; ++x) count += a.getPixel(x, y) != b.getPixel(x, y);
    return count;
}

// --- Plain pictures: where each kind's outline must show, to the pixel ------

// A sheet transparent but for a body, local (192..320, 64..448), in the one
// frame a mover facing 2 shows; a wrong frame shows nothing.
sf::Texture bodySheet(sf::Vector2u size, sf::Vector2i frame, sf::Color colour) {
    sf::Image image;
    image.create(size.x, size.y, sf::Color::Transparent);
    for (int y = 64; y < 448; ++y)
        for (int x = 192; x < 320; ++x) image.setPixel(frame.x + x, frame.y + y, colour);
    sf::Texture texture;
    texture.loadFromImage(image);
    return texture;
}

sf::Texture flat(sf::Vector2u size, sf::Color colour, unsigned int transparentRows = 0) {
    sf::Image image;
    image.create(size.x, size.y, colour);
    for (unsigned int y = 0; y < transparentRows; ++y)
        for (unsigned int x = 0; x < size.x; ++x) image.setPixel(x, y, sf::Color::Transparent);
    sf::Texture texture;
    texture.loadFromImage(image);
    return texture;
}

enum Who { HeroKind, HostageKind, AntKind };

struct Case {
    std::string name;
    Who who;                 // stands at (70, 70, 1), a block in front of it at (71, 71, 1)
    sf::Vector2i heroAt;     // where the hero stands, when it is not the one tried
    bool outlines;
    unsigned int clearRows;  // rows at the top of the block picture left transparent
    sf::Color expected;      // the colour of the covered body; transparent: nothing changes
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class PlainPictures : public ::testing::TestWithParam<Case> {};

TEST_P(PlainPictures, OnlyTheCoveredBodyTakesTheOutlineColour) {
    const Case& c = GetParam();
    std::vector<std::string> rows = emptyCityRows();
    putBlock(rows, 69, 69, 1);  // behind: painted before
    putBlock(rows, 71, 71, 1);  // in front: its picture covers the lower half of the body
    CityMap city(148, 148, rows, testAssets());
    const sf::Texture floor = flat({512, 256}, sf::Color::Green);
    const sf::Texture block = flat({512, 512}, sf::Color::Blue, c.clearRows);
    city.textures = {&floor, &block};
    const sf::Texture person = bodySheet({2048, 2552}, {1536, 0}, sf::Color::Red);
    const sf::Texture antSheet = bodySheet({2024, 1091}, {1512, 0}, sf::Color::Magenta);

    const GameTime time;
    Player hero(testAssets());
    Hostage hostage(testAssets());
    std::vector<Ant> ants;
    MoverRoster roster;
    roster.hero = &hero;
    roster.ants = &ants;
    auto stand = [](Entity& mover, const sf::Texture& sheet, sf::Vector2i at) {
        mover.texture = &sheet;
        mover.prepareSprite();
        mover.x = at.x;
        mover.y = at.y;
        mover.level = 1;
        mover.facing = 2;
    };
    const sf::Vector2i spot(70, 70);
    stand(hero, person, c.who == HeroKind ? spot : c.heroAt);
    hero.state = PlayerState::Standing;
    if (c.who == HostageKind) {
        stand(hostage, person, spot);
        hostage.state = HostageState::Following;
        roster.hostage = &hostage;
    }
    if (c.who == AntKind) {
        ants.emplace_back(testAssets(), time);
        stand(ants.back(), antSheet, spot);
        ants.back().state = AntState::Thinking;
    }

    sf::RenderTexture target;
    ASSERT_TRUE(target.create(256, 256));
    const sf::Vector2f anchor = city.isoPosition(spot.x, spot.y, 1);
    const sf::View view(anchor + sf::Vector2f(256.f, 0.f), sf::Vector2f(1024.f, 1024.f));
    const sf::Image plain = shot(target, view, [&] { roster.draw(city, target); });
    const sf::Image drawn = shot(target, view, [&] { roster.draw(city, target, c.outlines); });

    if (c.expected == sf::Color::Transparent) {
        EXPECT_EQ(differing(drawn, plain), 0);
        return;
    }
    // The covered body in the sprite's own coordinates (its top-left at
    // anchor - (0, 256)): the body's columns, from the block's top edge down.
    const sf::FloatRect covered(192.f, 256.f, 128.f, 192.f);
    const float pixel = 4.f;  // world units per pixel of this view
    int wrong = 0, outlined = 0;
    for (unsigned int py = 0; py < 256; ++py)
        for (unsigned int px = 0; px < 256; ++px) {
            const sf::Vector2f world = target.mapPixelToCoords({static_cast<int>(px), static_cast<int>(py)}, view);
            const sf::Vector2f local = world + sf::Vector2f(pixel / 2, pixel / 2) - anchor + sf::Vector2f(0.f, 256.f);
            const bool surelyIn = local.x > covered.left + pixel && local.x < covered.left + covered.width - pixel &&
                                  local.y > covered.top + pixel && local.y < covered.top + covered.height - pixel;
            const bool surelyOut = local.x < covered.left - pixel || local.x > covered.left + covered.width + pixel ||
                                   local.y < covered.top - pixel || local.y > covered.top + covered.height + pixel;
            if (surelyIn) {
                wrong += drawn.getPixel(px, py) != c.expected;
                outlined += 1;
            } else if (surelyOut) {
                wrong += drawn.getPixel(px, py) != plain.getPixel(px, py);
            }
        }
    EXPECT_GT(outlined, 30 * 40) << "pixels of the covered body tried";
    EXPECT_EQ(wrong, 0) << "pixels off the outline's colour inside the covered body or changed outside it";
}

const sf::Color none = sf::Color::Transparent;
INSTANTIATE_TEST_SUITE_P(
    Kinds, PlainPictures,
    ::testing::Values(Case{"hero", HeroKind, {}, true, 0, kHeroOutline},
                      Case{"hostage", HostageKind, {5, 5}, true, 0, kHostageOutline},
                      Case{"ant_six_cells_from_the_hero", AntKind, {64, 70}, true, 0, kAntOutline},
                      Case{"ant_seven_cells_from_the_hero", AntKind, {70, 77}, true, 0, none},
                      Case{"hero_outlines_off", HeroKind, {}, false, 0, none},
                      Case{"hero_under_the_clear_part_of_the_block", HeroKind, {}, true, 448, none}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

// --- The game's city and sheets ----------------------------------------------

// The girl at (58, 136, 1), five steps from the gate: in the third view a
// stack of blocks stands between her and the camera; in the others nothing does.
class GameCity : public ::testing::TestWithParam<int> {
protected:
    struct World {
        CityMap city{148, 148, testAssets()};
        Player hero{testAssets()};
        MoverRoster roster;
        sf::RenderTexture target;
        World() {
            hero.texture = hero.girlTexture;
            hero.prepareSprite();
            hero.state = PlayerState::Standing;
            roster.hero = &hero;
            testAssets().finishLoading();
            target.create(640, 480);
        }
    };
    static World& world() {
        static World shared;
        return shared;
    }
};

TEST_P(GameCity, TheGirlShowsThroughTheStackOnlyWhenItHidesHer) {
    const int view = GetParam();
    World& w = world();
    w.city.resetView();
    w.hero.x = 58;
    w.hero.y = 136;
    w.hero.level = 1;
    w.hero.facing = 0;
    w.roster.turnView(w.city, view);
    // The camera of play.
    sf::View camera(sf::FloatRect(0.f, 0.f, 640.f, 480.f));
    camera.setSize(576.f, 312.f);
    camera.setViewport(sf::FloatRect(0.05f, 0.1f, 0.9f, 0.65f));
    camera.zoom(13.f);
    camera.setCenter(w.city.isoPosition(w.hero.x, w.hero.y, w.hero.level));

    const LiteralDraw literal(w.city, testAssets());
    const sf::Image plain = shot(w.target, camera, [&] { literal.draw(w.city, w.roster, w.target); });
    const sf::Image off = shot(w.target, camera, [&] { w.roster.draw(w.city, w.target, false); });
    const sf::Image on = shot(w.target, camera, [&] { w.roster.draw(w.city, w.target, true); });
    EXPECT_EQ(differing(off, plain), 0) << "outlines off: the plain picture, pixel for pixel";

    // Every changed pixel is the hero's colour, within her sprite.
    const sf::FloatRect box = w.hero.sprite.getGlobalBounds();
    const sf::Vector2i from = w.target.mapCoordsToPixel({box.left, box.top}, camera);
    const sf::Vector2i to = w.target.mapCoordsToPixel({box.left + box.width, box.top + box.height}, camera);
    int outlined = 0, stray = 0;
    for (unsigned int y = 0; y < 480; ++y)
        for (unsigned int x = 0; x < 640; ++x) {
            if (on.getPixel(x, y) == off.getPixel(x, y)) continue;
            const bool inBox = static_cast<int>(x) >= from.x && static_cast<int>(x) <= to.x &&
                               static_cast<int>(y) >= from.y && static_cast<int>(y) <= to.y;
            (on.getPixel(x, y) == kHeroOutline && inBox ? outlined : stray) += 1;
        }
    EXPECT_EQ(stray, 0);
    if (view == 2)
        EXPECT_GT(outlined, 200) << "her whole body, some 250 pixels, shows through";
    else
        EXPECT_EQ(outlined, 0) << "nothing hides her: nothing changes";
}

INSTANTIATE_TEST_SUITE_P(Views, GameCity, ::testing::Values(0, 1, 2, 3));

}  // namespace
