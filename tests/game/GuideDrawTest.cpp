// What the guide shows in play, read back from the window: its marks in a
// colour no tile has, the jump mark, the arrow at the play area's edge, the
// height words and the line about the gate; and with the guide off, the very
// pixels of a game without it. With ZORB_GUIDE_SHOTS=FOLDER the pictures are
// saved there (the README's come from here).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "GameDriver.h"
#include "QuietMissions.h"
#include "game/GameState.h"
#include "game/MissionSetup.h"
#include "support/ScriptedInput.h"
#include "support/TestGame.h"

namespace {

// A pixel of the guide's colour (its marks, words and arrow): strong red and
// blue, little green, as no stone of the city is.
bool guideColoured(sf::Color c) { return c.r > 200 && c.b > 160 && c.g < 120; }

int guidePixels(const sf::Image& image, sf::IntRect area) {
    int count = 0;
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x)
            if (guideColoured(image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)))) ++count;
    return count;
}

// A game at the spot's mission, in play, its ants shut away, every frame's picture kept.
struct GuidedGame {
    explicit GuidedGame(int spot, InputRule rule = InputRule::Guided, bool guideOn = true) {
        GameSeams seams = testSeams(now, 9);
        seams.inputRule = rule;
        seams.kept.game.guide = guideOn;
        game = std::make_unique<TestGame>(testAssets(), keys.input(), seams);
        EXPECT_TRUE(game->start());
        game->window.setFramerateLimit(0);
        game->onFrameDrawn([this] {
            sf::Texture picture;
            picture.create(game->window.getSize().x, game->window.getSize().y);
            picture.update(game->window);
            shot = picture.copyToImage();
        });
        while (game->gameState == GameState::Intro) game->step();
        std::srand(seedPicking(spot));
        tap(sf::Keyboard::G);
        while (game->gameState != GameState::StoryWait) game->step();
        tap(sf::Keyboard::Space);
        EXPECT_EQ(game->gameState, GameState::Playing);
        shutAntsInRooms(game->ants);
    }
    void tap(sf::Keyboard::Key key) {
        keys.press(key);
        game->step();
        keys.release(key);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) game->step();
    }
    // The hero standing at a cell, the frames to come showing the route from there.
    void standAt(int x, int y, int level, int facing) {
        Player& hero = game->player;
        hero.x = x, hero.y = y, hero.level = level, hero.facing = facing;
        hero.state = PlayerState::Standing;
    }
    void save(const char* name) const {
        if (const char* folder = std::getenv("ZORB_GUIDE_SHOTS")) shot.saveToFile(std::string(folder) + "/" + name);
    }

    ScriptedInput keys;
    sf::Time now;
    std::unique_ptr<TestGame> game;
    sf::Image shot;
};

// The play area in the 640 x 480 window: x 32..608, y 48..360.
const sf::IntRect kPlayArea(32, 48, 576, 312);

TEST(GuideDraw, GuideOffDrawsThePixelsOfAGameWithoutIt) {
    GuidedGame off(8, InputRule::Guided, false), without(8, InputRule::Fair, true);
    for (GuidedGame* game : {&off, &without}) game->keys.press(game->game->bindings.keyOf(Action::Forward));
    for (int frame = 0; frame < 12; ++frame) {
        off.frames(1);
        without.frames(1);
        ASSERT_EQ(off.game->player.y, without.game->player.y);
        ASSERT_TRUE(off.shot.getSize() == without.shot.getSize());
        EXPECT_EQ(std::memcmp(off.shot.getPixelsPtr(), without.shot.getPixelsPtr(),
                              off.shot.getSize().x * off.shot.getSize().y * 4),
                  0)
            << "frame " << frame;
    }
}

TEST(GuideDraw, NoTileHasTheGuidesColour) {
    for (const char* tile : {"images/Suelo.png", "images/Cubo1.png"}) {
        sf::Image picture;
        ASSERT_TRUE(picture.loadFromFile(runPath(tile)));
        const sf::Vector2u size = picture.getSize();
        int coloured = 0;
        for (unsigned y = 0; y < size.y; ++y)
            for (unsigned x = 0; x < size.x; ++x) coloured += picture.getPixel(x, y).a > 0 && guideColoured(picture.getPixel(x, y));
        EXPECT_EQ(coloured, 0) << tile;
    }
}

TEST(GuideDraw, MarksWordsAndTheLineAboutTheGate) {
    // The roof spot by the gate, (87, 131, 4): at the mission's start the line
    // about the gate, the words "3 UP" and the marks from the gate.
    GuidedGame guided(8);
    guided.frames(3);
    ASSERT_NE(guided.game->guide, nullptr);
    EXPECT_TRUE(guided.game->guide->gateLineShowing());
    EXPECT_GT(guidePixels(guided.shot, {32, 48, 576, 60}), 200) << "the line about the gate, in the upper play area";
    EXPECT_GT(guidePixels(guided.shot, kPlayArea), 1000);
    EXPECT_FALSE(guided.game->guide->marks().marks.empty());
    guided.save("guide-gate.png");

    // Past the line's time, below a roof's edge: the next mark is a jump.
    guided.frames(PlayGuide::kGateLineFrames);
    EXPECT_FALSE(guided.game->guide->gateLineShowing());
    const std::vector<RouteCell>& route = guided.game->guide->route();
    std::size_t firstJump = 0;
    while (firstJump < route.size() && !route[firstJump].jump) ++firstJump;
    ASSERT_LT(firstJump, route.size()) << "a route to a roof climbs";
    const RouteCell before = firstJump > 0 ? route[firstJump - 1] : route[0];
    guided.standAt(before.x, before.y, before.level, 0);
    guided.frames(2);
    ASSERT_FALSE(guided.game->guide->marks().marks.empty());
    EXPECT_TRUE(guided.game->guide->marks().marks.front().jump);
    EXPECT_EQ(GuideSigns::heightWords(guided.game->hostage.level - before.level), "3 UP");
    EXPECT_GT(guidePixels(guided.shot, kPlayArea), 1000);
    guided.save("guide-jump.png");
}

TEST(GuideDraw, AnArrowAtTheEdgeWhereTheRouteLeavesThePlayArea) {
    // Outside the city's south wall near the grid's east edge, the hostage at
    // (121, 29, 1): the shortest way to the gate goes round the edge of the
    // grid, and its cells there lie far off in the world.
    GuidedGame guided(3);
    guided.standAt(145, 141, 1, 3);
    guided.frames(PlayGuide::kGateLineFrames + 2);
    const std::vector<GuideMarks::Mark>& marks = guided.game->guide->marks().marks;
    ASSERT_EQ(marks.size(), 6u);
    EXPECT_TRUE(std::any_of(marks.begin(), marks.end(), [](const GuideMarks::Mark& mark) { return mark.x < 5; }))
        << "the next marks go round the grid's edge";
    // The route goes on down and to the right, round the edge of the world:
    // the arrow stands in the play area's lower right part; none upper left.
    EXPECT_GT(guidePixels(guided.shot, {400, 200, 208, 160}), 100);
    EXPECT_EQ(guidePixels(guided.shot, {32, 48, 200, 150}), 0);
    guided.save("guide-arrow.png");
}

}  // namespace
