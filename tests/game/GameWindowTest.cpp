// The window comes back where and as large as the player left it when the
// options' RETURN makes it anew, wholly on the screen; full screen takes the
// desktop's own mode.
#include "GameDriver.h"

#include "game/GameWindow.h"

namespace {

struct PlaceCase {
    sf::Vector2i position;
    sf::Vector2u size;
    sf::Vector2i keptPosition;
    sf::Vector2u keptSize;
};

TEST(KeptOnScreen, MovedAndShrunkJustEnough) {
    const PlaceCase cases[] = {
        {{100, 50}, {640, 480}, {100, 50}, {640, 480}},       // on screen: unchanged
        {{-50, -20}, {640, 480}, {0, 0}, {640, 480}},         // off the top left
        {{900, 700}, {640, 480}, {640, 544}, {640, 480}},     // off the bottom right: the HUD shows
        {{10, 10}, {2000, 500}, {0, 10}, {1280, 500}},        // wider than the screen
        {{0, 600}, {1280, 1024}, {0, 0}, {1280, 1024}},       // the whole screen
    };
    for (const PlaceCase& c : cases) {
        WindowPlace place;
        place.position = c.position;
        place.size = c.size;
        const WindowPlace kept = keptOnScreen(place, {1280, 1024});
        EXPECT_EQ(kept.position, c.keptPosition) << c.position.x << "," << c.position.y;
        EXPECT_EQ(kept.size, c.keptSize) << c.position.x << "," << c.position.y;
    }
}

// With a window manager's frame (here openbox's: borders of 1, a title bar
// of 20 and a bottom edge of 5), the place is the frame's corner and the frame
// too must lie on the screen.
TEST(KeptOnScreen, CountsTheWindowManagersFrame) {
    const WindowFrame frame{1, 1, 20, 5};
    const PlaceCase cases[] = {
        {{100, 50}, {640, 480}, {100, 50}, {640, 480}},       // on screen, frame and all: unchanged
        {{100, 544}, {640, 480}, {100, 519}, {640, 480}},     // the window fits, its frame would not
        {{900, 700}, {640, 480}, {638, 519}, {640, 480}},     // off the bottom right
        {{0, 0}, {1280, 1024}, {0, 0}, {1278, 999}},          // as large as the screen: the frame fits too
    };
    for (const PlaceCase& c : cases) {
        WindowPlace place;
        place.position = c.position;
        place.size = c.size;
        const WindowPlace kept = keptOnScreen(place, {1280, 1024}, frame);
        EXPECT_EQ(kept.position, c.keptPosition) << c.position.x << "," << c.position.y;
        EXPECT_EQ(kept.size, c.keptSize) << c.position.x << "," << c.position.y;
    }
}

class GameWindow : public GameDriver {
protected:
    // Escape, the full screen setting, RETURN: the window is made anew.
    void returnFromOptions(bool fullscreen) {
        tap(sf::Keyboard::Escape);
        ASSERT_EQ(game->gameState, GameState::Options);
        game->screens->settings.fullscreen = fullscreen;
        game->screens->moveOptionsMarker(7);  // RETURN
        tap(sf::Keyboard::Return);
        ASSERT_EQ(game->gameState, GameState::Playing);
    }
};

TEST_F(GameWindow, ComesBackWhereAndAsLargeAsItWasAndOnScreen) {
    startPlaying();
    game->window.get()->setSize({800, 600});
    game->window.get()->setPosition({300, 200});
    steps(2);
    returnFromOptions(false);
    EXPECT_EQ(game->window.getSize(), sf::Vector2u(800, 600));
    EXPECT_EQ(game->window.get()->getPosition(), sf::Vector2i(300, 200));

    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    game->window.get()->setPosition({static_cast<int>(desktop.width) - 100, static_cast<int>(desktop.height) - 100});
    steps(2);
    returnFromOptions(true);
    EXPECT_EQ(game->window.getSize(), sf::Vector2u(desktop.width, desktop.height));
    returnFromOptions(false);  // back from full screen: as it was, moved wholly onto the screen
    EXPECT_EQ(game->window.getSize(), sf::Vector2u(800, 600));
    EXPECT_EQ(game->window.get()->getPosition(),
              sf::Vector2i(static_cast<int>(desktop.width) - 800, static_cast<int>(desktop.height) - 600));
}

}  // namespace
