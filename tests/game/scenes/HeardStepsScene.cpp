// The steps as the player hears them: a game played through OpenAL's wave
// writer (the real mixer, writing the stereo sound it makes into a file),
// unseen (no window; the rules and the sounds only). One ant steps two cells
// to the hero's left, then thirty cells away; the file says what was heard.
// OpenAL reads its settings at first use, so main() points it at the writer
// before anything else.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "game/GameState.h"
#include "support/ScriptedInput.h"
#include "support/TestGame.h"

namespace {

constexpr int kRate = 44100;

std::string wavePath() { return testing::TempDir() + "zorb_heard_steps.wav"; }

long fileSize(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? static_cast<long>(info.st_size) : 0;
}

// The 16-bit stereo frames the writer has put in the file so far, counted
// from the first; the header is 68 bytes (an extensible format chunk), as the
// file read at the end confirms.
constexpr long kHeaderBytes = 68;
long framesWritten() { return std::max(0L, fileSize(wavePath()) - kHeaderBytes) / 4; }

// Waits until the writer has written `frames` more frames: the sound goes on
// in the mixer's own time. The limit only catches a writer that stopped.
void waitForFrames(long frames) {
    const long until = framesWritten() + frames;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (framesWritten() < until) {
        ASSERT_LT(std::chrono::steady_clock::now(), limit) << "the wave writer stopped at frame " << framesWritten();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

struct Stereo {
    std::vector<double> left, right;
};

// The samples of the finished file, after checking its header says what the
// writer was asked for.
Stereo readWave() {
    std::ifstream file(wavePath(), std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Stereo sound;
    EXPECT_GT(bytes.size(), static_cast<std::size_t>(kHeaderBytes));
    if (bytes.size() <= kHeaderBytes) return sound;
    EXPECT_EQ(std::string(bytes.data() + 60, 4), "data") << "the format chunk is not the expected 40 bytes";
    std::uint16_t channels = 0, bits = 0;
    std::memcpy(&channels, bytes.data() + 22, 2);
    std::memcpy(&bits, bytes.data() + 34, 2);
    EXPECT_EQ(channels, 2);
    EXPECT_EQ(bits, 16);
    for (std::size_t at = kHeaderBytes; at + 4 <= bytes.size(); at += 4) {
        std::int16_t l = 0, r = 0;
        std::memcpy(&l, bytes.data() + at, 2);
        std::memcpy(&r, bytes.data() + at + 2, 2);
        sound.left.push_back(l);
        sound.right.push_back(r);
    }
    return sound;
}

double rms(const std::vector<double>& s, long from, long to) {
    double sum = 0;
    long n = 0;
    for (long i = from; i < to && i < static_cast<long>(s.size()); ++i, ++n) sum += s[i] * s[i];
    return n == 0 ? 0 : std::sqrt(sum / n);
}

struct Stretch {
    long from = 0, to = 0;
};

class HeardSteps : public ::testing::Test {
protected:
    ScriptedInput keys;
    sf::Time now;

    void steps(TestGame& game, int n) {
        for (int i = 0; i < n; ++i) game.step();
    }
    void tap(TestGame& game, sf::Keyboard::Key key) {
        keys.press(key);
        steps(game, 1);
        keys.release(key);
        steps(game, 1);
    }
    // The one ant steps `count` times from (dx, dy) cells off the hero, a
    // step every tenth of a second of sound, as in play; the stretch of the
    // file its steps are in.
    Stretch antSteps(TestGame& game, int dx, int dy, int count) {
        Ant& ant = game.ants.front();
        const Player& hero = game.player;
        Stretch heard;
        heard.from = framesWritten();
        for (int i = 0; i < count; ++i) {
            ant.x = hero.x + dx;
            ant.y = hero.y + dy;
            ant.level = hero.level;
            ant.state = AntState::Moving;
            game.step();
            waitForFrames(kRate / 10);
        }
        waitForFrames(kRate * 3 / 10);  // the last step dies away
        heard.to = framesWritten();
        return heard;
    }
    // The hero steps `count` times on the spot.
    Stretch heroSteps(TestGame& game, int count) {
        Player& hero = game.player;
        const int x = hero.x, y = hero.y;
        Stretch heard;
        heard.from = framesWritten();
        for (int i = 0; i < count; ++i) {
            hero.x = x;
            hero.y = y;
            hero.state = PlayerState::Moving;
            game.step();
            waitForFrames(kRate / 10);
        }
        waitForFrames(kRate * 3 / 10);
        heard.to = framesWritten();
        hero.x = x;
        hero.y = y;
        hero.state = PlayerState::Standing;
        return heard;
    }
};

TEST_F(HeardSteps, AnAntToTheLeftIsHeardOnTheLeftAndOneFarAwayNotAtAll) {
    Stretch own, near, far;
    {
        AssetStore assets(true, false);  // sounds, no pictures: nothing is drawn
        GameSeams seams;
        seams.clock = [this] { return now; };
        seams.unitSeed = 5;
        seams.window = false;
        TestGame game(assets, keys.input(), seams);
        game.setDrawing(false);
        ASSERT_TRUE(game.start());
        game.music.close();  // only the steps are listened to
        for (int i = 0; i < 40 && game.gameState == GameState::Intro; ++i) game.step();
        tap(game, sf::Keyboard::G);
        for (int i = 0; i < 40 && game.gameState == GameState::Story; ++i) game.step();
        tap(game, sf::Keyboard::Space);
        ASSERT_EQ(game.gameState, GameState::Playing);
        game.ants.erase(game.ants.begin() + 1, game.ants.end());  // one ant, stepping where it is put; the hero stands
        game.ants.front().x = game.player.x + 40;  // out of the way while the hero steps
        game.ants.front().state = AntState::Stomped;  // still until it is put to step
        ASSERT_EQ(game.hostage.state, HostageState::Waiting);
        // Two cells along -x show half a cell's height up and two cells'
        // width to the left; thirty along +x, far down to the right.
        own = heroSteps(game, 3);
        near = antSteps(game, -2, 0, 5);
        far = antSteps(game, 30, 0, 5);
        ASSERT_EQ(game.gameState, GameState::Playing);
    }  // the device closes and the writer finishes its file
    const Stereo sound = readWave();
    const double nearLeft = rms(sound.left, near.from, near.to), nearRight = rms(sound.right, near.from, near.to);
    const double farLeft = rms(sound.left, far.from, far.to), farRight = rms(sound.right, far.from, far.to);
    const double ownLeft = rms(sound.left, own.from, own.to), ownRight = rms(sound.right, own.from, own.to);
    std::printf("RMS of 16-bit samples: the hero's own steps left %.1f right %.1f; the ant two cells left: left %.1f "
                "right %.1f; thirty cells away: left %.1f right %.1f\n",
                ownLeft, ownRight, nearLeft, nearRight, farLeft, farRight);
    EXPECT_GT(ownLeft, 100.) << "the hero's steps are barely heard";
    EXPECT_NEAR(ownLeft / ownRight, 1., 0.05) << "the hero's own steps are not centred";
    EXPECT_GT(nearLeft, 100.) << "the near ant's steps are barely heard";
    EXPECT_GT(nearLeft, 1.5 * nearRight) << "the ant on the left is not heard on the left";
    EXPECT_LT(std::max(farLeft, farRight), 5.) << "an ant thirty cells away is heard";
}

}  // namespace

int main(int argc, char** argv) {
    const std::string conf = testing::TempDir() + "zorb_heard_steps.conf";
    std::ofstream(conf) << "[general]\nchannels = stereo\nsample-type = int16\nfrequency = " << kRate
                        << "\n[wave]\nfile = " << wavePath() << "\n";
    std::remove(wavePath().c_str());
    setenv("ALSOFT_DRIVERS", "wave", 1);
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
