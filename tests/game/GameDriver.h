#pragma once

// A whole game stepped frame by frame through the game loop, with a scripted
// keyboard instead of a real one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "game/Game.h"
#include "support/TestGame.h"
#include "game/GameState.h"
#include "support/ScriptedInput.h"
#include "support/TestSupport.h"

// The seams of a game under test: time stands still until the test moves
// `now`, and the ants' choices come from `seed`.
inline GameSeams testSeams(const sf::Time& now, unsigned int seed) {
    GameSeams seams;
    seams.clock = [&now] { return now; };
    seams.unitSeed = seed;
    return seams;
}

class GameDriver : public ::testing::Test {
protected:
    ScriptedInput keys;
    sf::Time now;
    std::unique_ptr<TestGame> game;

    void SetUp() override {
        std::srand(11);
        game = std::make_unique<TestGame>(testAssets(), keys.input(), testSeams(now, 11));
        ASSERT_TRUE(game->start());
        game->window.setFramerateLimit(0);  // tests need not wait for the 10 frames a second
    }

    void steps(int n) {
        for (int i = 0; i < n; ++i) game->step();
    }
    // Steps until the state changes; returns the frames it took.
    int framesIn(int state, int limit = 2000) {
        int frames = 0;
        while (game->gameState == state && frames < limit) {
            game->step();
            ++frames;
        }
        return frames;
    }
    // A key pressed for one frame and let go in the next.
    void tap(sf::Keyboard::Key key) {
        keys.press(key);
        steps(1);
        keys.release(key);
        steps(1);
    }
    // Through the intro, the question (G) and the story into play.
    void startPlaying() {
        framesIn(GameState::Intro);
        keys.press(sf::Keyboard::G);
        steps(1);
        keys.release(sf::Keyboard::G);
        framesIn(GameState::Story);
        keys.press(sf::Keyboard::Space);
        steps(1);
        keys.release(sf::Keyboard::Space);
        ASSERT_EQ(game->gameState, GameState::Playing);
    }
    // Moves the game's clock past a second so the next play frame ticks.
    void waitOneSecond() { now += sf::milliseconds(1050); }
    // The hero steps into the waiting hostage's cell, standing: the next play frame finds it.
    void standByHostage() {
        Player& hero = game->player;
        const Hostage& hostage = game->hostage;
        // The hostage stands on solid ground: so does a hero in its cell.
        hero.x = hostage.x;
        hero.y = hostage.y;
        hero.level = hostage.level;
        hero.state = PlayerState::Standing;
    }
    // The hero finds the waiting hostage; the greeting pause follows.
    void findHostage() {
        standByHostage();
        steps(1);
        ASSERT_EQ(game->gameState, GameState::HostageFound);
        EXPECT_EQ(framesIn(GameState::HostageFound), 11);
    }
};
