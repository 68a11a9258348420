// A sound device that goes away during play (a headset pulled out): the game
// says so once, lets go of the music's stream and plays on.
#include "GameDriver.h"

#include <gtest/gtest.h>

#include <string>

namespace {

int linesSaying(const std::string& text, const std::string& words) {
    int lines = 0;
    for (std::size_t at = text.find(words); at != std::string::npos; at = text.find(words, at + 1)) ++lines;
    return lines;
}

TEST(SoundDeviceLost, SaidOnceTheMusicStopsAndPlayGoesOn) {
    bool connected = true;
    ScriptedInput keys;
    const sf::Time now;
    GameSeams seams = testSeams(now, 1);
    seams.soundConnected = [&connected] { return connected; };
    TestGame game(testAssets(), keys.input(), seams);
    ASSERT_TRUE(game.start());
    game.window.setFramerateLimit(0);
    game.step();
    ASSERT_TRUE(game.music.isOpen()) << "the music plays on OpenAL's null device";

    connected = false;
    testing::internal::CaptureStderr();
    for (int frame = 0; frame < 5; ++frame) game.step();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(linesSaying(said, "zorbelline: the sound device is gone; playing on without sound"), 1) << said;
    EXPECT_FALSE(game.music.isOpen());
    EXPECT_TRUE(game.isOpen());

    connected = true;  // a device that comes back is not taken up again
    game.step();
    EXPECT_FALSE(game.music.isOpen());
}

}  // namespace
