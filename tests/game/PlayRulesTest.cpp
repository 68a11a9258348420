// The rules of play read through the game loop: which message each event
// shows, what is counted, what the panel shows, and which keys still count
// as held when play resumes after another screen.
#include <functional>
#include <vector>

#include "GameDriver.h"

namespace {

// Event messages, by number.
using namespace EventMessage;

class PlayRules : public GameDriver {
protected:
    // Every ant but the first is paralysed: they neither move nor bite, and
    // only what a test does to them happens.
    void calmAnts() {
        for (int i = 1; i < static_cast<int>(game->ants.size()); ++i) game->ants[i].state = AntState::StompedCounted;
    }
    // Runs the frames of `state` and checks that each one shows `shown`;
    // returns how many there were.
    int expectEachFrameShows(int state, const std::vector<int>& shown) {
        int frames = 0;
        while (game->gameState == state && frames < 50) {
            steps(1);
            EXPECT_EQ(game->messages->shownThisFrame(), shown) << "state " << state << ", frame " << frames;
            ++frames;
        }
        return frames;
    }
    template <typename Mover>
    static void put(Mover& mover, int x, int y, int state) {
        mover.x = x;
        mover.y = y;
        mover.level = 1;
        mover.state = state;
    }
    // The first ant, put at (antX, antY) with its bite due, bites whoever
    // `arrange` stands beside it. Whether a due bite comes is drawn, so play
    // frames are tried, each arranged anew, until `bitten` holds; false when
    // no bite came.
    template <typename Check>
    bool stepUntilBitten(int antX, int antY, Check bitten, const std::function<void()>& arrange) {
        Ant& ant = game->ants[0];
        for (int frame = 0; frame < 60; ++frame) {
            arrange();
            put(ant, antX, antY, AntState::Thinking);
            ant.biteDamage = 1;
            now += sf::seconds(5);  // the bite is due
            steps(1);
            if (bitten()) return true;
        }
        return false;
    }
    sf::Vector2i heroColumn() const { return {game->player.x, game->player.y}; }
};

TEST_F(PlayRules, EachEventShowsItsOwnMessageAndParalysedAntsCountOnce) {
    startPlaying();
    calmAnts();
    steps(3);
    Player& hero = game->player;
    Hostage& hostage = game->hostage;

    // The greeting: three lines in the frame of finding and in each frame of its pause.
    standByHostage();
    steps(1);
    EXPECT_EQ(game->messages->shownThisFrame(), std::vector<int>{Greeting});
    EXPECT_EQ(expectEachFrameShows(GameState::HostageFound, {Greeting}), 11);

    // Bites in the gate (open ground): the hero's, then the hostage's.
    ASSERT_TRUE(stepUntilBitten(63, 137, [&] { return hero.state == PlayerState::Bitten; }, [&] {
        put(hero, 62, 137, PlayerState::Standing);
        hero.boosted = 0;
    }));
    EXPECT_EQ(game->messages->shownThisFrame(), std::vector<int>{HeroBitten});
    ASSERT_TRUE(stepUntilBitten(58, 137, [&] { return hostage.state == HostageState::Bitten; }, [&] {
        put(hero, 62, 137, PlayerState::Standing);
        put(hostage, 59, 137, HostageState::Following);
        hostage.boosted = 0;
    }));
    EXPECT_EQ(game->messages->shownThisFrame(), std::vector<int>{HostageBitten});
    put(hero, 62, 137, PlayerState::Standing);
    game->ants[0].state = AntState::StompedCounted;

    // A stomp and a blast in one frame: two messages, two ants counted, once.
    const int before = game->paralysedThisAttempt;
    game->ants[1].state = AntState::Stomped;
    game->ants[2].state = AntState::Blasted;
    steps(1);
    EXPECT_EQ(game->messages->shownThisFrame(), (std::vector<int>{AntParalysed, GoodShot}));
    EXPECT_EQ(game->paralysedThisAttempt, before + 2);
    steps(2);
    EXPECT_TRUE(game->messages->shownThisFrame().empty());
    EXPECT_EQ(game->paralysedThisAttempt, before + 2);

    // The hostage eaten: caught, then another go.
    hostage.state = HostageState::Eaten;
    steps(1);
    EXPECT_EQ(game->messages->shownThisFrame(), std::vector<int>{HostageEaten});
    ASSERT_EQ(game->gameState, GameState::Caught);
    EXPECT_EQ(expectEachFrameShows(GameState::Caught, {HostageEaten}), 6);
    EXPECT_EQ(expectEachFrameShows(GameState::TryAgain, {TryAgainBlink}), 6);
    ASSERT_EQ(game->gameState, GameState::Playing);
    calmAnts();

    // The hero eaten.
    hero.state = PlayerState::Eaten;
    steps(1);
    EXPECT_EQ(game->messages->shownThisFrame(), std::vector<int>{HeroEaten});
    ASSERT_EQ(game->gameState, GameState::Caught);
    EXPECT_EQ(expectEachFrameShows(GameState::Caught, {HeroEaten}), 6);
    framesIn(GameState::TryAgain);
    calmAnts();

    // The rescue.
    findHostage();
    hostage.x = 139;
    steps(1);
    EXPECT_EQ(game->messages->shownThisFrame(), std::vector<int>{RescueBlink});
    EXPECT_EQ(expectEachFrameShows(GameState::Rescued, {RescueBlink}), 11);
    EXPECT_EQ(game->gameState, GameState::ScoreCard);
}

TEST_F(PlayRules, PanelShowsTheNumbersOfEveryFrame) {
    startPlaying();
    calmAnts();
    steps(3);
    Hud& hud = *game->hud;
    auto expectPanel = [&](const char* ammo, const char* hero, const char* hostage, const char* time) {
        EXPECT_EQ(hud.ammoNumber.getString().toAnsiString(), ammo);
        EXPECT_EQ(hud.heroNumber.getString().toAnsiString(), hero);
        EXPECT_EQ(hud.hostageNumber.getString().toAnsiString(), hostage);
        EXPECT_EQ(hud.timeNumber.getString().toAnsiString(), time);
    };
    // A play frame that ticks the timer.
    game->player.ammo = 7;
    game->player.health = 13;
    game->hostage.health = 9;
    game->missionTimer = 321;
    waitOneSecond();
    steps(1);
    expectPanel("7", "13", "9", "320");

    // A pause frame.
    standByHostage();
    steps(1);
    ASSERT_EQ(game->gameState, GameState::HostageFound);
    game->player.ammo = 3;
    game->player.health = -2;
    game->hostage.health = 4;
    steps(1);
    expectPanel("3", "-2", "4", "320");
}

// Whatever screen took the key events, play resumes with no key held: the
// release of a key let go there never reached the hero.
TEST_F(PlayRules, KeysLetGoOnAnotherScreenDoNotKeepTheHeroWalking) {
    Player& hero = game->player;
    auto holdForward = [&] {
        keys.press(sf::Keyboard::W);
        steps(1);
        ASSERT_TRUE(hero.forwardHeld);
    };
    auto expectStandsStill = [&](const char* path) {
        ASSERT_EQ(game->gameState, GameState::Playing) << path;
        EXPECT_FALSE(hero.forwardHeld || hero.jumpHeld || hero.throwHeld || hero.turnHeld) << path;
        const sf::Vector2i cell = heroColumn();
        steps(2);
        EXPECT_EQ(heroColumn(), cell) << path;
    };

    // The story's prompt answered with W, held into play.
    framesIn(GameState::Intro);
    keys.press(sf::Keyboard::G);
    steps(1);
    keys.release(sf::Keyboard::G);
    framesIn(GameState::Story);
    keys.press(sf::Keyboard::W);
    steps(1);
    expectStandsStill("story");
    keys.release(sf::Keyboard::W);
    steps(4);
    calmAnts();

    // The options screen.
    holdForward();
    keys.press(sf::Keyboard::Escape);
    steps(1);
    ASSERT_EQ(game->gameState, GameState::Options);
    keys.release(sf::Keyboard::Escape);
    keys.release(sf::Keyboard::W);
    steps(1);
    for (int i = 0; i < 8; ++i) tap(sf::Keyboard::Down);  // RETURN
    keys.press(sf::Keyboard::Return);
    steps(1);
    keys.release(sf::Keyboard::Return);
    expectStandsStill("options");

    // The controls screen, through the options.
    holdForward();
    keys.press(sf::Keyboard::Escape);
    steps(1);
    keys.release(sf::Keyboard::Escape);
    steps(1);
    for (int i = 0; i < 7; ++i) tap(sf::Keyboard::Down);  // CONTROL
    tap(sf::Keyboard::Return);
    ASSERT_EQ(game->gameState, GameState::Controls);
    keys.release(sf::Keyboard::W);
    steps(1);
    tap(sf::Keyboard::Up);
    tap(sf::Keyboard::Return);
    ASSERT_EQ(game->gameState, GameState::Options);
    for (int i = 0; i < 8; ++i) tap(sf::Keyboard::Down);  // RETURN
    keys.press(sf::Keyboard::Return);
    steps(1);
    keys.release(sf::Keyboard::Return);
    expectStandsStill("controls");

    // The greeting: the hero stands and lets go of every key in each frame of it.
    holdForward();
    standByHostage();
    steps(1);
    ASSERT_EQ(game->gameState, GameState::HostageFound);
    keys.release(sf::Keyboard::W);
    while (game->gameState == GameState::HostageFound) {
        steps(1);
        EXPECT_EQ(hero.state, PlayerState::Standing);
        EXPECT_FALSE(hero.forwardHeld);
    }
    expectStandsStill("greeting");

    // Caught, and another go.
    holdForward();
    hero.state = PlayerState::Eaten;
    steps(1);
    ASSERT_EQ(game->gameState, GameState::Caught);
    keys.release(sf::Keyboard::W);
    framesIn(GameState::Caught);
    framesIn(GameState::TryAgain);
    expectStandsStill("caught");
    calmAnts();

    // A rescue, the score card and the next mission.
    holdForward();
    game->hostage.x = 139;
    steps(1);
    ASSERT_EQ(game->gameState, GameState::Rescued);
    keys.release(sf::Keyboard::W);
    framesIn(GameState::Rescued);
    framesIn(GameState::ScoreCard);
    keys.press(sf::Keyboard::Space);
    steps(1);
    keys.release(sf::Keyboard::Space);
    expectStandsStill("score card");
}

}  // namespace
