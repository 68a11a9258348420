// The help card as a state of the game: where F1 opens it, where any key
// takes the player back, and that the mission's clock stands still meanwhile.
#include <functional>

#include "game/GameDriver.h"

namespace {

class HelpCardFlow : public GameDriver {
protected:
    // F1 pressed and let go: the card shows from the next frame.
    void openCard() {
        tap(sf::Keyboard::F1);
        ASSERT_EQ(game->gameState, GameState::Help);
    }
    void toOptions() {
        tap(sf::Keyboard::Escape);
        ASSERT_EQ(game->gameState, GameState::Options);
    }
};

// From each screen that offers it, F1 opens the card and does nothing else
// there; a key (or a pad button) brings the player back to that screen.
TEST_F(HelpCardFlow, OpensFromPlayStoryAndOptionsAndGoesBack) {
    struct Case {
        const char* name;
        std::function<void()> reach;
        int state;
    };
    const Case cases[] = {
        {"play", [this] { startPlaying(); }, GameState::Playing},
        {"story",
         [this] {
             framesIn(GameState::Intro);
             tap(sf::Keyboard::G);
             framesIn(GameState::Story);
         },
         GameState::StoryWait},
        {"options",
         [this] {
             startPlaying();
             toOptions();
             tap(sf::Keyboard::Down);  // the marker moves to DAMAGE
         },
         GameState::Options},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.reach();
        ASSERT_EQ(game->gameState, c.state);
        const int marker = game->screens->optionsSelection;
        openCard();
        steps(3);
        EXPECT_EQ(game->gameState, GameState::Help);
        EXPECT_EQ(game->helpReturnState, c.state);
        EXPECT_EQ(game->screens->optionsSelection, marker);
        // Return on the options would act on DAMAGE: here it only closes the card.
        tap(sf::Keyboard::Return);
        EXPECT_EQ(game->gameState, c.state);
        EXPECT_EQ(game->screens->optionsSelection, marker);
        openCard();
        keys.padButton(0, true);
        steps(1);
        keys.padButton(0, false);
        EXPECT_EQ(game->gameState, c.state);
    }
}

// The F1 that opened the card repeats while it is held: only a press after
// its release closes the card.
TEST_F(HelpCardFlow, TheOpeningKeyRepeatingKeepsTheCard) {
    startPlaying();
    keys.press(sf::Keyboard::F1);
    steps(1);
    ASSERT_EQ(game->gameState, GameState::Help);
    keys.press(sf::Keyboard::F1);  // the key's repeat
    steps(2);
    EXPECT_EQ(game->gameState, GameState::Help);
    keys.release(sf::Keyboard::F1);
    steps(1);
    tap(sf::Keyboard::F1);
    EXPECT_EQ(game->gameState, GameState::Playing);
}

// While the card shows, the game's time stands still: after twenty seconds on
// the card the timer goes on from where it stood.
TEST_F(HelpCardFlow, TheClockStandsStillWhileTheCardShows) {
    startPlaying();
    waitOneSecond();
    steps(1);
    const int timer = game->missionTimer;
    ASSERT_EQ(timer, 998);
    openCard();
    for (int second = 0; second < 20; ++second) {
        waitOneSecond();
        steps(1);
        ASSERT_EQ(game->missionTimer, timer);
        ASSERT_EQ(game->hud->timeLeft, timer);
    }
    tap(sf::Keyboard::Space);
    ASSERT_EQ(game->gameState, GameState::Playing);
    steps(5);
    EXPECT_EQ(game->missionTimer, timer);
    waitOneSecond();  // a second of play
    steps(1);
    EXPECT_EQ(game->missionTimer, timer - 1);
}

// A session of the classic input rule plays F1 as it did then: in play it is
// just a key, on the story screen it starts the mission.
TEST_F(HelpCardFlow, TheClassicInputRuleHasNoCard) {
    GameSeams seams = testSeams(now, 11);
    seams.inputRule = InputRule::Classic;
    game = std::make_unique<TestGame>(testAssets(), keys.input(), seams);
    ASSERT_TRUE(game->start());
    game->window.setFramerateLimit(0);
    framesIn(GameState::Intro);
    tap(sf::Keyboard::G);
    framesIn(GameState::Story);
    tap(sf::Keyboard::F1);
    ASSERT_EQ(game->gameState, GameState::Playing);
    tap(sf::Keyboard::F1);
    EXPECT_EQ(game->gameState, GameState::Playing);
}

// A key given on the controls screen is the key the card names, as the
// player reads it on the keyboard.
TEST_F(HelpCardFlow, TheCardShowsAKeyChangedOnTheControlsScreen) {
    startPlaying();
    toOptions();
    for (int i = 0; i < 6; ++i) tap(sf::Keyboard::Down);  // past SCALE and OUTLINES to CONTROL
    tap(sf::Keyboard::Return);
    ASSERT_EQ(game->gameState, GameState::Controls);
    tap(sf::Keyboard::Return);  // FORWARD waits for its key
    tap(sf::Keyboard::Q);
    ASSERT_EQ(game->bindings.keyOf(Action::Forward), sf::Keyboard::Q);
    for (int i = 0; i < 4; ++i) tap(sf::Keyboard::Down);  // CAM0
    tap(sf::Keyboard::Return);
    tap(sf::Keyboard::Numpad2);
    ASSERT_EQ(game->bindings.keyOf(Action::ShowView1), sf::Keyboard::Numpad2);
    for (int i = 0; i < 5; ++i) tap(sf::Keyboard::Up);  // round to RETURN
    tap(sf::Keyboard::Return);  // back to the options
    ASSERT_EQ(game->gameState, GameState::Options);
    openCard();
    steps(1);
    const std::string text = game->helpCard->text();
    EXPECT_NE(text.find("FORWARD (WALK) Q\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("FORWARD (WALK) W\n"), std::string::npos) << text;
    // The keypad's 2 by its plain name, where the digit row's is "2".
    EXPECT_NE(text.find("CAM0 (VIEW 1)  KEYPAD 2\n"), std::string::npos) << text;
}

}  // namespace
