// SFML aborts when it cannot open the display; while the game holds its own
// connection, SFML's report of that ends the game with one line and status 1.
// A display whose colours the game cannot draw with is refused.
#include <gtest/gtest.h>

#include <SFML/Graphics/Texture.hpp>

#include <cstdlib>

#include "main/DisplayCheck.h"

namespace {

TEST(DisplayConnection, SfmlFailingToOpenTheDisplayEndsTheGameWithOneLine) {
    testing::FLAGS_gtest_death_test_style = "threadsafe";  // a fresh process: SFML has no display yet
    EXPECT_EXIT(
        {
            DisplayConnection display;
            if (!display.open()) std::exit(7);
            // The display goes away between the game's connection and SFML's.
            setenv("DISPLAY", "127.0.0.1:5999", 1);
            sf::Texture texture;  // SFML's first X connection
            std::exit(8);
        },
        testing::ExitedWithCode(1), "^zorbelline: lost the display \"127.0.0.1:5999\" while opening the window\n$");
}

// Which displays the game can draw on: true colour of 15 bits or more.
TEST(DisplayConnection, ColoursTheGameCanDrawWith) {
    const struct {
        int depth;
        bool trueColour;
        const char* why;  // empty: usable
    } cases[] = {
        {24, true, ""},
        {32, true, ""},
        {16, true, ""},
        {15, true, ""},
        {8, true, "has 8-bit colour; the game needs true colour of 15 bits or more"},
        {8, false, "has 8-bit colour without a true-colour visual; the game needs true colour of 15 bits or more"},
        {24, false, "has 24-bit colour without a true-colour visual; the game needs true colour of 15 bits or more"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(unusableDisplayColours(c.depth, c.trueColour), c.why) << c.depth << " bits, true colour " << c.trueColour;
}

}  // namespace
