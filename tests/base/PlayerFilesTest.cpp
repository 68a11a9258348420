/*
 * Runs PlayerFiles against real folders in a temporary home: where the paths come from, how
 * settings and best games are loaded and saved, and what happens to damaged files, links,
 * leftovers and games that meet a busy lock. A test often saves through one PlayerFiles and reads
 * through a fresh one, so that what is compared came from the disk and not from memory. Failing or
 * slow writes and the date are passed in as functions. The tests of locking fork child processes
 * and use pipes to set the order of events.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <map>

#include "base/PlayerFiles.h"
#include "base/TempFolder.h"

namespace {

using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

// Counts line ends, so a message counts as one line when it closes with its own newline.
int linesIn(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

TEST(PlayerPaths, FollowTheXdgRules) {
    const struct {
        std::map<std::string, std::string> environment;
        const char* settings;
        const char* scores;
        const char* state;
        // True as soon as one of the folders cannot be found, even if others can: with
        // XDG_CONFIG_HOME alone the settings have a place, yet the missing HOME is told.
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
    // An empty XDG variable counts as unset, as XDG_DATA_HOME shows in the third row. A relative
    // HOME is no better than none, so the last row gives no folders at all.
    for (const auto& c : cases) {
        std::string problem;
        const PlayerPaths paths = resolvePlayerPaths(
            [&c](const char* name) {
                // Answers as getenv does, with null for a variable that is not set. The pointer
                // stays good because the map outlives the call.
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
    // Must stand before paths, whose initialiser uses it; members are set up in the order they are
    // declared.
    TempFolder home;
    // The folders are named but not made. A test that puts a file there itself first calls
    // makeKeptFolder.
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
    // A new object has no memory of the save, so the 9 can only come from the file.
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
    // The message names the first eight bad lines and counts the rest: 39 - 8 = 31.
    EXPECT_NE(said.find(path + ": lines 3, 4, 5, 6, 7, 8, 9, 10 and 31 more"), std::string::npos) << said;
    EXPECT_EQ(read.game.damage, 6);
    EXPECT_EQ(readText(path), damaged) << "read alone, the file is untouched";
    files.saveSettings(read, false);  // only the window's place, at the end of a game
    EXPECT_EQ(readText(path), damaged);
    // A real change of a setting is what sets the damaged file aside; the save above, with false,
    // left it in place.
    read.game.radius = 0;
    files.saveSettings(read);
    EXPECT_EQ(readText(path + ".bad"), damaged);
    CaptureStderr();
    // The new file reads without a complaint, so the bad lines were not carried over into it.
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
    // Stands in for the system's write and fails from the first byte. The file it must not harm
    // was written by the other object with the real call.
    PlayerFiles files(paths, [](int, const void*, std::size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    });
    CaptureStderr();
    settings.game.damage = 8;
    files.saveSettings(settings);
    // This save fails too, but the same trouble is not told again.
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
    // -1 is also the answer for a game that earns no place, so a caller needs no special case for
    // a player without folders.
    EXPECT_EQ(none.addBestGame({100, 1, true, ""}, table), -1);
    EXPECT_EQ(filesIn(home.path), 0);
}

TEST_F(PlayerFilesTest, AGameThatEndsTakesItsPlaceDated) {
    // The empty second argument leaves the ordinary write in use; the third supplies today's date.
    PlayerFiles files(paths, {}, [] { return std::string("2026-07-08"); });
    std::vector<BestGame> table;
    EXPECT_EQ(files.addBestGame({300, 2, true, ""}, table), 0);
    EXPECT_EQ(files.addBestGame({500, 3, false, ""}, table), 0);
    // After 300 and then 500 at the top, 400 goes between them, and 300 moves from place 0 to 1
    // and then to 2. The games come without a date and get theirs as they are added.
    EXPECT_EQ(files.addBestGame({400, 1, true, ""}, table), 1);
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[2].score, 300);
    EXPECT_EQ(table[2].date, "2026-07-08");
    EXPECT_EQ(readText(paths.scoresFolder + "/scores"), bestGamesText(table));
}

// One bad line sends no good game away; each damaged file is kept, none
// written over an earlier one.
TEST_F(PlayerFilesTest, ADamagedTableKeepsItsGoodGamesAndEveryDamagedCopy) {
    std::string error;
    ASSERT_TRUE(makeKeptFolder(paths.scoresFolder, error)) << error;
    const std::string path = paths.scoresFolder + "/scores";
    // The second row is cut short in the middle of a word; the rows around it are whole.
    const std::string first = "900 4 girl 2026-01-01\n800 3 bo\n700 2 boy 2026-01-02\n";
    writeText(path, first);
    PlayerFiles files(paths);
    std::vector<BestGame> table;
    CaptureStderr();
    // The 100 comes after 900 and 700, at place 2. The damaged 800 does not count.
    EXPECT_EQ(files.addBestGame({100, 0, false, "2026-02-02"}, table), 2);
    const std::string said = GetCapturedStderr();
    EXPECT_EQ(linesIn(said), 1) << said;
    EXPECT_NE(said.find("line 2"), std::string::npos) << said;
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0].score, 900);
    EXPECT_EQ(table[1].score, 700);
    EXPECT_EQ(readText(path + ".bad"), first);
    EXPECT_EQ(readText(path), bestGamesText(table));

    // Not one good row this time, so the next game starts a new table at place 0.
    const std::string second = "x\n";
    writeText(path, second);
    CaptureStderr();
    EXPECT_EQ(PlayerFiles(paths).addBestGame({50, 0, false, "2026-02-03"}, table), 0);
    // Ends the capture; the message itself was looked at in the first round.
    GetCapturedStderr();
    EXPECT_EQ(readText(path + ".bad"), second);
    // The earlier copy made room by moving to the next name, so a lower name means newer damage.
    EXPECT_EQ(readText(path + ".bad.1"), first);
}

TEST(KeptFile, KeepsAFewDamagedCopiesTheNewestAsBad) {
    TempFolder temp;
    const std::string path = temp / "scores";
    std::string aside, error;
    // Two copies more than are kept, each holding its own number, so the numbers 0 and 1 must be
    // the ones dropped.
    for (int copy = 0; copy < kDamagedCopiesKept + 2; ++copy) {
        writeText(path, std::to_string(copy));
        ASSERT_TRUE(keepDamagedCopy(path, aside, error)) << error;
        EXPECT_EQ(aside, path + ".bad");
    }
    // The count has no room for the file itself, so it was moved aside and not copied.
    EXPECT_EQ(filesIn(temp.path), kDamagedCopiesKept);
    EXPECT_EQ(readText(path + ".bad"), std::to_string(kDamagedCopiesKept + 1));
    // The newest copy holds the kept count plus 1, and each step down the names is one older. The
    // last name is the kept count less 1 steps away, which leaves number 2.
    EXPECT_EQ(readText(path + ".bad." + std::to_string(kDamagedCopiesKept - 1)), "2");
}

// Two games: each writes back only what it changed, so both choices stand.
TEST_F(PlayerFilesTest, TwoGamesEachChangingASettingKeepBoth) {
    PlayerFiles first(paths), second(paths);
    // Both load before either saves, so each holds a picture of the settings that soon grows old.
    // A save that wrote all its fields would undo the other game's choice.
    PlayerSettings a = first.loadSettings(), b = second.loadSettings();
    a.game.fullscreen = true;
    first.saveSettings(a);
    b.window.position = {40, 50};
    b.window.placed = true;
    // With false the window's place is still written, though no setting is.
    second.saveSettings(b, false);
    b.game.radius = 1;
    second.saveSettings(b);
    a.game.volume = 80;
    // This object still holds the old radius and window place; the save must send the volume alone
    // and leave those as the second game wrote them.
    first.saveSettings(a);
    const PlayerSettings kept = PlayerFiles(paths).loadSettings();
    EXPECT_TRUE(kept.game.fullscreen);
    EXPECT_EQ(kept.game.radius, 1);
    EXPECT_EQ(kept.game.volume, 80);
    EXPECT_TRUE(kept.window.placed);
    EXPECT_EQ(kept.window.position, sf::Vector2i(40, 50));
}

// Files kept as links (as dotfile managers keep them) stay links; the lock
// is never followed out of the folder.
TEST_F(PlayerFilesTest, LinksStayAndTheirTargetsAreWritten) {
    std::string error;
    ASSERT_TRUE(makeKeptFolder(paths.settingsFolder, error) && makeKeptFolder(paths.scoresFolder, error)) << error;
    ASSERT_TRUE(makeKeptFolder(home / "dotfiles", error)) << error;
    // A relative target is read from the folder the link stands in, so the two steps up lead from
    // config/zorbelline to the home.
    ASSERT_EQ(::symlink("../../dotfiles/settings", (paths.settingsFolder + "/settings").c_str()), 0);
    // The target does not exist yet: the first table must be made at the far end of the link.
    ASSERT_EQ(::symlink((home / "dotfiles/scores").c_str(), (paths.scoresFolder + "/scores").c_str()), 0);
    // Opening this link and creating what it points to would leave a file at elsewhere, which is
    // looked for at the end.
    ASSERT_EQ(::symlink((home / "elsewhere").c_str(), (paths.scoresFolder + "/scores.lock").c_str()), 0);
    writeText(home / "dotfiles/settings", "damage = 4\n");
    PlayerFiles files(paths);
    PlayerSettings settings = files.loadSettings();
    settings.game.radius = 3;
    files.saveSettings(settings);
    std::vector<BestGame> table;
    EXPECT_EQ(files.addBestGame({300, 2, true, "2026-07-08"}, table), 0);
    for (const std::string& link : {paths.settingsFolder + "/settings", paths.scoresFolder + "/scores"}) {
        struct stat status {};
        // lstat looks at the link itself, where stat would follow it. A new file renamed over the
        // link would show here as a regular file.
        ASSERT_EQ(::lstat(link.c_str(), &status), 0);
        EXPECT_TRUE(S_ISLNK(status.st_mode)) << link;
    }
    PlayerSettings kept;
    EXPECT_TRUE(readSettingsText(readText(home / "dotfiles/settings"), kept).empty());
    // Damage came from the file behind the link and radius from the save, so both the reading and
    // the writing went through it.
    EXPECT_EQ(kept.game.damage, 4);
    EXPECT_EQ(kept.game.radius, 3);
    EXPECT_EQ(readText(home / "dotfiles/scores"), bestGamesText(table));
    EXPECT_EQ(filesIn(home / "dotfiles"), 2) << "a temporary file was left beside the targets";
    EXPECT_FALSE(std::filesystem::exists(home / "elsewhere")) << "the lock followed its link";
}

TEST_F(PlayerFilesTest, LeftoversOfKilledGamesGoAtTheNextStart) {
    std::string error;
    ASSERT_TRUE(makeKeptFolder(paths.settingsFolder, error) && makeKeptFolder(paths.scoresFolder, error)) << error;
    // Names of temporary files: the file being written, then .new- and six characters. The last
    // belongs to a waiting game's own file.
    const std::string stale[] = {paths.settingsFolder + "/settings.new-a1B2c3",
                                 paths.scoresFolder + "/scores.new-Zz9yY8",
                                 paths.scoresFolder + "/scores.pending-1-2-3.new-qwerty"};
    // Each is spared for its own reason: the first is too young, the second is not one of the
    // game's files, the third is a damaged copy and no temporary file.
    const std::string kept[] = {paths.settingsFolder + "/settings.new-fresh1",  // another game writing now
                                paths.settingsFolder + "/notes.new-a1B2c3", paths.scoresFolder + "/scores.bad"};
    // Access time and modification time, in that order, both two minutes back.
    const timespec longAgo[2] = {{::time(nullptr) - 120, 0}, {::time(nullptr) - 120, 0}};
    for (const std::string& path : stale) {
        writeText(path, "x");
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), longAgo, 0), 0);
    }
    for (const std::string& path : kept) writeText(path, "x");
    // Made as old as the stale ones, so that its name alone is what saves it.
    ASSERT_EQ(::utimensat(AT_FDCWD, kept[1].c_str(), longAgo, 0), 0);
    PlayerFiles(paths).removeLeftovers();
    for (const std::string& path : stale) EXPECT_FALSE(std::filesystem::exists(path)) << path;
    for (const std::string& path : kept) EXPECT_TRUE(std::filesystem::exists(path)) << path;
}

// Another process holds the table's lock when a game's time is up: the game
// goes on after the wait's limit and its game is added, once, when the lock
// is free.
TEST_F(PlayerFilesTest, AGameWaitsForABusyLockAWhileThenIsAddedWhenItIsFree) {
    std::string error;
    ASSERT_TRUE(makeKeptFolder(paths.scoresFolder, error)) << error;
    // On the first pipe the child tells that it has the lock; on the second it waits for the
    // parent to let it go.
    int held[2], release[2];
    ASSERT_EQ(::pipe(held), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        ::alarm(30);  // should the game never go on, the test ends all the same
        ::close(release[1]);
        // The lock belongs to this open file and falls away when the child exits. If it cannot be
        // had, the child leaves with 2 and the parent's read below meets the end of the pipe
        // instead of a byte.
        const int fd = ::open((paths.scoresFolder + "/scores.lock").c_str(), O_RDWR | O_CREAT, 0600);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(2);
        (void)!::write(held[1], "h", 1);
        // Nothing is ever sent for this: the read ends when the last write end of the pipe is
        // closed. That is why the child closed its own copy above.
        char go;
        (void)!::read(release[0], &go, 1);
        ::_exit(0);
    }
    ::close(held[1]);
    ::close(release[0]);
    char ready;
    // From here on the lock is surely held, so the games below cannot slip in before it.
    ASSERT_EQ(::read(held[0], &ready, 1), 1);

    PlayerFiles files(paths);
    std::vector<BestGame> table;
    CaptureStderr();
    const auto asked = std::chrono::steady_clock::now();
    // The place is told at once, though the table on disk could not be changed.
    EXPECT_EQ(files.addBestGame({300, 2, true, "2026-07-08"}, table), 0);
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count();
    // A second game during the same wait adds no second message.
    files.addBestGame({200, 1, true, "2026-07-08"}, table);
    const std::string said = GetCapturedStderr();
    // A generous bound, well under the 30 seconds after which the alarm ends the holder and frees
    // the lock in any case.
    EXPECT_LT(waited, 10.0) << "the game waited for the lock";
    EXPECT_EQ(linesIn(said), 1) << said;
    // Two games wait by now, yet the table holds one row.
    ASSERT_EQ(table.size(), 1u) << "the table shown holds the game";
    EXPECT_FALSE(std::filesystem::exists(paths.scoresFolder + "/scores"));

    files.addWaitingGames(0);  // still busy: nothing happens, nothing is said
    EXPECT_FALSE(std::filesystem::exists(paths.scoresFolder + "/scores"));
    ::close(release[1]);
    int status = 0;
    // Waiting for the child's end makes sure the lock is free before the games are added.
    ASSERT_EQ(::waitpid(holder, &status, 0), holder);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    PlayerFiles(paths).addWaitingGames();  // the next start
    // The object that set the games aside tries as well, after the new one; the two rows below
    // show that nothing was added twice.
    files.addWaitingGames();
    std::vector<BestGame> kept;
    ASSERT_TRUE(readBestGamesText(readText(paths.scoresFolder + "/scores"), kept));
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].score, 300);
    EXPECT_EQ(kept[1].score, 200);
    EXPECT_EQ(filesIn(paths.scoresFolder), 2) << "scores and scores.lock, no game left waiting";
}

// A game stopped after it wrote the table and before it removed the waiting
// game's file: the table names the game as added, and it is not added again.
TEST_F(PlayerFilesTest, AWaitingGameTheTableNamesIsNotAddedTwice) {
    std::string error;
    ASSERT_TRUE(makeKeptFolder(paths.scoresFolder, error)) << error;
    const std::vector<BestGame> table = {{300, 2, true, "2026-07-08"}};
    // The second argument lists the waiting files whose games the table already holds, which is
    // how a later start can tell.
    writeText(paths.scoresFolder + "/scores", bestGamesText(table, {"scores.pending-7-8-9"}));
    // The same game as the table's one row, in the form a waiting game is kept in.
    writeText(paths.scoresFolder + "/scores.pending-7-8-9", bestGameLine(table[0]) + "\n");
    PlayerFiles(paths).addWaitingGames();
    std::vector<BestGame> kept;
    ASSERT_TRUE(readBestGamesText(readText(paths.scoresFolder + "/scores"), kept));
    EXPECT_EQ(kept.size(), 1u);
    // The file goes although its game was not added, or each start would meet it again.
    EXPECT_FALSE(std::filesystem::exists(paths.scoresFolder + "/scores.pending-7-8-9"));
}

// Games that end at once, each slow to write: every one lands, as the table
// is read, changed and written under a lock.
TEST_F(PlayerFilesTest, GamesEndingAtOnceAllLand) {
    constexpr int kGames = 4;
    int ready[2];
    // A starting gate: each child blocks reading until the parent closes the write end, so that
    // they set off together.
    ASSERT_EQ(::pipe(ready), 0);
    std::vector<pid_t> children;
    for (int game = 0; game < kGames; ++game) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[1]);
            char go;
            // The end of the pipe gives 0. Each child has closed its own write end, so the
            // parent's is the last one open.
            if (::read(ready[0], &go, 1) != 0) ::_exit(2);  // all start when the pipe closes
            // Holds each write back by 150 ms. Without a lock around the whole round, several
            // children would read the same old table and the last to write would drop the others'
            // games.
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
        // All children must have ended before the table is read.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::vector<BestGame> table;
    ASSERT_TRUE(readBestGamesText(readText(paths.scoresFolder + "/scores"), table));
    ASSERT_EQ(table.size(), static_cast<std::size_t>(kGames));
    // Children 0 to 3 score 100 to 400, so place 0 holds 400 and place 3 holds 100, whatever order
    // they finished in.
    for (int place = 0; place < kGames; ++place) EXPECT_EQ(table[place].score, 100 * (kGames - place));
}

}  // namespace
