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

}  // namespace
