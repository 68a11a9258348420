// The guided rule, through the game loop: taps count on every screen that
// waits for a key, play never goes on without the player (the focus), and the
// game's own keys do what they do wherever the game is.
#include <algorithm>
#include <functional>

#include "game/GameDriver.h"

namespace {

class GuidedFlow : public GameDriver {
protected:
    void SetUp() override {
        GameDriver::SetUp();
        ASSERT_EQ(game->inputRule, InputRule::Guided);
    }
    void focus(bool gained) {
        sf::Event event;
        event.type = gained ? sf::Event::GainedFocus : sf::Event::LostFocus;
        keys.events.push_back(event);
    }
    // A key pressed and let go between two frames.
    void tapBetweenFrames(sf::Keyboard::Key key, bool alt = false) {
        keys.press(key);
        keys.events.back().key.alt = alt;
        keys.release(key);
    }
    void toStoryPrompt() {
        framesIn(GameState::Intro);
        tap(sf::Keyboard::G);
        framesIn(GameState::Story);
        ASSERT_EQ(game->gameState, GameState::StoryWait);
    }
    // Seconds of the game's clock pass, a frame each: a mission in play counts them.
    void secondsPass(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            waitOneSecond();
            steps(1);
        }
    }
    // Play came back paused (with the away notice while the focus is away),
    // and its clock stands still.
    void expectPaused(bool away) {
        EXPECT_EQ(game->gameState, GameState::Paused);
        EXPECT_EQ(game->windowFocused, !away);
        const int timer = game->missionTimer;
        secondsPass(5);
        EXPECT_EQ(game->gameState, GameState::Paused);
        EXPECT_EQ(game->missionTimer, timer) << "the clock counted while away";
        EXPECT_FALSE(game->player.forwardHeld);
    }
};

// A G or B tapped between two frames at the question picks the hero; a tap at
// the story starts play.
TEST_F(GuidedFlow, ATapBetweenFramesCountsAtTheQuestionAndTheStory) {
    for (const bool girl : {true, false}) {
        SetUp();
        framesIn(GameState::Intro);
        tapBetweenFrames(girl ? sf::Keyboard::G : sf::Keyboard::B);
        steps(1);
        ASSERT_EQ(game->gameState, GameState::Story);
        EXPECT_EQ(game->heroIsGirl, girl);
        framesIn(GameState::Story);
        tapBetweenFrames(sf::Keyboard::Space);
        steps(1);
        EXPECT_EQ(game->gameState, GameState::Playing);
    }
}

// The key that takes the game back into play, and the focus lost in the same
// frame: play comes back paused, wherever it comes back from.
TEST_F(GuidedFlow, AFocusLostAsPlayComesBackLeavesItPaused) {
    struct Case {
        const char* name;
        std::function<void()> run;
        bool away = true;  // the focus is still away at the end
    };
    const Case cases[] = {
        {"story",
         [this] {
             toStoryPrompt();
             keys.press(sf::Keyboard::W);
             focus(false);
             steps(1);
         }},
        {"the pause",
         [this] {
             startPlaying();
             tap(sf::Keyboard::P);
             ASSERT_EQ(game->gameState, GameState::Paused);
             keys.press(sf::Keyboard::Space);
             focus(false);
             steps(1);
         }},
        {"the greeting, away and back while it shows",
         [this] {
             startPlaying();
             standByHostage();
             steps(1);
             ASSERT_EQ(game->gameState, GameState::HostageFound);
             focus(false);
             steps(2);
             focus(true);
             framesIn(GameState::HostageFound);
         },
         false},
        {"try again",
         [this] {
             startPlaying();
             game->player.health = 0;
             game->player.state = PlayerState::Eaten;
             steps(1);
             ASSERT_EQ(game->gameState, GameState::Caught);
             framesIn(GameState::Caught);
             ASSERT_EQ(game->gameState, GameState::TryAgain);
             focus(false);
             framesIn(GameState::TryAgain);
         }},
        {"the help card",
         [this] {
             startPlaying();
             tap(sf::Keyboard::F1);
             ASSERT_EQ(game->gameState, GameState::Help);
             keys.press(sf::Keyboard::Space);
             focus(false);
             steps(1);
         }},
        {"the options",
         [this] {
             startPlaying();
             tap(sf::Keyboard::Escape);
             ASSERT_EQ(game->gameState, GameState::Options);
             game->screens->moveOptionsMarker(7);  // RETURN
             keys.press(sf::Keyboard::Return);
             focus(false);
             steps(1);
             keys.release(sf::Keyboard::Return);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.run();
        expectPaused(c.away);
    }
}

// Paused: a modifier alone, Alt+Enter and F11 go no further than themselves;
// F1 shows the card, which goes back to the pause; a key then goes on.
TEST_F(GuidedFlow, ThePauseWaitsThroughModifiersAndTheGamesOwnKeys) {
    startPlaying();
    tap(sf::Keyboard::P);
    ASSERT_EQ(game->gameState, GameState::Paused);
    const bool fullscreen = game->playingFullscreen;
    for (const sf::Keyboard::Key key : {sf::Keyboard::LShift, sf::Keyboard::RControl, sf::Keyboard::LAlt,
                                        sf::Keyboard::RAlt, sf::Keyboard::LSystem}) {
        tap(key);
        ASSERT_EQ(game->gameState, GameState::Paused) << key;
    }
    keys.press(sf::Keyboard::LAlt);
    tapBetweenFrames(sf::Keyboard::Return, true);
    steps(1);
    keys.release(sf::Keyboard::LAlt);
    steps(1);
    EXPECT_EQ(game->gameState, GameState::Paused) << "Alt+Enter";
    EXPECT_NE(game->playingFullscreen, fullscreen);
    tap(sf::Keyboard::F11);
    EXPECT_EQ(game->gameState, GameState::Paused) << "F11";
    EXPECT_EQ(game->playingFullscreen, fullscreen);
    const int timer = game->missionTimer;
    tap(sf::Keyboard::F1);
    ASSERT_EQ(game->gameState, GameState::Help);
    secondsPass(3);
    tap(sf::Keyboard::Space);
    EXPECT_EQ(game->gameState, GameState::Paused) << "the card goes back to the pause";
    EXPECT_TRUE(game->time.standsStill());
    secondsPass(3);
    tap(sf::Keyboard::Space);
    EXPECT_EQ(game->gameState, GameState::Playing);
    EXPECT_EQ(game->missionTimer, timer) << "the seconds on the card and in the pause never count";
}

// A full-screen key held down repeats its press: it switches once, and again
// only after it was let go.
TEST_F(GuidedFlow, AFullScreenKeyHeldSwitchesOnce) {
    toStoryPrompt();
    const bool fullscreen = game->playingFullscreen;
    for (int repeat = 0; repeat < 4; ++repeat) {
        keys.press(sf::Keyboard::F11);
        steps(1);
    }
    EXPECT_NE(game->playingFullscreen, fullscreen);
    EXPECT_EQ(game->keptSettings.game.fullscreen, !fullscreen);
    EXPECT_EQ(game->gameState, GameState::StoryWait) << "nor does it start play";
    keys.release(sf::Keyboard::F11);
    steps(1);
    tap(sf::Keyboard::F11);
    EXPECT_EQ(game->playingFullscreen, fullscreen);
}

// Play draws the outlines of what hides behind the city as the OUTLINES line
// says: the girl five steps from the gate, behind a stack in the third view.
TEST_F(GuidedFlow, PlayDrawsOutlinesAsTheSettingSays) {
    startPlaying();
    Player& hero = game->player;
    hero.x = 58;
    hero.y = 136;
    hero.level = 1;
    hero.state = PlayerState::Standing;
    game->roster.turnView(game->city, 2);
    sf::Image drawn;
    game->onFrameDrawn([&] {
        sf::Texture picture;
        picture.create(game->window.getSize().x, game->window.getSize().y);
        picture.update(game->window);
        drawn = picture.copyToImage();
    });
    const auto frameWith = [&](bool outlines) {
        game->settings.outlines = outlines;
        steps(2);  // the camera trails the hero by a frame
        return drawn;
    };
    const sf::Image on = frameWith(true), off = frameWith(false);
    // Only her sprite's box counts: the ants walk on meanwhile.
    const sf::FloatRect box = hero.sprite.getGlobalBounds();
    const sf::Vector2i from = game->window.get()->mapCoordsToPixel({box.left, box.top}, game->gameView);
    const sf::Vector2i to = game->window.get()->mapCoordsToPixel({box.left + box.width, box.top + box.height}, game->gameView);
    int differing = 0;
    for (int y = std::max(0, from.y); y <= to.y && y < static_cast<int>(on.getSize().y); ++y)
        for (int x = std::max(0, from.x); x <= to.x && x < static_cast<int>(on.getSize().x); ++x)
            differing += on.getPixel(x, y) != off.getPixel(x, y);
    EXPECT_GT(differing, 100) << "her outline shows through the stack only with OUTLINES on";
}

}  // namespace
