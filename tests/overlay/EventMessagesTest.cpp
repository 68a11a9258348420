/*
 * Checks the message panels shown over the city: how they are built, where show() puts them and
 * which of them swap colours between showings. Each test gets a fresh EventMessages, so positions
 * and blinking carry over from one show() to the next only within a test. show() takes the view
 * already set on the target, so a test sets the view first, then shows a message by number, then
 * reads the panels or the rendered pixels. Message numbers and panel numbers are not the same from
 * 8 on, since message 7 uses three panels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "overlay/EventMessages.h"
#include "overlay/OverlayTestHelpers.h"
#include "support/TestSupport.h"

namespace {

const sf::Color black(0, 0, 0);
// These use 192 where SFML's own constants have 255, so sf::Color::Yellow would not compare equal;
// the checks are exact.
const sf::Color yellow(192, 192, 0);
const sf::Color cyan(0, 192, 192);
const sf::Color red(192, 0, 0);
const sf::Color grey(192, 192, 192);
const sf::Color green(0, 192, 0);

// The city's view: 576 x 312 zoomed by 13, somewhere over the city.
sf::View cityView(sf::Vector2f centre) {
    // The order matters: zoom multiplies the size set before it, giving 576 x 13 = 7488 by 312 x
    // 13 = 4056 world units, and a later setSize would undo it.
    sf::View view(sf::FloatRect(0, 0, 640, 480));
    view.setSize(576, 312);
    view.setViewport({0.05f, 0.1f, 0.9f, 0.65f});
    view.zoom(13);
    view.setCenter(centre);
    return view;
}

class EventMessagesTest : public ::testing::Test {
protected:
    // The scale equals the zoom of cityView. One character is 16 x 13 = 208 units, kept in cs,
    // which comes to 16 pixels on a 640 x 480 target.
    EventMessages messages{gameFont(), 13};
    const int cs = 208;
};

TEST_F(EventMessagesTest, CharacterSizeIsTheScaledSixteenTruncated) {
    EXPECT_EQ(messages.characterSize, 208);
    // 16 x 2.9 = 46.4, of which 46 stays.
    EXPECT_EQ(EventMessages(gameFont(), 2.9f).characterSize, 46);
    EXPECT_EQ(EventMessages(gameFont(), 1).characterSize, 16);
}

TEST_F(EventMessagesTest, PanelsAtConstruction) {
    struct PanelCase {
        const char* text;
        std::size_t characters;
        sf::Color textColour, boxColour;
        int lines;
    };
    // In panel order. The blanks inside the quotes count, because the box is as wide as its
    // characters: " BITTEN! " has 9, so its box is 9 x 208 = 1872 wide and 208 high. Panel 3 alone
    // is 3 lines high, 624.
    const PanelCase cases[11] = {
        {" BITTEN! ", 9, black, yellow, 1},
        {" EATEN ALIVE ", 13, black, cyan, 1},
        {" PARALYSED AN ANT ! ", 20, black, yellow, 1},
        {" Have another go! ", 18, black, yellow, 3},
        {" \"THEY GOT ME\" ", 15, black, yellow, 1},
        {" IVE BEEN EATEN ALIVE ", 22, black, cyan, 1},
        {" GOOD SHOT! ", 12, black, cyan, 1},
        {" \"MY HERO!\"       ", 18, red, grey, 1},
        {" \"TAKE ME AWAY    ", 18, red, grey, 1},
        {" FROM ALL THIS !\" ", 18, red, grey, 1},
        {" CONGRATULATIONS ! ", 19, grey, green, 1},
    };
    for (std::size_t i = 0; i < 11; ++i) {
        const EventMessages::Panel& panel = messages.panels[i];
        const PanelCase& c = cases[i];
        SCOPED_TRACE("panel " + std::to_string(i));
        EXPECT_EQ(panel.text.getString().toAnsiString(), c.text);
        EXPECT_EQ(panel.text.getString().getSize(), c.characters);
        EXPECT_EQ(panel.text.getFillColor(), c.textColour);
        EXPECT_EQ(panel.text.getCharacterSize(), 208u);
        // SFML texts keep a pointer to their font, so this compares addresses: the panel must use
        // the very object gameFont() returns, not a copy.
        EXPECT_EQ(panel.text.getFont(), &gameFont());
        EXPECT_EQ(panel.box.getFillColor(), c.boxColour);
        EXPECT_EQ(panel.box.getSize(), sf::Vector2f(float(c.characters) * cs, float(c.lines * cs)));
    }
}

TEST_F(EventMessagesTest, MessagesArePlacedInTheCurrentView) {
    const sf::Vector2f centre(10000, 20000);
    // h is the height of cityView, 312 x 13. With cy at 20000, bottom is 20000 + 2028 - 416 =
    // 21612, two lines above the lower edge, and top3 is 20000 - 2028 + 624 = 18596, three lines
    // below the upper one.
    const float cx = centre.x, cy = centre.y, h = 4056;
    const float bottom = cy + h / 2 - 2 * cs, top3 = cy - h / 2 + 3 * cs;
    // Text and box have separate heights because of message 3, whose box starts one line above its
    // text: 18960 against 19168.
    struct Placed {
        int panel;
        float textY, boxY;
    };
    struct Case {
        int message;
        std::vector<Placed> panels;
    };
    const std::vector<Case> cases = {
        {0, {{0, bottom, bottom}}},
        {1, {{1, bottom, bottom}}},
        {2, {{2, bottom, bottom}}},
        {3, {{3, cy - 4 * cs, cy - 5 * cs}}},
        {4, {{4, top3, top3}}},
        {5, {{5, top3, top3}}},
        {6, {{6, bottom, bottom}}},
        {7, {{7, bottom, bottom}, {8, top3, top3}, {9, cy - h / 2 + 5 * cs, cy - h / 2 + 5 * cs}}},
        {8, {{10, bottom, bottom}}},
    };
    Canvas canvas;
    canvas.texture.setView(cityView(centre));
    for (const Case& c : cases) {
        messages.show(canvas.texture, c.message);
        for (const Placed& p : c.panels) {
            const EventMessages::Panel& panel = messages.panels[static_cast<std::size_t>(p.panel)];
            // Half the characters, rounded down, to the left of the centre.
            const float x = cx - cs * float(panel.text.getString().getSize() / 2);
            SCOPED_TRACE("message " + std::to_string(c.message) + " panel " + std::to_string(p.panel));
            EXPECT_EQ(panel.text.getPosition(), sf::Vector2f(x, p.textY));
            EXPECT_EQ(panel.box.getPosition(), sf::Vector2f(x, p.boxY));
        }
    }
    // 9 / 2 is 4 in whole numbers, so x is 10000 - 832 = 9168 and an odd length leaves the panel
    // half a character right of the centre.
    EXPECT_EQ(messages.panels[0].text.getPosition().x, cx - 4 * cs);  // " BITTEN! " has 9 characters
}

TEST_F(EventMessagesTest, BittenBoxIsDrawnYellowAtTheBottom) {
    const sf::View view = cityView({5000, 5000});
    Canvas canvas(sf::Color::Blue);
    canvas.texture.setView(view);
    messages.show(canvas.texture, 0);
    const sf::Image image = canvas.image();
    // The first spot is half a character into the box, where the text has only its leading blank,
    // so the box colour shows. The second is 312 below the corner, past the box's height of 208,
    // where the canvas must be untouched.
    const sf::Vector2f corner = messages.panels[0].box.getPosition();
    // Inside the leading blank and just below the box.
    EXPECT_EQ(canvas.colourAt(image, corner + sf::Vector2f(cs / 2.f, cs / 2.f), view), yellow);
    EXPECT_EQ(canvas.colourAt(image, corner + sf::Vector2f(cs / 2.f, cs * 1.5f), view), sf::Color::Blue);
}

TEST_F(EventMessagesTest, HaveAnotherGoBlinksAndItsBoxReachesALineAboveTheText) {
    const sf::View view = cityView({5000, 5000});
    // The panel is built yellow, yet the first showing is already black: the swap comes before the
    // drawing. Each round has a new canvas but the same messages, so the blink state is kept in
    // the panels and not in the target.
    const sf::Color expectedBox[3] = {black, yellow, black};
    for (int showing = 0; showing < 3; ++showing) {
        Canvas canvas(sf::Color::Blue);
        canvas.texture.setView(view);
        messages.show(canvas.texture, 3);
        const EventMessages::Panel& panel = messages.panels[3];
        EXPECT_EQ(panel.box.getFillColor(), expectedBox[showing]) << showing;
        EXPECT_EQ(panel.text.getFillColor(), showing == 1 ? black : yellow) << showing;
        // The line above the text belongs to the box alone.
        const sf::Vector2f aboveText = panel.text.getPosition() + sf::Vector2f(cs * 4.f, -cs / 2.f);
        EXPECT_EQ(canvas.colourAt(canvas.image(), aboveText, view), expectedBox[showing]) << showing;
    }
}

TEST_F(EventMessagesTest, CongratulationsBlinksGreenAndGrey) {
    Canvas canvas;
    canvas.texture.setView(cityView({0, 0}));
    // Built green with grey text, so here too the first showing has the colours swapped.
    const sf::Color boxes[3] = {grey, green, grey};
    for (int showing = 0; showing < 3; ++showing) {
        messages.show(canvas.texture, 8);
        EXPECT_EQ(messages.panels[10].box.getFillColor(), boxes[showing]) << showing;
        EXPECT_EQ(messages.panels[10].text.getFillColor(), showing == 1 ? grey : green) << showing;
    }
    // Other messages never blink.
    messages.show(canvas.texture, 0);
    messages.show(canvas.texture, 7);
    EXPECT_EQ(messages.panels[0].box.getFillColor(), yellow);
    EXPECT_EQ(messages.panels[7].box.getFillColor(), grey);
    EXPECT_EQ(messages.panels[7].text.getFillColor(), red);
}

TEST_F(EventMessagesTest, NumbersAboveEightShowNothing) {
    // Covers the first number past the end, one further on and a negative one, none of which may
    // pick a panel.
    for (int n : {9, 10, -1}) {
        Canvas canvas(sf::Color::Blue);
        canvas.texture.setView(cityView({3000, 3000}));
        messages.show(canvas.texture, n);
        EXPECT_TRUE(everyPixelIs(canvas.image(), sf::Color::Blue)) << n;
        // SFML shapes start at (0, 0), so a panel still there was not placed. This holds only
        // because the test shows no valid message before.
        for (const EventMessages::Panel& panel : messages.panels) {
            EXPECT_EQ(panel.box.getPosition(), sf::Vector2f(0, 0)) << n;
        }
        // The two blinking panels keep the colours they were built with, so an unknown number does
        // not use up a swap either.
        EXPECT_EQ(messages.panels[3].box.getFillColor(), yellow);
        EXPECT_EQ(messages.panels[10].box.getFillColor(), green);
    }
}

} // namespace
