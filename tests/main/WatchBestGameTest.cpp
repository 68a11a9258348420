// Watching a kept game again: chosen on the time-up table (or on the table
// the options screen opens), played back in the game's window, steered by the
// viewer's keys alone, and back to the table with the same game chosen.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "../base/TempFolder.h"
#include "base/PlayerFiles.h"
#include "game/GameReport.h"
#include "game/GameState.h"
#include "main/BestGameWatch.h"
#include "main/ReplayedGame.h"
#include "session/SessionFile.h"
#include "session/SessionRecorder.h"
#include "support/ScriptedInput.h"
#include "support/TestGame.h"
#include "support/TestSupport.h"

namespace {

// Serves twice: its copy in the test's folder becomes game-a.session, and its header supplies the
// version that playback is asked for.
const std::string kRecorded = std::string(ZORB_SOURCE_DIR) + "/tests/replays/rescue.session";

// The table every game of these tests ends in: the second game has no recording.
std::vector<BestGame> keptTable() {
    // Rows 0 and 2 name a recording and row 1 does not, hence the choices 0 and 2 expected below.
    // Only game-a.session is really put in the folder; game-b.session is asked for by name but not
    // played.
    return {{900, 1, false, "2026-12-01", "game-a.session"},
            {500, 0, true, "2026-12-02", ""},
            {300, 0, false, "2026-12-03", "game-b.session"}};
}

// Runs one game on scripted keys and a clock that moves only when a test changes now. The clock
// closure reads now through the fixture, and now is declared before game, so it is still there
// while the game is destroyed.
class WatchBestGame : public ::testing::Test {
protected:
    TempFolder folder;
    ScriptedInput keys, viewer;
    sf::Time now;
    std::unique_ptr<TestGame> game;
    std::string version;  // the game version the kept recordings were made by

    // The recording and the scores file are in the folder before the game is made over it. A fatal
    // failure in here keeps the test body from running.
    void SetUp() override {
        std::filesystem::copy_file(kRecorded, folder / "game-a.session");
        RecordedSession session;
        std::string error;
        ASSERT_TRUE(loadSession(kRecorded, session, error)) << error;
        version = session.header.gameVersion;
        writeText(folder / "scores", bestGamesText(keptTable()));

        makeGame(keys.input(), [this] { return now; });
    }

    // The game, its table as kept in the folder (watched through the owner).
    void makeGame(GameInput input, std::function<sf::Time()> clock) {
        GameSeams seams;
        seams.clock = std::move(clock);
        // This seed and the one given to srand below must equal the seeds in the header of the
        // test that records its game, or its replay would start from other random numbers.
        seams.unitSeed = 11;
        seams.watchOffered = true;
        seams.files = PlayerFiles({"", folder.path, folder.path});
        // Stands in for the real keeping of scores: whatever the game just played was worth, the
        // table becomes the three known rows.
        seams.keepBestGame = [](PlayerFiles&, BestGame, std::vector<BestGame>& table) {
            table = keptTable();
            return -1;
        };
        // Seeded just before the game is built, with the old game destroyed first, so that neither
        // its life nor its end can use up random numbers of the new one.
        std::srand(11);
        game.reset();
        game = std::make_unique<TestGame>(testAssets(), std::move(input), std::move(seams));
        ASSERT_TRUE(game->start());
        // A limit of 0 switches off SFML's waiting between frames, so the hundreds of steps run at
        // full speed.
        game->window.setFramerateLimit(0);
    }

    // While a recorder is set, each game step must be closed by endFrame, so the tests step
    // through here and not through game->step() directly.
    void step(int frames = 1) {
        for (int k = 0; k < frames; ++k) {
            game->step();
            if (recorder) recorder->endFrame();
        }
    }
    // Unlike tap, runs no frame after the release: the test can look at what the game asked for in
    // the very frame that saw the key.
    void press(sf::Keyboard::Key key) {
        keys.press(key);
        step();
        keys.release(key);
    }
    // Not owned. The test that sets it clears it again before its local recorder goes away.
    SessionRecorder* recorder = nullptr;  // records each frame when given
    void tap(sf::Keyboard::Key key) {
        keys.press(key);
        step();
        keys.release(key);
        step();
    }
    // Gives up after 500 frames, so a state that never ends cannot hang the test; callers find out
    // from the state they check next.
    void stepWhile(int state) {
        for (int k = 0; k < 500 && game->gameState == state; ++k) step();
    }
    void play() {
        stepWhile(GameState::Intro);
        tap(sf::Keyboard::G);
        stepWhile(GameState::Story);
        tap(sf::Keyboard::Space);
        ASSERT_EQ(game->gameState, GameState::Playing);
    }
    // Through the game's last second to the time-up table, waiting for a key.
    void reachTimeUp() {
        play();
        // With 1 left on the timer, 1050 ms is just over the second that counts it down, so the
        // single step after it ends the mission.
        game->missionTimer = 1;
        now += sf::milliseconds(1050);
        step();
        ASSERT_EQ(game->gameState, GameState::TimeUp);
        stepWhile(GameState::TimeUp);
        ASSERT_EQ(game->gameState, GameState::TimeUpWait);
    }
    int chosen() const { return game->screens->watchChoice; }
};

TEST_F(WatchBestGame, ChosenOnTheTimeUpTablePlayedBackAndBack) {
    reachTimeUp();
    tap(sf::Keyboard::Down);
    EXPECT_EQ(chosen(), 0);
    tap(sf::Keyboard::Down);
    EXPECT_EQ(chosen(), 2) << "the game without a recording is skipped";
    tap(sf::Keyboard::Up);
    EXPECT_EQ(chosen(), 0);
    press(sf::Keyboard::Return);
    ASSERT_EQ(game->watchAsked(), "game-a.session");
    ASSERT_EQ(game->gameState, GameState::TimeUpWait);

    // The watch draws into the game's own window but reads viewer, a second set of keys, so
    // nothing pressed here reaches the waiting game.
    BestGameWatch watch(testAssets(), *game->window.get(), viewer.input());
    std::string problem;
    ASSERT_TRUE(watch.start(folder / game->watchAsked(), version, problem)) << problem;
    const long first = watch.shownFrame();
    ASSERT_TRUE(watch.frame());
    ASSERT_TRUE(watch.frame());
    EXPECT_EQ(watch.shownFrame(), first + 2) << "one frame of the game to a drawn frame";
    viewer.press(sf::Keyboard::Space);
    ASSERT_TRUE(watch.frame());
    EXPECT_EQ(watch.shownFrame(), first + 2 + BestGameWatch::kFastFrames) << "Space held: fast";
    viewer.release(sf::Keyboard::Space);
    viewer.press(sf::Keyboard::P);
    viewer.release(sf::Keyboard::P);
    // The frame that would come next if P had not been pressed. If frame 10 is shown, pausedAt is
    // 11: two paused calls leave 10 standing, and the first call after the second P shows 11.
    const long pausedAt = watch.shownFrame() + 1;
    ASSERT_TRUE(watch.frame());
    ASSERT_TRUE(watch.frame());
    EXPECT_TRUE(watch.paused());
    EXPECT_EQ(watch.shownFrame(), pausedAt - 1) << "paused: the game stands still";
    viewer.press(sf::Keyboard::P);
    ASSERT_TRUE(watch.frame());
    EXPECT_EQ(watch.shownFrame(), pausedAt);
    // Escape makes frame() return false, which is how the watch says it is over; the empty problem
    // tells this from a playback that broke off.
    viewer.press(sf::Keyboard::Escape);
    EXPECT_FALSE(watch.frame());
    EXPECT_EQ(watch.problem(), "") << "the game played back took its recording's input alone";

    game->watchOver(watch.problem());
    step(2);
    EXPECT_EQ(game->gameState, GameState::TimeUpWait);
    EXPECT_EQ(chosen(), 0) << "back on the table, the same game chosen";
    EXPECT_TRUE(game->watchAsked().empty());
    tap(sf::Keyboard::Space);
    EXPECT_EQ(game->gameState, GameState::Intro) << "any other key leaves the table";
}

TEST_F(WatchBestGame, AGameThatCannotBePlayedBackIsSaidOnTheTable) {
    reachTimeUp();
    SessionHeader other;
    other.gameVersion = "0.0.1";
    // Hides the fixture's member of the same name, which stays null, so step() below records
    // nothing into this file. Opened, given one frame and finished, the file is complete apart
    // from the version it names.
    SessionRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.open(folder / "game-other.session", other, error)) << error;
    recorder.endFrame();
    recorder.finish();
    writeText(folder / "game-damaged.session", "ZORBSESS\003not a session");
    const struct {
        const char* file;
        const char* said;
    } cases[] = {{"game-missing.session", "CANNOT PLAY IT BACK: FILE MISSING"},
                 {"game-damaged.session", "CANNOT PLAY IT BACK: FILE DAMAGED"},
                 {"game-other.session", "CANNOT PLAY IT BACK: OTHER VERSION"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        BestGameWatch watch(testAssets(), *game->window.get(), viewer.input());
        std::string problem;
        EXPECT_FALSE(watch.start(folder / c.file, version, problem));
        EXPECT_EQ(problem, c.said);
        // The same game serves all three cases: each time it takes the message, stays on the table
        // and is ready for the next one.
        game->watchOver(problem);
        step();
        EXPECT_EQ(game->gameState, GameState::TimeUpWait);
        EXPECT_EQ(game->screens->watchProblem, c.said);
    }
}

TEST_F(WatchBestGame, TheOptionsScreenOpensTheTable) {
    play();
    tap(sf::Keyboard::Escape);
    ASSERT_EQ(game->gameState, GameState::Options);
    tap(sf::Keyboard::Up);  // round from the top to EXIT, and up to BEST GAMES above it
    tap(sf::Keyboard::Up);
    tap(sf::Keyboard::Return);
    ASSERT_EQ(game->gameState, GameState::BestGames);
    EXPECT_EQ(game->screens->bestGames.size(), 3u) << "the table as kept";
    tap(sf::Keyboard::Return);
    EXPECT_EQ(game->gameState, GameState::BestGames) << "Return with no game chosen stays";
    // With nothing chosen yet, Up starts from the last row and gives 2, where Down in the first
    // test started from the top and gave 0.
    tap(sf::Keyboard::Up);
    EXPECT_EQ(chosen(), 2);
    press(sf::Keyboard::Return);
    EXPECT_EQ(game->watchAsked(), "game-b.session");
    game->watchOver("");
    tap(sf::Keyboard::Escape);
    EXPECT_EQ(game->gameState, GameState::Options);
    // The last line is EXIT, so two less than the line count is the index of BEST GAMES above it.
    EXPECT_EQ(game->screens->optionsSelection, game->screens->optionLineCount() - 2) << "back on its line";
}

// The table is the player's file, not in a game's recording: a game that
// watched from the options screen replays (restores) where no table is.
TEST_F(WatchBestGame, AGameThatWatchedFromTheOptionsReplaysWithoutTheTable) {
    SessionHeader header;
    header.gameVersion = version;
    header.randSeed = header.unitSeed = 11;
    SessionRecorder recording;
    std::string error;
    ASSERT_TRUE(recording.open(folder / "played.session", header, error)) << error;
    // Keys and clock both pass through the recorder, so the replay can be fed the same readings
    // the game had.
    makeGame(recording.input(keys.input()), recording.clock([this] { return now; }));
    // Closes what was recorded while the game was made and started. The fixture's recorder is
    // still null then, so step() has not done it; from the next line on it does.
    recording.endFrame();
    recorder = &recording;
    play();
    tap(sf::Keyboard::Escape);
    tap(sf::Keyboard::Up);
    tap(sf::Keyboard::Up);
    tap(sf::Keyboard::Return);
    ASSERT_EQ(game->gameState, GameState::BestGames);
    tap(sf::Keyboard::Down);
    press(sf::Keyboard::Return);
    ASSERT_EQ(game->watchAsked(), "game-a.session");
    game->watchOver("");
    keys.release(sf::Keyboard::Return);
    step();
    tap(sf::Keyboard::Escape);
    tap(sf::Keyboard::Up);  // RETURN
    tap(sf::Keyboard::Return);
    ASSERT_EQ(game->gameState, GameState::Playing);
    step(5);
    // The file has to be finished before it is loaded below, and no further step may write to it.
    recording.finish();
    recorder = nullptr;

    RecordedSession session;
    ASSERT_TRUE(loadSession(folder / "played.session", session, error)) << error;
    ReplayedGame replayed(session, testAssets());
    ASSERT_TRUE(replayed.start(false));
    replayed.playOn();
    // Equal end states alone could hide a replay that broke off early, so the stop reason is
    // checked first.
    EXPECT_EQ(replayed.replay().stop(), SessionReplay::Stop::None) << replayed.replay().stopReason();
    EXPECT_EQ(describeGameState(replayed.game()), describeGameState(*game));
}

}  // namespace
