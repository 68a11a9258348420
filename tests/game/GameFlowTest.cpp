// A whole game stepped frame by frame through the game loop, with a
// scripted keyboard instead of a real one.
#include "GameDriver.h"

namespace {

using GameFlow = GameDriver;

TEST_F(GameFlow, AWholeGameFromIntroToTimeUpAndBack) {
    // Intro: 34 frames, then a new game with the default keys.
    game->bindings.keys[Action::Forward] = sf::Keyboard::Q;
    EXPECT_EQ(framesIn(GameState::Intro), 34);
    EXPECT_EQ(game->gameState, GameState::ChooseHero);
    EXPECT_EQ(game->bindings.keys[Action::Forward], sf::Keyboard::W);
    EXPECT_EQ(game->missionTimer, 999);

    // The question waits for G or B; B picks the boy.
    steps(3);
    EXPECT_EQ(game->gameState, GameState::ChooseHero);
    keys.press(sf::Keyboard::B);
    steps(1);
    keys.release(sf::Keyboard::B);
    EXPECT_EQ(game->gameState, GameState::Story);
    EXPECT_FALSE(game->heroIsGirl);
    EXPECT_EQ(game->hostage.state, HostageState::Waiting);
    // The panel: BOY under the hero's health (box 2), GIRL under the hostage's (box 3).
    EXPECT_EQ(game->hud->boyLabel.getPosition(), sf::Vector2f(130, 275));
    EXPECT_EQ(game->hud->girlLabel.getPosition(), sf::Vector2f(240, 275));

    // Keys during the story are lost; after 11 frames it waits for one.
    keys.press(sf::Keyboard::Space);
    EXPECT_EQ(framesIn(GameState::Story), 11);
    keys.release(sf::Keyboard::Space);
    steps(2);
    EXPECT_EQ(game->gameState, GameState::StoryWait);
    keys.press(sf::Keyboard::Space);
    steps(1);
    keys.release(sf::Keyboard::Space);
    ASSERT_EQ(game->gameState, GameState::Playing);

    // The hero enters with a hop: up to level 2 and back.
    steps(1);
    EXPECT_EQ(game->player.level, 2);

    findHostage();
    EXPECT_EQ(game->hostage.state, HostageState::Following);
    EXPECT_EQ(game->gameState, GameState::Playing);

    // Rescue: 40 seconds left and three ants paralysed are worth 70.
    game->missionTimer = 40;
    game->paralysedThisAttempt = 3;
    game->hostage.x = 139;
    game->secondClock.restart();
    steps(1);
    ASSERT_EQ(game->gameState, GameState::Rescued);
    EXPECT_EQ(game->gameScore, 70);
    EXPECT_EQ(game->hud->score, 70);
    EXPECT_EQ(game->rescuedCount, 1);
    EXPECT_EQ(framesIn(GameState::Rescued), 11);
    EXPECT_EQ(game->screens->totalScore, 70);
    EXPECT_EQ(game->screens->livesSaved, 1);
    EXPECT_EQ(game->screens->timeLeft, 40);
    EXPECT_EQ(game->hud->rescued, 1);

    // Score card: 11 frames deaf to keys, then the next mission with ten ants.
    keys.press(sf::Keyboard::Space);
    EXPECT_EQ(framesIn(GameState::ScoreCard), 11);
    keys.release(sf::Keyboard::Space);
    steps(1);
    EXPECT_EQ(game->gameState, GameState::ScoreCardWait);
    keys.press(sf::Keyboard::Return);
    steps(1);
    keys.release(sf::Keyboard::Return);
    ASSERT_EQ(game->gameState, GameState::Playing);
    EXPECT_EQ(game->ants.size(), 10u);
    EXPECT_EQ(game->missionTimer, 999);

    // Caught: the attempt starts again, the timer goes on.
    game->missionTimer = 500;
    game->secondClock.restart();
    game->paralysedThisAttempt = 2;
    game->player.state = PlayerState::Eaten;
    steps(1);
    ASSERT_EQ(game->gameState, GameState::Caught);
    EXPECT_EQ(framesIn(GameState::Caught), 6);
    EXPECT_EQ(game->gameState, GameState::TryAgain);
    EXPECT_EQ(game->paralysedThisAttempt, 0);
    EXPECT_EQ(game->ants.size(), 10u);
    EXPECT_EQ(game->player.state, PlayerState::Rising);
    EXPECT_EQ(game->hostage.state, HostageState::Waiting);
    EXPECT_EQ(framesIn(GameState::TryAgain), 6);
    EXPECT_EQ(game->gameState, GameState::Playing);
    EXPECT_EQ(game->missionTimer, 500);

    // The greeting comes again for the new attempt.
    findHostage();

    // Time up: the last attempt's paralysed ants still count.
    game->missionTimer = 1;
    game->paralysedThisAttempt = 1;
    waitOneSecond();
    steps(1);
    ASSERT_EQ(game->gameState, GameState::TimeUp);
    EXPECT_EQ(game->gameScore, 80);
    EXPECT_EQ(game->screens->timeLeft, 0);
    EXPECT_EQ(game->screens->totalScore, 80);
    EXPECT_EQ(game->screens->livesSaved, 1);
    EXPECT_EQ(framesIn(GameState::TimeUp), 11);
    EXPECT_EQ(game->gameState, GameState::TimeUpWait);

    // Any key: a new game from the intro, with the default keys again.
    game->bindings.keys[Action::Jump] = sf::Keyboard::Z;
    keys.press(sf::Keyboard::X);
    steps(1);
    keys.release(sf::Keyboard::X);
    EXPECT_EQ(game->gameState, GameState::Intro);
    EXPECT_EQ(framesIn(GameState::Intro), 34);
    EXPECT_EQ(game->bindings.keys[Action::Jump], sf::Keyboard::Space);
    EXPECT_EQ(game->gameScore, 0);
    EXPECT_EQ(game->hud->score, 0);
    EXPECT_EQ(game->hud->rescued, 0);

    // G and B held together: G wins, and the panel turns to the girl's labels.
    keys.press(sf::Keyboard::B);
    keys.press(sf::Keyboard::G);
    steps(1);
    keys.release(sf::Keyboard::G);
    keys.release(sf::Keyboard::B);
    ASSERT_EQ(game->gameState, GameState::Story);
    EXPECT_TRUE(game->heroIsGirl);
    EXPECT_EQ(game->hud->girlLabel.getPosition(), sf::Vector2f(130, 275));
    EXPECT_EQ(game->hud->boyLabel.getPosition(), sf::Vector2f(240, 275));

    // A second game that ends without a rescue: the time-up screen shows no lives saved.
    framesIn(GameState::Story);
    tap(sf::Keyboard::Space);
    ASSERT_EQ(game->gameState, GameState::Playing);
    game->missionTimer = 0;
    game->secondClock.restart();
    steps(1);
    ASSERT_EQ(game->gameState, GameState::TimeUp);
    EXPECT_EQ(game->screens->livesSaved, 0);
    EXPECT_EQ(game->screens->totalScore, 0);

    keys.close();
    steps(1);
    EXPECT_FALSE(game->isOpen());
}

TEST_F(GameFlow, SameFrameOrder) {
    startPlaying();
    findHostage();

    // A rescue beats being eaten in the same frame.
    game->player.state = PlayerState::Eaten;
    game->hostage.x = 9;
    game->secondClock.restart();
    steps(1);
    EXPECT_EQ(game->gameState, GameState::Rescued);
    EXPECT_EQ(game->rescuedCount, 1);

    framesIn(GameState::Rescued);
    framesIn(GameState::ScoreCard);
    keys.press(sf::Keyboard::Space);
    steps(1);
    keys.release(sf::Keyboard::Space);
    ASSERT_EQ(game->gameState, GameState::Playing);
    findHostage();

    // The end of time beats a rescue in the same frame: that rescue never counts.
    const int scoreBefore = game->gameScore;
    game->missionTimer = 1;
    game->hostage.y = 139;
    waitOneSecond();
    steps(1);
    EXPECT_EQ(game->gameState, GameState::TimeUp);
    EXPECT_EQ(game->rescuedCount, 1);
    EXPECT_EQ(game->gameScore, scoreBefore);
}

TEST_F(GameFlow, HostageOnTheEdgeOfTheInnerSquare) {
    startPlaying();
    findHostage();
    struct Case {
        int x, y;
        bool out;
    };
    for (const Case& c : {Case{10, 70, false}, Case{138, 70, false}, Case{70, 10, false}, Case{70, 138, false},
                          Case{9, 70, true}, Case{139, 70, true}, Case{70, 9, true}, Case{70, 139, true}}) {
        game->gameState = GameState::Playing;
        game->hostage.state = HostageState::Stunned;  // keeps it in its cell for the frame
        game->hostage.x = c.x;
        game->hostage.y = c.y;
        game->player.state = PlayerState::Stunned;
        steps(1);
        EXPECT_EQ(game->gameState == GameState::Rescued, c.out) << c.x << "," << c.y;
    }
}

TEST_F(GameFlow, EscapeOpensOptionsWhichLeadToControlsAndBackToPlay) {
    startPlaying();
    keys.press(sf::Keyboard::Escape);
    steps(1);
    keys.release(sf::Keyboard::Escape);
    ASSERT_EQ(game->gameState, GameState::Options);
    // The options screen reads the keyboard at every event, releases included:
    // let each release pass before the next key goes down.
    steps(1);

    auto key = [&](sf::Keyboard::Key k) {
        keys.press(k);
        steps(1);
        keys.release(k);
        steps(1);
    };
    // Radius 2 -> 3 and damage 1 -> 0, then CONTROL.
    key(sf::Keyboard::Down);
    key(sf::Keyboard::Left);
    key(sf::Keyboard::Down);
    key(sf::Keyboard::Right);
    for (int i = 0; i < 5; ++i) key(sf::Keyboard::Down);  // past SCALE, OUTLINES and GUIDE
    key(sf::Keyboard::Return);
    ASSERT_EQ(game->gameState, GameState::Controls);
    // Up from the first row wraps to RETURN.
    key(sf::Keyboard::Up);
    key(sf::Keyboard::Return);
    ASSERT_EQ(game->gameState, GameState::Options);
    EXPECT_EQ(game->screens->controlsSelection, 0);

    // The settings reach the game only on RETURN.
    EXPECT_EQ(game->grenade.blastRadius, 2);
    for (int i = 0; i < 8; ++i) key(sf::Keyboard::Down);  // RETURN
    key(sf::Keyboard::Return);
    ASSERT_EQ(game->gameState, GameState::Playing);
    EXPECT_TRUE(game->isOpen());
    EXPECT_EQ(game->window.getSize(), sf::Vector2u(640, 480));
    EXPECT_EQ(game->grenade.blastRadius, 3);
    for (int i = 0; i < static_cast<int>(game->ants.size()); ++i) EXPECT_EQ(game->ants[i].biteDamage, 0);

    // EXIT closes the window.
    keys.press(sf::Keyboard::Escape);
    steps(1);
    keys.release(sf::Keyboard::Escape);
    steps(1);
    key(sf::Keyboard::Up);
    key(sf::Keyboard::Return);
    EXPECT_FALSE(game->isOpen());
}

// RESET and RETURN guard only the rest of their own frame: later a key can
// be bound again. VOLUMEN and FULLSCREEN reach the game on RETURN.
TEST_F(GameFlow, RebindingAfterResetOrReturnAndSettingsAppliedOnReturn) {
    startPlaying();
    keys.press(sf::Keyboard::Escape);
    steps(1);
    keys.release(sf::Keyboard::Escape);
    steps(1);
    ASSERT_EQ(game->gameState, GameState::Options);
    tap(sf::Keyboard::Right);  // VOLUMEN 50 -> 60
    for (int i = 0; i < 3; ++i) tap(sf::Keyboard::Down);
    tap(sf::Keyboard::Right);  // FULLSCREEN on
    for (int i = 0; i < 4; ++i) tap(sf::Keyboard::Down);  // past SCALE, OUTLINES and GUIDE
    tap(sf::Keyboard::Return);
    ASSERT_EQ(game->gameState, GameState::Controls);

    // RESET, then FORWARD gets K.
    tap(sf::Keyboard::Up);
    tap(sf::Keyboard::Up);
    tap(sf::Keyboard::Return);
    tap(sf::Keyboard::Down);
    tap(sf::Keyboard::Down);
    tap(sf::Keyboard::Return);
    tap(sf::Keyboard::K);
    EXPECT_EQ(game->bindings.keyOf(Action::Forward), sf::Keyboard::K);

    // RETURN to the options and back: FORWARD gets J.
    tap(sf::Keyboard::Up);
    tap(sf::Keyboard::Return);
    ASSERT_EQ(game->gameState, GameState::Options);
    for (int i = 0; i < 7; ++i) tap(sf::Keyboard::Down);  // CONTROL
    tap(sf::Keyboard::Return);
    ASSERT_EQ(game->gameState, GameState::Controls);
    tap(sf::Keyboard::Return);
    tap(sf::Keyboard::J);
    EXPECT_EQ(game->bindings.keyOf(Action::Forward), sf::Keyboard::J);
    tap(sf::Keyboard::Up);
    tap(sf::Keyboard::Return);
    ASSERT_EQ(game->gameState, GameState::Options);

    // The new volume is heard already, and kept only on RETURN, with a full-screen window.
    EXPECT_FLOAT_EQ(game->music.getVolume(), 60.f);
    EXPECT_EQ(game->keptSettings.game.volume, 50);
    for (int i = 0; i < 8; ++i) tap(sf::Keyboard::Down);  // RETURN
    tap(sf::Keyboard::Return);
    ASSERT_EQ(game->gameState, GameState::Playing);
    EXPECT_FLOAT_EQ(game->music.getVolume(), 60.f);
    EXPECT_EQ(game->keptSettings.game.volume, 60);
    EXPECT_GE(game->window.getSize().x, 1280u);

    // And back to a window of 640 x 480.
    keys.press(sf::Keyboard::Escape);
    steps(1);
    keys.release(sf::Keyboard::Escape);
    steps(1);
    for (int i = 0; i < 3; ++i) tap(sf::Keyboard::Down);
    tap(sf::Keyboard::Left);
    for (int i = 0; i < 5; ++i) tap(sf::Keyboard::Down);  // RETURN
    tap(sf::Keyboard::Return);
    ASSERT_EQ(game->gameState, GameState::Playing);
    EXPECT_EQ(game->window.getSize(), sf::Vector2u(640, 480));
}

}  // namespace
