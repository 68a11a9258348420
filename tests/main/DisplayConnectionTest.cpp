// SFML aborts when it cannot open the display; while the game holds its own
// connection, SFML's report of that ends the game with one line and status 1.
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

}  // namespace
