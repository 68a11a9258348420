#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>

#include "base/PlayerFiles.h"
#include "base/TempFolder.h"

namespace {

using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

int linesIn(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

TEST(PlayerPaths, FollowTheXdgRules) {
    const struct {
        std::map<std::string, std::string> environment;
        const char* settings;
        const char* scores;
        const char* state;
        bool problem;
    } cases[] = {
        {{{"HOME", "/home/ada"}}, "/home/ada/.config/zorbelline", "/home/ada/.local/share/zorbelline",
         "/home/ada/.local/state/zorbelline", false},
        {{{"HOME", "/home/ada"}, {"XDG_CONFIG_HOME", "/cfg"}, {"XDG_DATA_HOME", "/data"}, {"XDG_STATE_HOME", "/st"}},
         "/cfg/zorbelline", "/data/zorbelline", "/st/zorbelline", false},
        // A relative XDG folder is ignored.
        {{{"HOME", "/home/ada"}, {"XDG_CONFIG_HOME", "cfg"}, {"XDG_DATA_HOME", ""}, {"XDG_STATE_HOME", "st"}},
         "/home/ada/.config/zorbelline", "/home/ada/.local/share/zorbelline", "/home/ada/.local/state/zorbelline",
         false},
        {{{"XDG_CONFIG_HOME", "/cfg"}}, "/cfg/zorbelline", "", "", true},
        {{}, "", "", "", true},
        {{{"HOME", "home/ada"}}, "", "", "", true},
    };
    for (const auto& c : cases) {
        std::string problem;
        const PlayerPaths paths = resolvePlayerPaths(
            [&c](const char* name) {
                const auto found = c.environment.find(name);
                return found == c.environment.end() ? nullptr : found->second.c_str();
            },
            problem);
        EXPECT_EQ(paths.settingsFolder, c.settings);
        EXPECT_EQ(paths.scoresFolder, c.scores);
        EXPECT_EQ(paths.stateFolder, c.state);
        EXPECT_EQ(!problem.empty(), c.problem) << problem;
    }
}

// Files of one player in a temporary home.
struct PlayerFilesTest : ::testing::Test {
    TempFolder home;
    PlayerPaths paths{home / "config/zorbelline", home / "data/zorbelline"};
};

TEST_F(PlayerFilesTest, AMissingFileGivesTheDefaultsSilently) {
    PlayerFiles files(paths);
    CaptureStderr();
    const PlayerSettings read = files.loadSettings();
    EXPECT_EQ(GetCapturedStderr(), "");
    EXPECT_EQ(read.game.volume, GameSettings().volume);
    PlayerSettings changed = read;
    changed.game.damage = 9;
    files.saveSettings(changed);
    EXPECT_EQ(PlayerFiles(paths).loadSettings().game.damage, 9);
}

TEST_F(PlayerFilesTest, ADamagedFileIsKeptUntilASettingChangesThenMovedAside) {
    std::string error;
    ASSERT_TRUE(makeKeptFolder(paths.settingsFolder, error)) << error;
    const std::string path = paths.settingsFolder + "/settings";
    std::string damaged = "damage = 6\n";
    for (int line = 0; line < 40; ++line) damaged += "volume = 7" + std::to_string(line) + "\n";
    writeText(path, damaged);
    PlayerFiles files(paths);
    CaptureStderr();
    PlayerSettings read = files.loadSettings();
    const std::string said = GetCapturedStderr();
    EXPECT_EQ(linesIn(said), 1) << said;
    EXPECT_NE(said.find(path + ": lines 3, 4, 5, 6, 7, 8, 9, 10 and 31 more"), std::string::npos) << said;
    EXPECT_EQ(read.game.damage, 6);
    EXPECT_EQ(readText(path), damaged) << "read alone, the file is untouched";
    files.saveSettings(read, false);  // only the window's place, at the end of a game
    EXPECT_EQ(readText(path), damaged);
    read.game.radius = 0;
    files.saveSettings(read);
    EXPECT_EQ(readText(path + ".bad"), damaged);
    CaptureStderr();
    EXPECT_EQ(PlayerFiles(paths).loadSettings().game.radius, 0);
    EXPECT_EQ(GetCapturedStderr(), "");
}

TEST_F(PlayerFilesTest, AFailedWriteIsSaidOnceNamingTheFile) {
    PlayerFiles first(paths);
    PlayerSettings settings;
    settings.game.damage = 5;
    first.saveSettings(settings);
    const std::string path = paths.settingsFolder + "/settings";
    const std::string kept = readText(path);
    PlayerFiles files(paths, [](int, const void*, std::size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    });
    CaptureStderr();
    settings.game.damage = 8;
    files.saveSettings(settings);
    files.saveSettings(settings);
    const std::string said = GetCapturedStderr();
    EXPECT_EQ(linesIn(said), 1) << said;
    EXPECT_NE(said.find(path), std::string::npos) << said;
    EXPECT_EQ(readText(path), kept);
}

TEST_F(PlayerFilesTest, WithoutPathsNothingIsReadOrWritten) {
    PlayerFiles none;
    PlayerSettings settings;
    settings.game.damage = 8;
    none.saveSettings(settings);
    std::vector<BestGame> table;
    EXPECT_EQ(none.addBestGame({100, 1, true, ""}, table), -1);
    EXPECT_EQ(filesIn(home.path), 0);
}

TEST_F(PlayerFilesTest, AGameThatEndsTakesItsPlaceDated) {
    PlayerFiles files(paths, {}, [] { return std::string("2026-07-08"); });
    std::vector<BestGame> table;
    EXPECT_EQ(files.addBestGame({300, 2, true, ""}, table), 0);
    EXPECT_EQ(files.addBestGame({500, 3, false, ""}, table), 0);
    EXPECT_EQ(files.addBestGame({400, 1, true, ""}, table), 1);
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[2].score, 300);
    EXPECT_EQ(table[2].date, "2026-07-08");
    EXPECT_EQ(readText(paths.scoresFolder + "/scores"), bestGamesText(table));
}

TEST_F(PlayerFilesTest, ADamagedTableIsKeptAsideAndANewOneStarted) {
    std::string error;
    ASSERT_TRUE(makeKeptFolder(paths.scoresFolder, error)) << error;
    const std::string path = paths.scoresFolder + "/scores";
    writeText(path, "900 4 girl 2026-01-01\n800 3 bo");
    PlayerFiles files(paths);
    std::vector<BestGame> table;
    CaptureStderr();
    EXPECT_EQ(files.addBestGame({100, 0, false, "2026-02-02"}, table), 0);
    const std::string said = GetCapturedStderr();
    EXPECT_EQ(linesIn(said), 1) << said;
    EXPECT_EQ(table.size(), 1u);
    EXPECT_EQ(readText(path + ".bad"), "900 4 girl 2026-01-01\n800 3 bo");
    EXPECT_EQ(readText(path), bestGamesText(table));
}

// Games that end at once, each slow to write: every one lands, as the table
// is read, changed and written under a lock.
TEST_F(PlayerFilesTest, GamesEndingAtOnceAllLand) {
    constexpr int kGames = 4;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    std::vector<pid_t> children;
    for (int game = 0; game < kGames; ++game) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[1]);
            char go;
            if (::read(ready[0], &go, 1) != 0) ::_exit(2);  // all start when the pipe closes
            PlayerFiles files(paths, [](int fd, const void* data, std::size_t size) {
                ::usleep(150 * 1000);  // a slow disk: the others read meanwhile
                return ::write(fd, data, size);
            });
            std::vector<BestGame> table;
            ::_exit(files.addBestGame({100 * (game + 1), game, true, "2026-01-01"}, table) >= 0 ? 0 : 1);
        }
        children.push_back(child);
    }
    ::close(ready[0]);
    ::close(ready[1]);
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::vector<BestGame> table;
    ASSERT_TRUE(readBestGamesText(readText(paths.scoresFolder + "/scores"), table));
    ASSERT_EQ(table.size(), static_cast<std::size_t>(kGames));
    for (int place = 0; place < kGames; ++place) EXPECT_EQ(table[place].score, 100 * (kGames - place));
}

}  // namespace
