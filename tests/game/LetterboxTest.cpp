// The picture keeps its 4:3 shape in a window of any size: letterboxed,
// centred, the rest black; at 640 x 480 and 1280 x 960 exactly as drawn before.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>

#include "base/AssetStore.h"
#include "GameDriver.h"
#include "game/Game.h"
#include "game/GameState.h"
#include "game/Letterbox.h"
#include "support/ScriptedInput.h"

namespace {

// One row of the tables below: a window size and the box, as left, top, width and height in
// pixels, that the picture should fill in it. For 1000 x 480 the height sets the scale: 480 * 4 /
// 3 = 640 wide, leaving (1000 - 640) / 2 = 180 on each side.
struct BoxCase {
    sf::Vector2u window;
    sf::IntRect box;
};

// GoogleTest finds this through the argument's namespace and prints a failing row as its window,
// such as 480x700, instead of as raw bytes.
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.window.x << "x" << c.window.y; }

class LetterboxPlace : public ::testing::TestWithParam<BoxCase> {};

TEST_P(LetterboxPlace, LargestCentredFourByThree) { EXPECT_EQ(letterbox(GetParam().window), GetParam().box); }

// The rows cover exact fits, windows too wide and windows too tall. In 480 x 700 the width sets
// the scale: 480 * 3 / 4 = 360 high, with (700 - 360) / 2 = 170 above.
INSTANTIATE_TEST_SUITE_P(Table, LetterboxPlace,
                         ::testing::Values(BoxCase{{640, 480}, {0, 0, 640, 480}},
                                           BoxCase{{1280, 960}, {0, 0, 1280, 960}},
                                           BoxCase{{1000, 480}, {180, 0, 640, 480}},
                                           BoxCase{{480, 700}, {0, 170, 480, 360}},
                                           BoxCase{{1920, 1080}, {240, 0, 1440, 1080}},
                                           BoxCase{{1280, 1024}, {0, 32, 1280, 960}},
                                           BoxCase{{3840, 2160}, {480, 0, 2880, 2160}}));

// Whole-number scaling: the largest whole multiple of 640 x 480, centred;
// a window too small for one is fitted as usual.
class WholeScalePlace : public ::testing::TestWithParam<BoxCase> {};

TEST_P(WholeScalePlace, LargestWholeMultipleCentred) { EXPECT_EQ(letterbox(GetParam().window, true), GetParam().box); }

// 1279 x 959 is one pixel short of a doubling each way, so it stays at 640 x 480, and the odd
// remainders round down: 639 / 2 = 319 and 479 / 2 = 239. 480 x 700 cannot hold even one whole
// picture, so its box is the same as in the table above.
INSTANTIATE_TEST_SUITE_P(Table, WholeScalePlace,
                         ::testing::Values(BoxCase{{640, 480}, {0, 0, 640, 480}},
                                           BoxCase{{1280, 960}, {0, 0, 1280, 960}},
                                           BoxCase{{1920, 1080}, {320, 60, 1280, 960}},
                                           BoxCase{{1279, 959}, {319, 239, 640, 480}},
                                           BoxCase{{3840, 2160}, {640, 120, 2560, 1920}},
                                           BoxCase{{480, 700}, {0, 170, 480, 360}}));

TEST(Letterboxed, FourByThreeWindowsKeepEveryViewportToTheBit) {
    const sf::FloatRect panel(0.05f, 0.8f, 0.9f, 0.15f);
    for (sf::Vector2u size : {sf::Vector2u(640, 480), sf::Vector2u(1280, 960)}) {
        const sf::FloatRect kept = letterboxed(panel, size);
        // Compared exactly, not within a tolerance: in a 4:3 window even a last-bit change in a
        // viewport fails.
        EXPECT_EQ(kept, panel);
    }
    // 1000 x 480: the panel moves right by the 180-pixel bar, its size in pixels kept.
    const sf::FloatRect moved = letterboxed(panel, {1000, 480});
    // Viewports are fractions of the window, so multiplying by 1000 gives pixels: 180 + 0.05 * 640
    // = 212 from the left edge, and a width of 576.
    EXPECT_FLOAT_EQ(moved.left * 1000, 180 + 0.05f * 640);
    EXPECT_FLOAT_EQ(moved.width * 1000, 0.9f * 640);
    EXPECT_FLOAT_EQ(moved.top, panel.top);
}

// The intro, play and options screens of one seeded game, drawn in a window of `size`.
std::map<int, sf::Image> screensAt(sf::Vector2u size) {
    // The same seeds for each window size make the runs play alike, which is what lets pictures
    // from two runs be compared pixel for pixel.
    std::srand(11);
    ScriptedInput keys;
    std::map<int, sf::Image> shots;
    const sf::Time now;  // the mission clock stands still
    auto game = std::make_unique<TestGame>(testAssets(), keys.input(), testSeams(now, 11));
    EXPECT_TRUE(game->start());
    // Zero turns off SFML's frame limiter, so the steps do not sleep between frames.
    game->window.setFramerateLimit(0);
    game->window.get()->setSize(size);
    testAssets().finishLoading();
    // Steps one frame, keeping its picture when `screen` is given.
    int keep = -1;
    // The hook holds this function's locals by reference, so the game must not draw after they are
    // gone. Texture::update needs a texture at least as large as the window, hence the create at
    // the window's current size.
    game->onFrameDrawn([&] {
        if (keep < 0) return;
        sf::Texture picture;
        picture.create(game->window.getSize().x, game->window.getSize().y);
        picture.update(game->window);
        shots[keep] = picture.copyToImage();
    });
    // The default of -1 also clears the last request, so a plain step never overwrites a picture
    // already kept.
    auto step = [&](int screen = -1) {
        keep = screen;
        game->step();
    };
    // The release comes after the step, so the game can read it no sooner than the next step.
    auto tap = [&](sf::Keyboard::Key key) {
        keys.press(key);
        step();
        keys.release(key);
    };
    step();
    step();
    step(GameState::Intro);
    // The limit of 40 frames ends the loop even if the state never comes; the picture checks then
    // have to show the failure.
    for (int frame = 0; frame < 40 && game->gameState != GameState::ChooseHero; ++frame) step();
    tap(sf::Keyboard::G);
    for (int frame = 0; frame < 40 && game->gameState != GameState::StoryWait; ++frame) step();
    tap(sf::Keyboard::Space);
    for (int frame = 0; frame < 5; ++frame) step();  // past the hero's hop
    step(GameState::Playing);
    tap(sf::Keyboard::Escape);
    step(GameState::Options);
    return shots;
}

const sf::Color kBlack(0, 0, 0);

// Every pixel outside `box` is black; inside it, `shot` matches `within` pixel for pixel.
void expectLetterboxed(const sf::Image& shot, const sf::IntRect& box, const sf::Image* within, const char* screen) {
    // Pixels are counted and judged once at the end, so a broken screen gives up to three failures
    // instead of one for each pixel.
    int outsideLit = 0, differing = 0, insideLit = 0;
    for (unsigned y = 0; y < shot.getSize().y; ++y)
        for (unsigned x = 0; x < shot.getSize().x; ++x) {
            const sf::Color pixel = shot.getPixel(x, y);
            if (!box.contains(static_cast<int>(x), static_cast<int>(y))) {
                outsideLit += pixel != kBlack;
            } else {
                insideLit += pixel != kBlack;
                // Subtracting the box's corner turns window coordinates into those of the
                // reference. getPixel does not check its range, so `within` must be at least as
                // large as the box.
                if (within && pixel != within->getPixel(x - box.left, y - box.top)) ++differing;
            }
        }
    EXPECT_EQ(outsideLit, 0) << screen << ": lit pixels in the bars";
    EXPECT_EQ(differing, 0) << screen << ": pixels unlike the 4:3 picture";
    // At least a twentieth of the box must be lit, more than 15360 pixels for 640 x 480; otherwise
    // an all-black screen would pass when there is no reference.
    EXPECT_GT(insideLit, box.width * box.height / 20) << screen << ": the picture is missing";
}

TEST(LetterboxedScreens, EveryScreenAtSeveralWindowSizes) {
    const auto at640 = screensAt({640, 480});
    const auto at1280 = screensAt({1280, 960});
    const std::map<int, const char*> names = {
        {GameState::Intro, "intro"}, {GameState::Playing, "play"}, {GameState::Options, "options"}};
    struct Size {
        sf::Vector2u window;
        const std::map<int, sf::Image>* same;  // the 4:3 picture it must hold, unscaled
    };
    // The first three windows hold a box of exactly 640 x 480 or 1280 x 960, so the reference fits
    // unscaled. In 480 x 700 the picture is shrunk to 480 x 360, so just the bars and the lit
    // share are checked.
    for (const Size& size : {Size{{1000, 480}, &at640}, Size{{640, 960}, &at640}, Size{{1280, 1024}, &at1280},
                             Size{{480, 700}, nullptr}}) {
        const auto shots = screensAt(size.window);
        for (const auto& [state, name] : names) {
            SCOPED_TRACE(testing::Message() << name << " at " << size.window.x << " x " << size.window.y);
            // These two must stop the test: at() throws on a missing screen, and the box is worked
            // out for the window size asked for, so a shot of another size would be measured
            // against the wrong bars.
            ASSERT_EQ(shots.count(state), 1u);
            ASSERT_EQ(shots.at(state).getSize(), size.window);
            expectLetterboxed(shots.at(state), letterbox(size.window), size.same ? &size.same->at(state) : nullptr,
                              name);
        }
    }
}

}  // namespace
