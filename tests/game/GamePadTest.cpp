// The gamepad plays through the same input seam as the keyboard: what the pad
// does must come out as what the matching keys do.
#include "GameDriver.h"

#include "base/GameClock.h"
#include "game/GameReport.h"

namespace {

using J = sf::Joystick;

class GamePad : public GameDriver {
protected:
    // The game's clock stands still (GameDriver): no mission second ticks by the wall clock.
    // A fresh game with the same seeds, in play.
    void newGameInPlay() {
        game.reset();
        keys = ScriptedInput();
        GameDriver::SetUp();
        startPlaying();
        steps(5);  // past the hero's hop
    }
};

// One control held for some frames, on the keyboard and on the pad.
struct Hold {
    const char* name;
    sf::Keyboard::Key key;
    std::function<void(ScriptedInput&, bool)> pad;  // down (true) or up
    int frames;
};

auto stick(J::Axis axis, float at) {
    return [=](ScriptedInput& in, bool down) { in.padMove(axis, down ? at : 0.f); };
}
auto button(unsigned b) {
    return [=](ScriptedInput& in, bool down) { in.padButton(b, down); };
}

TEST_F(GamePad, WalksTurnsJumpsAndThrowsAsTheKeysDo) {
    const Hold holds[] = {
        {"stick up walks", sf::Keyboard::W, stick(J::Y, -100), 12},
        {"D-pad up walks", sf::Keyboard::W, stick(J::PovY, -100), 12},
        {"stick left turns", sf::Keyboard::A, stick(J::X, -80), 3},
        {"D-pad right turns", sf::Keyboard::D, stick(J::PovX, 100), 3},
        {"A jumps", sf::Keyboard::Space, button(0), 2},
        {"X throws short", sf::Keyboard::H, button(2), 2},
        {"Y throws long", sf::Keyboard::L, button(3), 2},
        {"Start opens the options", sf::Keyboard::Escape, button(7), 1},
    };
    for (const Hold& hold : holds) {
        SCOPED_TRACE(hold.name);
        std::string byKeys, byPad;
        for (bool pad : {false, true}) {
            newGameInPlay();
            const std::string before = describeGameState(*game);
            if (pad) hold.pad(keys, true); else keys.press(hold.key);
            steps(hold.frames);
            if (pad) hold.pad(keys, false); else keys.release(hold.key);
            steps(8);
            const Grenade& grenade = game->grenade;
            (pad ? byPad : byKeys) = describeGameState(*game) + "grenade " + std::to_string(grenade.x) + "," +
                                     std::to_string(grenade.y) + "," + std::to_string(grenade.level) + "\n";
            EXPECT_NE((pad ? byPad : byKeys), before);  // the control did something
        }
        EXPECT_EQ(byPad, byKeys);
    }
}

TEST_F(GamePad, QuestionStoryOptionsAndControlsByPadAlone) {
    framesIn(GameState::Intro);
    keys.padButton(2, true);  // X: the girl
    steps(1);
    EXPECT_EQ(game->gameState, GameState::Story);
    EXPECT_TRUE(game->heroIsGirl);
    keys.padButton(2, false);
    framesIn(GameState::Story);
    keys.padMove(J::Y, -100);  // the stick is no key...
    keys.padMove(J::Y, 0);
    steps(1);
    EXPECT_EQ(game->gameState, GameState::StoryWait);
    keys.padButton(0, true);  // ...a button is
    steps(1);
    ASSERT_EQ(game->gameState, GameState::Playing);
    keys.padButton(0, false);
    steps(5);

    auto dpad = [&](J::Axis axis, float at) {
        keys.padMove(axis, at);
        steps(1);
        keys.padMove(axis, 0);
        steps(1);
    };
    auto tapButton = [&](unsigned b) {
        keys.padButton(b, true);
        steps(1);
        keys.padButton(b, false);
        steps(1);
    };
    tapButton(7);
    ASSERT_EQ(game->gameState, GameState::Options);
    dpad(J::PovY, 100);  // damage
    dpad(J::X, 100);     // the stick works too
    EXPECT_EQ(game->screens->settings.damage, 2);
    for (int i = 0; i < 6; ++i) dpad(J::PovY, 100);
    EXPECT_EQ(game->screens->optionsSelection, 7);  // CONTROL, below GUIDE
    tapButton(0);
    ASSERT_EQ(game->gameState, GameState::Controls);
    dpad(J::PovY, 100);  // RIGHT's row
    tapButton(0);
    EXPECT_TRUE(game->controls.waiting);
    tapButton(1);  // B gives up the wait
    EXPECT_FALSE(game->controls.waiting);
    EXPECT_EQ(game->bindings.keyOf(Action::Right), sf::Keyboard::D);
    dpad(J::PovY, -100);
    dpad(J::PovY, -100);  // up past the top: RETURN
    tapButton(0);
    ASSERT_EQ(game->gameState, GameState::Options);
    for (int i = 0; i < 8; ++i) dpad(J::PovY, 100);
    tapButton(0);  // RETURN: play on, with the damage set
    EXPECT_EQ(game->gameState, GameState::Playing);
    EXPECT_EQ(game->ants[0].biteDamage, 2);
}

TEST_F(GamePad, APadPluggedOutLetsGoOfTheStick) {
    startPlaying();
    steps(5);
    keys.padMove(J::Y, -100);
    steps(1);
    EXPECT_TRUE(game->player.forwardHeld);
    keys.padPlugged(false);
    steps(1);
    EXPECT_FALSE(game->player.forwardHeld);
}

}  // namespace
