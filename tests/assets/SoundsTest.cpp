#include <gtest/gtest.h>

#include "support/TestSupport.h"

#include <SFML/Audio.hpp>

#include <algorithm>
#include <cmath>

namespace {

struct Loaded {
    sf::SoundBuffer buffer;
    std::vector<sf::Int16> samples;
    double seconds = 0;
};

Loaded loadSound(const std::string& name) {
    Loaded sound;
    EXPECT_TRUE(sound.buffer.loadFromFile(runPath("sounds/" + name))) << name;
    sound.samples.assign(sound.buffer.getSamples(), sound.buffer.getSamples() + sound.buffer.getSampleCount());
    sound.seconds = sound.buffer.getDuration().asSeconds();
    return sound;
}

double rms(const std::vector<sf::Int16>& s) {
    double sum = 0;
    for (sf::Int16 v : s) sum += static_cast<double>(v) * v;
    return s.empty() ? 0 : std::sqrt(sum / s.size());
}

}  // namespace

struct SoundCase {
    const char* name;
    float minSeconds, maxSeconds;
};
void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.name; }

class Sounds : public ::testing::TestWithParam<SoundCase> {};

TEST_P(Sounds, LoadAudibleWithTheirLengthAndWithoutClicks) {
    const SoundCase& c = GetParam();
    const Loaded sound = loadSound(c.name);
    ASSERT_FALSE(sound.samples.empty());
    EXPECT_GE(sound.seconds, c.minSeconds);
    EXPECT_LE(sound.seconds, c.maxSeconds);
    EXPECT_GT(rms(sound.samples), 800) << c.name << " is nearly silent";
    // It starts and ends at rest, so starting or cutting it does not click.
    EXPECT_LT(std::abs(sound.samples.front()), 600);
    EXPECT_LT(std::abs(sound.samples.back()), 600);
}

INSTANTIATE_TEST_SUITE_P(AllSounds, Sounds,
                         ::testing::Values(SoundCase{"step.wav", 0.04f, 0.3f}, SoundCase{"Explosion.wav", 0.5f, 3.0f},
                                           SoundCase{"music.wav", 30.0f, 120.0f}),
                         [](const ::testing::TestParamInfo<SoundCase>& info) {
                             const std::string file = info.param.name;
                             return file.substr(0, file.find('.'));
                         });

TEST(Sounds, TheSoundsPlacedInTheCityAreMono) {
    // OpenAL places only one-channel sounds; a stereo one would play from everywhere.
    for (const char* name : {"step.wav", "Explosion.wav"}) EXPECT_EQ(loadSound(name).buffer.getChannelCount(), 1u) << name;
}

TEST(Music, EndJoinsItsStartSmoothly) {
    // Looping jumps from the last sample to the first: that step must be no
    // bigger than the ordinary steps inside the tune.
    const Loaded music = loadSound("music.wav");
    const std::vector<sf::Int16>& s = music.samples;
    ASSERT_GT(s.size(), 1000u);
    std::vector<int> steps;
    for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
    const int typical = steps[steps.size() / 2];
    EXPECT_LE(std::abs(s.front() - s.back()), std::max(typical, 50));
    // And the tune is playing over the seam rather than stopping for long:
    // there is sound within the first and the last half second.
    const std::size_t half = music.buffer.getSampleRate() * music.buffer.getChannelCount() / 2;
    EXPECT_GT(rms({s.begin(), s.begin() + half}), 500);
    EXPECT_GT(rms({s.end() - half, s.end()}), 500);
}
