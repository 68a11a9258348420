// Play that waits while the player is away, and taps shorter than a frame,
// read through the game loop.
#include <cstdlib>

#include "GameDriver.h"

namespace {

class PauseAndTaps : public GameDriver {
protected:
    sf::Event focusEvent(bool gained) {
        sf::Event event;
        event.type = gained ? sf::Event::GainedFocus : sf::Event::LostFocus;
        return event;
    }
    // A key pressed and let go between two frames.
    void tapBetweenFrames(sf::Keyboard::Key key) {
        keys.press(key);
        keys.release(key);
    }
    // Plays `seconds` of mission time, a frame at a time.
    void playSeconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            waitOneSecond();
            steps(1);
        }
    }
    int cellsFromStart(int x, int y) const { return std::abs(game->player.x - x) + std::abs(game->player.y - y); }
};

TEST_F(PauseAndTaps, ATapBetweenFramesStepsOneCellOrTurnsOnce) {
    startPlaying();
    const int x = game->player.x, y = game->player.y, facing = game->player.facing;
    tapBetweenFrames(sf::Keyboard::W);
    steps(6);
    EXPECT_EQ(cellsFromStart(x, y), 1);
    EXPECT_FALSE(game->player.forwardHeld);
    tapBetweenFrames(sf::Keyboard::D);
    steps(6);
    EXPECT_EQ(game->player.facing, (facing + 3) % 4) << "one quarter turn to the right";
    EXPECT_EQ(cellsFromStart(x, y), 1);
}

TEST_F(PauseAndTaps, ThePauseKeyStopsTheClockAndAnyKeyGoesOnFromWhereItStood) {
    startPlaying();
    playSeconds(3);
    const int timer = game->missionTimer;
    ASSERT_LT(timer, 999);
    keys.press(sf::Keyboard::P);
    steps(1);
    keys.release(sf::Keyboard::P);
    ASSERT_EQ(game->gameState, GameState::Paused);
    now += sf::seconds(20);
    steps(5);
    EXPECT_EQ(game->gameState, GameState::Paused);
    EXPECT_EQ(game->missionTimer, timer);
    keys.press(sf::Keyboard::W);  // goes on, and does nothing else
    steps(1);
    keys.release(sf::Keyboard::W);
    EXPECT_EQ(game->gameState, GameState::Playing);
    EXPECT_FALSE(game->player.forwardHeld);
    steps(3);
    EXPECT_EQ(game->missionTimer, timer) << "the 20 s away never count";
    playSeconds(1);
    EXPECT_EQ(game->missionTimer, timer - 1);
}

TEST_F(PauseAndTaps, AwayFromTheWindowPlayWaitsWithNothingHeldUntilTheFocusComesBackAndAKeyIsPressed) {
    startPlaying();
    const int x = game->player.x, y = game->player.y;
    keys.press(sf::Keyboard::W);
    keys.events.push_back(focusEvent(false));
    steps(1);
    ASSERT_EQ(game->gameState, GameState::Paused);
    EXPECT_EQ(cellsFromStart(x, y), 0) << "play stopped at once";
    keys.held.erase(sf::Keyboard::W);  // let go in another window: no release comes
    const int timer = game->missionTimer;
    keys.press(sf::Keyboard::Space);  // a press while away does not go on
    now += sf::seconds(20);
    steps(3);
    EXPECT_EQ(game->gameState, GameState::Paused);
    keys.events.push_back(focusEvent(true));
    steps(2);
    EXPECT_EQ(game->gameState, GameState::Paused) << "the focus alone does not go on";
    keys.press(sf::Keyboard::Space);
    steps(1);
    EXPECT_EQ(game->gameState, GameState::Playing);
    steps(10);
    EXPECT_EQ(cellsFromStart(x, y), 0) << "nothing held moves the hero";
    EXPECT_EQ(game->missionTimer, timer);
}

// A session of the classic rule replays as it was played: no pause key, no
// pause when the focus goes.
TEST(ClassicRule, NeitherThePauseKeyNorAFocusLossPauses) {
    std::srand(11);
    ScriptedInput keys;
    sf::Time now;
    GameSeams seams = testSeams(now, 11);
    seams.inputRule = InputRule::Classic;
    TestGame game(testAssets(), keys.input(), seams);
    ASSERT_TRUE(game.start());
    game.window.setFramerateLimit(0);
    for (int frame = 0; frame < 40 && game.gameState == GameState::Intro; ++frame) game.step();
    keys.press(sf::Keyboard::G);
    for (int frame = 0; frame < 40 && game.gameState != GameState::StoryWait; ++frame) game.step();
    keys.press(sf::Keyboard::Space);
    game.step();
    ASSERT_EQ(game.gameState, GameState::Playing);
    keys.press(sf::Keyboard::P);
    sf::Event lost;
    lost.type = sf::Event::LostFocus;
    keys.events.push_back(lost);
    game.step();
    EXPECT_EQ(game.gameState, GameState::Playing);
}

}  // namespace
