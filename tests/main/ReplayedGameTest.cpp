// Every recorded session, replayed drawn and unseen, ends in the state it was
// recorded in, and leaves the same for the picture: an unseen replay (restoring
// a game, --check) plays exactly as a drawn one. The drawn replays are slow,
// so one test plays them all in one process.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/AssetStore.h"
#include "game/GameReport.h"
#include "main/ReplayedGame.h"
#include "session/SessionFile.h"
#include "support/ScriptedInput.h"

namespace {

struct Ending {
    std::string state;  // as --check prints it
    std::string look;
};

Ending replay(const RecordedSession& session, AssetStore& assets, bool drawn) {
    ReplayedGame replayed(session, assets);
    replayed.game().setDrawing(drawn);
    if (!replayed.start(false)) return {"the game did not start", ""};
    replayed.playOn();
    return {"frames " + std::to_string(replayed.frame()) + "\n" + describeGameState(replayed.game()),
            describeLook(replayed.game())};
}

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ReplayedGame, DrawnAndUnseenEndAlike) {
    AssetStore pictures(false);
    AssetStore none(false, false);
    int sessions = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ZORB_SOURCE_DIR) + "/tests/replays")) {
        if (entry.path().extension() != ".session") continue;
        ++sessions;
        SCOPED_TRACE(entry.path().filename().string());
        RecordedSession session;
        std::string error;
        ASSERT_TRUE(loadSession(entry.path().string(), session, error)) << error;
        const Ending drawn = replay(session, pictures, true);
        const Ending unseen = replay(session, none, false);
        std::filesystem::path expected = entry.path();
        EXPECT_EQ(drawn.state, fileText(expected.replace_extension(".expected")));
        EXPECT_EQ(unseen.state, drawn.state);
        EXPECT_EQ(unseen.look, drawn.look);
    }
    EXPECT_GE(sessions, 8);
}

// Restoring: the session played unseen to its last frame, then the player
// takes over there, drawn, the game's time going on from the last recorded reading.
TEST(ReplayedGame, HandsOverAtTheLastFrame) {
    RecordedSession session;
    std::string error;
    ASSERT_TRUE(loadSession(std::string(ZORB_SOURCE_DIR) + "/tests/replays/fairplay.session", session, error)) << error;
    AssetStore assets(false);
    ReplayedGame restored(session, assets);
    Game& game = restored.game();
    game.setDrawing(false);
    ASSERT_TRUE(restored.start(false));
    long frames = 0;
    restored.playOn([&frames](long frame, long total) {
        EXPECT_EQ(frame, frames + 1);
        EXPECT_EQ(total, 199);  // frames 0 to 198
        frames = frame;
    });
    EXPECT_EQ(frames, 198);
    const std::string atTheEnd = describeGameState(game);
    ASSERT_NE(atTheEnd.find("state Playing"), std::string::npos) << atTheEnd;
    ASSERT_NE(atTheEnd.find("timer 994"), std::string::npos) << atTheEnd;

    ScriptedInput keys;
    sf::Time now;
    restored.handOver(keys.input(), [&now] { return now; });
    EXPECT_TRUE(game.isDrawing());
    game.step();
    EXPECT_NE(describeGameState(game).find("timer 994"), std::string::npos) << "no time passed yet";
    now = sf::seconds(1.5f);
    game.step();
    EXPECT_NE(describeGameState(game).find("timer 993"), std::string::npos) << "a second passed";
}

}  // namespace
