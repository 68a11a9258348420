// A sound device that goes away during play (a headset pulled out, the sound
// server killed): the game says so once, lets go of every sound, so that SFML
// closes the dead device, and plays on; when a device opens again (the server
// restarted) the sound comes back within a few seconds of play.
#include "GameDriver.h"

#include <gtest/gtest.h>

#include <AL/alc.h>

#include <string>

namespace {

int linesSaying(const std::string& text, const std::string& words) {
    int lines = 0;
    for (std::size_t at = text.find(words); at != std::string::npos; at = text.find(words, at + 1)) ++lines;
    return lines;
}

TEST(SoundDeviceLost, SaidOnceEverySoundLetGoPlayGoesOnAndTheSoundComesBack) {
    bool connected = true, returned = false;
    ScriptedInput keys;
    const sf::Time now;
    GameSeams seams = testSeams(now, 1);
    seams.soundConnected = [&connected] { return connected; };
    seams.soundReturned = [&returned] { return returned; };
    TestGame game(testAssets(), keys.input(), seams);
    ASSERT_TRUE(game.start());
    game.window.setFramerateLimit(0);
    game.step();
    ASSERT_TRUE(game.music.isOpen()) << "the music plays on OpenAL's null device";
    ASSERT_NE(alcGetCurrentContext(), nullptr);

    connected = false;
    testing::internal::CaptureStderr();
    for (int frame = 0; frame < 5; ++frame) game.step();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(linesSaying(said, "zorbelline: the sound device is gone; playing on without sound"), 1) << said;
    EXPECT_FALSE(game.music.isOpen());
    EXPECT_EQ(game.player.sound.getBuffer(), nullptr);
    EXPECT_EQ(alcGetCurrentContext(), nullptr) << "a sound object still holds the dead device";
    EXPECT_TRUE(game.isOpen());

    // Looked for every three seconds of play (30 frames); found, everything sounds again.
    connected = true;
    testing::internal::CaptureStderr();
    for (int frame = 0; frame < 40; ++frame) game.step();
    said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(game.music.isOpen()) << "taken up while no device opens";
    returned = true;
    int frames = 0;
    testing::internal::CaptureStderr();
    while (!game.music.isOpen() && frames < 100) {
        game.step();
        ++frames;
    }
    said += testing::internal::GetCapturedStderr();
    EXPECT_LE(frames, 30) << "not back within three seconds of play";
    EXPECT_EQ(linesSaying(said, "zorbelline: the sound device is back; playing with sound again"), 1) << said;
    EXPECT_NE(alcGetCurrentContext(), nullptr);
    EXPECT_NE(game.player.sound.getBuffer(), nullptr);
    for (const Ant& ant : game.ants) EXPECT_NE(ant.sound.getBuffer(), nullptr);
    EXPECT_FLOAT_EQ(game.music.playingVolume(), static_cast<float>(game.settings.volume));
}

}  // namespace
