#pragma once

// A whole game stepped frame by frame through the game loop, with a scripted
// keyboard instead of a real one.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "game/Game.h"
#include "game/GameState.h"
#include "support/ScriptedInput.h"

class GameDriver : public ::testing::Test {
protected:
    ScriptedInput keys;
    std::unique_ptr<Game> game;

    void SetUp() override {
        std::srand(11);
        seedRandomUnit(11);
        game = std::make_unique<Game>(keys.input());
        ASSERT_TRUE(game->start());
        game->window.setFramerateLimit(0);  // tests need not wait for the 10 frames a second
    }

    void steps(int n) {
        for (int i = 0; i < n; ++i) game->step();
    }
    // Steps until the state changes; returns the frames it took.
    int framesIn(int state, int limit = 2000) {
        int frames = 0;
        while (gameState == state && frames < limit) {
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
        ASSERT_EQ(gameState, GameState::Playing);
    }
    // Lets the mission clock run past a second so the next play frame ticks.
    void waitOneSecond() { std::this_thread::sleep_for(std::chrono::milliseconds(1050)); }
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
        ASSERT_EQ(gameState, GameState::HostageFound);
        EXPECT_EQ(framesIn(GameState::HostageFound), 11);
    }
};
