// The music as the player hears it change: VOLUMEN at each Left or Right,
// and hushed while play is away (the pause, the help card). The level is the
// one OpenAL plays the stream at (its gain), on OpenAL's null device.
#include "game/GameDriver.h"

namespace {

class MusicLevel : public GameDriver {
protected:
    float heard() const { return game->music.playingVolume(); }
};

TEST_F(MusicLevel, LeftAndRightOnVolumenAreHeardInTheSameFrameAndKeptOnReturn) {
    startPlaying();
    ASSERT_TRUE(game->music.isOpen());
    const int chosen = game->settings.volume;
    ASSERT_FLOAT_EQ(heard(), static_cast<float>(chosen));
    tap(sf::Keyboard::Escape);
    ASSERT_EQ(game->gameState, GameState::Options);
    keys.press(sf::Keyboard::Left);
    steps(1);
    EXPECT_FLOAT_EQ(heard(), static_cast<float>(chosen - 10)) << "Left is heard in its own frame";
    keys.release(sf::Keyboard::Left);
    steps(1);
    tap(sf::Keyboard::Left);
    EXPECT_FLOAT_EQ(heard(), static_cast<float>(chosen - 20));
    tap(sf::Keyboard::Right);
    EXPECT_FLOAT_EQ(heard(), static_cast<float>(chosen - 10));
    // Kept as every setting is: on RETURN, not before.
    EXPECT_EQ(game->keptSettings.game.volume, chosen);
    // RETURN: above EXIT, or above BEST GAMES and EXIT where the table is offered.
    const int returnLine = game->screens->optionLineCount() - (game->screens->bestGamesOption ? 3 : 2);
    while (game->screens->optionsSelection != returnLine) tap(sf::Keyboard::Up);
    tap(sf::Keyboard::Return);
    ASSERT_EQ(game->gameState, GameState::Playing);
    EXPECT_EQ(game->keptSettings.game.volume, chosen - 10);
    EXPECT_FLOAT_EQ(heard(), static_cast<float>(chosen - 10));
}

// Each way away from play and back: the key that goes, the key that comes back.
struct Away {
    const char* name;
    sf::Keyboard::Key leave, back;
    int state;
};

TEST_F(MusicLevel, AwayFromPlayTheMusicPlaysAtAQuarterAndComesBack) {
    startPlaying();
    const float inPlay = heard();
    ASSERT_GT(inPlay, 0.f);
    for (const Away& away : {Away{"paused", sf::Keyboard::P, sf::Keyboard::W, GameState::Paused},
                             Away{"help card", sf::Keyboard::F1, sf::Keyboard::Space, GameState::Help}}) {
        tap(away.leave);
        ASSERT_EQ(game->gameState, away.state) << away.name;
        EXPECT_NEAR(heard() / inPlay, 0.25f, 0.01f) << away.name;
        steps(3);
        EXPECT_NEAR(heard() / inPlay, 0.25f, 0.01f) << away.name;
        tap(away.back);
        ASSERT_EQ(game->gameState, GameState::Playing) << away.name;
        EXPECT_FLOAT_EQ(heard(), inPlay) << away.name << ": the music did not come back";
    }
}

}  // namespace
