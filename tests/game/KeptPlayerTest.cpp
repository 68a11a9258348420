// The player's files in a whole game: kept settings and keys at start, a new
// key kept at once, the best games at time up, the full-screen keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "GameDriver.h"
#include "base/PlayerFiles.h"
#include "base/TempFolder.h"

namespace {

class KeptPlayer : public GameDriver {
protected:
    TempFolder home;
    PlayerPaths paths{home / "config/zorbelline", home / "data/zorbelline"};

    void SetUp() override {}  // each test starts its game with what the player kept
    void startWith(const PlayerSettings& kept) {
        std::srand(11);
        GameSeams seams = testSeams(now, 11);
        seams.files = PlayerFiles(paths, {}, [] { return std::string("2026-12-17"); });
        seams.kept = kept;
        game = std::make_unique<TestGame>(testAssets(), keys.input(), std::move(seams));
        ASSERT_TRUE(game->start());
        game->window.setFramerateLimit(0);
    }
    PlayerSettings keptNow() {
        PlayerSettings read;
        EXPECT_TRUE(readSettingsText(readText(paths.settingsFolder + "/settings"), read).empty());
        return read;
    }
    void openOptions() {
        keys.press(sf::Keyboard::Escape);
        steps(1);
        keys.release(sf::Keyboard::Escape);
        steps(1);
        ASSERT_EQ(game->gameState, GameState::Options);
    }
    void reachTimeUp(int score) {
        game->gameScore = score;
        game->missionTimer = 1;
        waitOneSecond();
        steps(1);
        ASSERT_EQ(game->gameState, GameState::TimeUp);
    }
    // The window's close button, at the next frame.
    void close() {
        sf::Event closed;
        closed.type = sf::Event::Closed;
        keys.events.push_back(closed);
        steps(1);
    }
    static sf::Event keyPress(sf::Keyboard::Key key, bool alt) {
        sf::Event event = ScriptedInput::keyEvent(sf::Event::KeyPressed, key);
        event.key.alt = alt;
        return event;
    }
};

TEST_F(KeptPlayer, EveryNewGameStartsWithThePlayersKeysAndANewKeyIsKeptAtOnce) {
    PlayerSettings kept;
    kept.keys.keyOf(Action::Forward) = sf::Keyboard::I;
    kept.game.damage = 7;
    startWith(kept);
    startPlaying();
    EXPECT_EQ(game->bindings.keyOf(Action::Forward), sf::Keyboard::I);
    EXPECT_EQ(game->ants[0].biteDamage, 7);

    openOptions();
    for (int i = 0; i < 6; ++i) tap(sf::Keyboard::Down);
    tap(sf::Keyboard::Return);
    ASSERT_EQ(game->gameState, GameState::Controls);
    tap(sf::Keyboard::Return);  // FORWARD waits for its key
    tap(sf::Keyboard::K);
    EXPECT_EQ(keptNow().keys.keyOf(Action::Forward), sf::Keyboard::K);
    EXPECT_EQ(keptNow().game.damage, 7);

    tap(sf::Keyboard::Up);
    tap(sf::Keyboard::Return);  // back to the options
    for (int i = 0; i < 7; ++i) tap(sf::Keyboard::Down);
    tap(sf::Keyboard::Return);  // RETURN: play on
    ASSERT_EQ(game->gameState, GameState::Playing);
    reachTimeUp(0);
    framesIn(GameState::TimeUp);
    tap(sf::Keyboard::X);
    framesIn(GameState::Intro);
    EXPECT_EQ(game->bindings.keyOf(Action::Forward), sf::Keyboard::K);
}

TEST_F(KeptPlayer, AGameReachingTimeUpTakesItsPlaceAmongTheBestGames) {
    std::vector<BestGame> table;
    for (int score = 1000; score >= 100; score -= 100) table.push_back({score, 1, false, "2026-01-01"});
    std::string error;
    ASSERT_TRUE(replaceKeptFile(paths.scoresFolder + "/scores", bestGamesText(table), error)) << error;
    startWith(PlayerSettings());
    startPlaying();
    reachTimeUp(550);
    ASSERT_EQ(game->screens->bestGames.size(), 10u);
    EXPECT_EQ(game->screens->newBestPlace, 5);
    EXPECT_EQ(game->screens->bestGames[5].score, 550);
    EXPECT_TRUE(game->screens->bestGames[5].girl);
    EXPECT_EQ(game->screens->bestGames[9].score, 200);
    std::vector<BestGame> kept;
    ASSERT_TRUE(readBestGamesText(readText(paths.scoresFolder + "/scores"), kept));
    ASSERT_EQ(kept.size(), 10u);
    EXPECT_EQ(kept[5].score, 550);
    EXPECT_EQ(kept[5].date, "2026-12-17");
}

TEST_F(KeptPlayer, F11AndAltEnterSwitchFullScreenAnywhereAndItIsKept) {
    startWith(PlayerSettings());
    steps(1);  // the intro
    keys.events.push_back(keyPress(sf::Keyboard::F11, false));
    steps(1);
    EXPECT_GT(game->window.getSize().x, 640u);
    EXPECT_TRUE(keptNow().game.fullscreen);
    startPlaying();
    keys.events.push_back(keyPress(sf::Keyboard::Return, true));
    steps(1);
    EXPECT_EQ(game->window.getSize(), sf::Vector2u(640, 480));
    EXPECT_FALSE(keptNow().game.fullscreen);
    // Return alone is no full-screen key.
    keys.events.push_back(keyPress(sf::Keyboard::Return, false));
    steps(1);
    EXPECT_EQ(game->window.getSize(), sf::Vector2u(640, 480));
    // A session played by the classic rule takes these keys as any other.
    game->inputRule = InputRule::Classic;
    keys.events.push_back(keyPress(sf::Keyboard::F11, false));
    steps(1);
    EXPECT_EQ(game->window.getSize(), sf::Vector2u(640, 480));
    // Closed, the game keeps where its window was and how large.
    game->window.get()->setSize({800, 600});
    keys.close();
    steps(1);
    EXPECT_FALSE(game->isOpen());
    EXPECT_TRUE(keptNow().window.placed);
    EXPECT_EQ(keptNow().window.size, sf::Vector2u(800, 600));
}

// Started in the kept full screen and scale, the views still show the 640 x
// 480 picture, at the whole multiple that fits the screen.
TEST_F(KeptPlayer, StartsInTheKeptFullScreenWithTheWholePicture) {
    PlayerSettings kept;
    kept.game.fullscreen = true;
    kept.game.wholeScale = true;
    startWith(kept);
    steps(1);
    const sf::Vector2u screen = game->window.getSize();
    ASSERT_GT(screen.x, 640u);
    EXPECT_EQ(game->menuView.getSize(), sf::Vector2f(640, 480));
    EXPECT_EQ(game->statusView.getSize(), sf::Vector2f(530, 370));
    const sf::IntRect box = game->window.get()->getViewport(game->menuView);
    EXPECT_EQ(box.width % 640, 0);
    EXPECT_EQ(box.width * 3, box.height * 4);
    EXPECT_EQ(box.left, (static_cast<int>(screen.x) - box.width) / 2);
}

// A change on the options screen is kept however the game ends, not only by
// RETURN: EXIT, the window closed there or on the card opened from there, or
// a signal (leave); a game ending with nothing changed writes nothing.
TEST_F(KeptPlayer, AChangedSettingIsKeptHoweverTheGameEnds) {
    const struct {
        const char* how;
        std::function<void()> leave;
    } ways[] = {
        {"EXIT",
         [this] {
             tap(sf::Keyboard::Up);
             tap(sf::Keyboard::Up);  // past VOLUMEN, round to EXIT
             tap(sf::Keyboard::Return);
         }},
        {"window closed", [this] { close(); }},
        {"window closed on the card",
         [this] {
             tap(sf::Keyboard::F1);
             ASSERT_EQ(game->gameState, GameState::Help);
             close();
         }},
        {"a signal", [this] { game->leave(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        std::filesystem::remove(paths.settingsFolder + "/settings");
        startWith(PlayerSettings());
        startPlaying();
        openOptions();
        tap(sf::Keyboard::Down);
        tap(sf::Keyboard::Right);
        tap(sf::Keyboard::Right);
        ASSERT_EQ(game->settings.damage, 3);
        way.leave();
        ASSERT_FALSE(game->isOpen());
        EXPECT_EQ(keptNow().game.damage, 3);
    }
    std::filesystem::remove(paths.settingsFolder + "/settings");
    startWith(PlayerSettings());
    startPlaying();
    openOptions();
    close();
    EXPECT_FALSE(std::filesystem::exists(paths.settingsFolder + "/settings"));
}

}  // namespace
