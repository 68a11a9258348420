/*
 * Checks the HUD's numbers, texts and rectangles as built, then what drawing and the two setters
 * change in them. The tests write the number fields directly; drawStatus and drawPanel bring them
 * into the texts, so strings are read only after both have run. Positions are in the HUD's own
 * world units, and the colour tests turn them into pixels through the panel's view. Each test
 * starts from a new Hud, so no change made in one reaches another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "overlay/Hud.h"
#include "overlay/OverlayTestHelpers.h"
#include "support/TestSupport.h"

namespace {

const sf::Color white(255, 255, 255);
const sf::Color black(0, 0, 0);
const sf::Color red(255, 0, 0);
const sf::Color green(0, 255, 0);
const sf::Color blue(0, 0, 255);
const sf::Color magenta(255, 0, 255);
const sf::Color grey(179, 179, 179);

// The HUD's two views: the same 530 x 370 world in a band at the top
// (status line) and one near the bottom (panel) of the window.
sf::View hudView(const sf::FloatRect& viewport) {
    // The rectangle puts the centre at (320, 240) and the move takes it to (265, 185), half of 530
    // x 370. setSize keeps the centre, so the view covers exactly x 0 to 530 and y 0 to 370, with
    // the origin at its top left corner.
    sf::View view(sf::FloatRect(0, 0, 640, 480));
    view.move(-55, -55);
    view.setSize(530, 370);
    view.setViewport(viewport);
    return view;
}
const sf::View panelView = hudView({0.05f, 0.8f, 0.9f, 0.15f});

class HudTest : public ::testing::Test {
protected:
    Hud hud{gameFont()};
};

TEST_F(HudTest, NumbersAtConstruction) {
    EXPECT_EQ(hud.characterSize, 15);
    EXPECT_EQ(hud.ammo, 20);
    EXPECT_EQ(hud.heroHealth, 20);
    EXPECT_EQ(hud.hostageHealth, 20);
    EXPECT_EQ(hud.timeLeft, 999);
    EXPECT_EQ(hud.score, 0);
    EXPECT_EQ(hud.rescued, 0);
}

TEST_F(HudTest, TextsAtConstruction) {
    struct TextCase {
        const char* name;
        // A pointer to member lets one loop check every text of the hud. It says nothing readable
        // when printed, hence the name beside it for the failure trace.
        sf::Text Hud::*member;
        const char* string;
        sf::Color fill;
        sf::Vector2f scale;
        sf::Vector2f position;
    };
    // The letters are stretched in height because the panel's view squashes them: in a 640 x 480
    // window, 530 units across get 576 pixels, but 370 down get only 72. A scale of 6 roughly
    // makes up for that.
    const sf::Vector2f label(1, 6), number(1, 5);
    const std::vector<TextCase> cases = {
        {"scoreLabel", &Hud::scoreLabel, "SCORE :", white, label, {12, 60}},
        {"scoreNumber", &Hud::scoreNumber, "0", white, label, {117, 60}},
        {"rescuedLabel", &Hud::rescuedLabel, "Rescued :", white, label, {340, 60}},
        {"rescuedNumber", &Hud::rescuedNumber, "0", white, label, {480, 60}},
        {"scanLabel", &Hud::scanLabel, "SCAN", white, label, {460, 275}},
        {"ammoNumber", &Hud::ammoNumber, "20", black, number, {44, 140}},
        {"ammoLabel", &Hud::ammoLabel, "AMMO", white, label, {16, 275}},
        {"heroNumber", &Hud::heroNumber, "20", black, number, {158, 140}},
        {"boyLabel", &Hud::boyLabel, "BOY", white, label, {130, 275}},
        {"hostageNumber", &Hud::hostageNumber, "20", black, number, {268, 140}},
        {"girlLabel", &Hud::girlLabel, "GIRL", white, label, {240, 275}},
        {"timeNumber", &Hud::timeNumber, "999", black, number, {368, 140}},
        {"timeLabel", &Hud::timeLabel, "TIME", white, label, {355, 275}},
    };
    for (const TextCase& c : cases) {
        const sf::Text& text = hud.*c.member;
        SCOPED_TRACE(c.name);
        EXPECT_EQ(text.getString().toAnsiString(), c.string);
        EXPECT_EQ(text.getFillColor(), c.fill);
        EXPECT_EQ(text.getScale(), c.scale);
        EXPECT_EQ(text.getPosition(), c.position);
        EXPECT_EQ(text.getCharacterSize(), 15u);
        EXPECT_EQ(text.getFont(), &gameFont());
    }
}

TEST_F(HudTest, RectanglesAtConstruction) {
    struct RectCase {
        const char* name;
        sf::RectangleShape Hud::*member;
        sf::Vector2f size;
        sf::Vector2f position;
        sf::Color fill;
    };
    // The parts fit together: the upper strip ends at y 80, where the columns begin, and these end
    // at 80 + 200 = 280, where the lower strip begins. Each grey box has the x and width of its
    // column and covers y 145 to 215. A change to one size or position needs the others looked at
    // too.
    const RectCase cases[] = {
        {"upperStrip", &Hud::upperStrip, {600, 80}, {0, 0}, magenta},
        {"lowerStrip", &Hud::lowerStrip, {600, 80}, {0, 280}, magenta},
        {"ammoColumn", &Hud::ammoColumn, {58, 200}, {16, 80}, blue},
        {"heroColumn", &Hud::heroColumn, {58, 200}, {130, 80}, blue},
        {"hostageColumn", &Hud::hostageColumn, {58, 200}, {240, 80}, blue},
        {"timeColumn", &Hud::timeColumn, {58, 200}, {355, 80}, blue},
        {"scanBar", &Hud::scanBar, {58, 200}, {460, 80}, red},
        {"ammoBox", &Hud::ammoBox, {58, 70}, {16, 145}, grey},
        {"heroBox", &Hud::heroBox, {58, 70}, {130, 145}, grey},
        {"hostageBox", &Hud::hostageBox, {58, 70}, {240, 145}, grey},
        {"timeBox", &Hud::timeBox, {58, 70}, {355, 145}, grey},
    };
    for (const RectCase& c : cases) {
        const sf::RectangleShape& rect = hud.*c.member;
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rect.getSize(), c.size);
        EXPECT_EQ(rect.getPosition(), c.position);
        EXPECT_EQ(rect.getFillColor(), c.fill);
        // An outline would be drawn around the shape and spoil the exact fit of strips, columns
        // and boxes.
        EXPECT_EQ(rect.getOutlineThickness(), 0.f);
    }
}

TEST_F(HudTest, DrawingWritesTheCurrentNumbers) {
    // The values differ from those at construction, so a text that was not rewritten shows up.
    // They include zero, a negative health, which is written as it is and not held at 0, and
    // numbers longer and shorter than the first ones.
    hud.score = 12345;
    hud.rescued = 7;
    hud.ammo = 0;
    hud.heroHealth = -3;
    hud.hostageHealth = 5;
    hud.timeLeft = 42;
    Canvas canvas;
    hud.drawStatus(canvas.texture);
    hud.drawPanel(canvas.texture);
    EXPECT_EQ(hud.scoreNumber.getString().toAnsiString(), "12345");
    EXPECT_EQ(hud.rescuedNumber.getString().toAnsiString(), "7");
    EXPECT_EQ(hud.ammoNumber.getString().toAnsiString(), "0");
    EXPECT_EQ(hud.heroNumber.getString().toAnsiString(), "-3");
    EXPECT_EQ(hud.hostageNumber.getString().toAnsiString(), "5");
    EXPECT_EQ(hud.timeNumber.getString().toAnsiString(), "42");
    EXPECT_EQ(hud.timeNumber.getPosition(), sf::Vector2f(368, 140));  // never right-aligned
}

TEST_F(HudTest, HeroSexPutsTheRightLabelUnderEachHealth) {
    struct Layout {
        bool heroIsGirl;
        const char* underHero;     // the label under box 2
        const char* underHostage;  // the label under box 3
    };
    // Looks up which label stands at exactly this spot, the boy's first, and gives its text. If
    // neither is there the answer is "nothing", so a failure shows a readable word instead of a
    // missing value.
    auto labelAt = [&](sf::Vector2f spot) {
        for (const sf::Text* label : {&hud.boyLabel, &hud.girlLabel})
            if (label->getPosition() == spot) return label->getString().toAnsiString();
        return std::string("nothing");
    };
    // A spot neither layout uses, so a number still found here was not moved by setHeroSex.
    const sf::Vector2f elsewhere(1, 1);
    // The labels are built in the boy layout, so the first round alone would pass even if they
    // were never moved. The girl round shows the swap, and the second boy round shows the way
    // back.
    for (Layout layout : {Layout{false, "BOY", "GIRL"}, Layout{true, "GIRL", "BOY"}, Layout{false, "BOY", "GIRL"}}) {
        SCOPED_TRACE(layout.heroIsGirl);
        // Numbers out of place show whether the layout puts them back into their boxes.
        hud.heroNumber.setPosition(elsewhere);
        hud.hostageNumber.setPosition(elsewhere);
        hud.setHeroSex(layout.heroIsGirl);
        EXPECT_EQ(labelAt({130, 275}), layout.underHero);
        EXPECT_EQ(labelAt({240, 275}), layout.underHostage);
        // The boy layout puts both numbers back in their boxes; the girl layout leaves them.
        EXPECT_EQ(hud.heroNumber.getPosition(), layout.heroIsGirl ? elsewhere : sf::Vector2f(158, 140));
        EXPECT_EQ(hud.hostageNumber.getPosition(), layout.heroIsGirl ? elsewhere : sf::Vector2f(268, 140));
    }
}

TEST_F(HudTest, PanelColoursOnScreen) {
    struct Spot {
        const char* name;
        sf::Vector2f world;
        sf::Color colour;
    };
    // The spots keep clear of the letters. Bar 4 covers x 355 to 413 and y 80 to 280; (384, 250)
    // is below its box, which ends at 215, and above its label at 275. (22, 200) is inside box 1,
    // which starts at x 16, but left of the number at 44.
    const Spot spots[] = {
        {"upper strip", {300, 40}, magenta},   {"lower strip", {430, 340}, magenta},
        {"bar 1 above its box", {45, 110}, blue}, {"bar 4 below its box", {384, 250}, blue},
        {"box 1 left of its number", {22, 200}, grey}, {"box 4 left of its number", {360, 200}, grey},
        {"scan bar", {489, 120}, red},
    };
    Canvas canvas;
    // colourAt below gets the same view, since it has to turn the world spots into the pixels they
    // were drawn to.
    canvas.texture.setView(panelView);
    hud.drawPanel(canvas.texture);
    const sf::Image image = canvas.image();
    for (const Spot& spot : spots) EXPECT_EQ(canvas.colourAt(image, spot.world, panelView), spot.colour) << spot.name;
}

TEST_F(HudTest, ScanBarTakesTheColourItIsGiven) {
    // The bar is built red, so green comes first to make the first change visible; red and green
    // again show that it can be changed both ways.
    for (const sf::Color& colour : {green, red, green}) {
        hud.setScanColour(colour);
        Canvas canvas;
        canvas.texture.setView(panelView);
        hud.drawPanel(canvas.texture);
        // x 489 is the middle of the bar, which spans 460 to 518, and y 200 is well inside its 80
        // to 280. The pixel shows that the colour is really drawn, the fill below that it is
        // stored.
        EXPECT_EQ(canvas.colourAt(canvas.image(), {489, 200}, panelView), colour);
        EXPECT_EQ(hud.scanBar.getFillColor(), colour);
    }
}

} // namespace
