// The guide leads a new player to every hostage and out: a test player that
// sees only what the guide shows (the next marked cell, and whether it is a
// jump) and the hero itself keys in the moves, and rescues the hostage from
// each of the 22 spots within the mission's time, with every ant shut away.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>

#include "GameDriver.h"
#include "QuietMissions.h"
#include "base/WrapAround.h"
#include "game/GameState.h"
#include "game/MissionSetup.h"
#include "support/ScriptedInput.h"
#include "support/TestGame.h"

namespace {

constexpr int kFrameMs = 100;  // ten frames a second, as the game plays
constexpr int kGames = 4;      // the spots shared out over games the runner can run side by side

// The facing that steps from (x, y) towards (tx, ty) on a straight line, round the wrapping grid.
int facingTowards(int x, int y, int tx, int ty) {
    auto difference = [](int a, int b) {
        const int d = wrapAround(b - a, 148);
        return d > 74 ? d - 148 : d;
    };
    const int dx = difference(x, tx), dy = difference(y, ty);
    if (std::abs(dx) >= std::abs(dy)) return dx > 0 ? 3 : 1;
    return dy > 0 ? 2 : 0;
}

class GuideLeads : public ::testing::TestWithParam<int> {
protected:
    ScriptedInput keys;
    sf::Time now;
    std::unique_ptr<TestGame> game;

    void SetUp() override {
        GameSeams seams = testSeams(now, 9);
        seams.inputRule = InputRule::Guided;
        game = std::make_unique<TestGame>(testAssets(), keys.input(), seams);
        ASSERT_TRUE(game->start());
        game->window.setFramerateLimit(0);
        ASSERT_TRUE(game->settings.guide);
    }

    // One frame of the game, a tenth of a second on its clock.
    void frame() {
        now += sf::milliseconds(kFrameMs);
        game->step();
    }
    void hold(sf::Keyboard::Key key, bool down) {
        if (down == (keys.held.count(key) > 0)) return;
        if (down) keys.press(key);
        else keys.release(key);
    }
    void letGoOfAll() {
        const std::set<int> held = keys.held;
        for (int key : held) keys.release(static_cast<sf::Keyboard::Key>(key));
    }

    // The player's choice for the next frame: what the guide marks next, and
    // the hero as the screen shows it.
    void chooseKeys() {
        KeyBindings& bound = game->bindings;
        const sf::Keyboard::Key forward = bound.keyOf(Action::Forward), jump = bound.keyOf(Action::Jump);
        const sf::Keyboard::Key left = bound.keyOf(Action::Left), right = bound.keyOf(Action::Right);
        hold(left, false);
        hold(right, false);
        const Player& hero = game->player;
        const std::vector<GuideMarks::Mark>& marks = game->guide->marks().marks;
        if (game->gameState != GameState::Playing || marks.empty()) {
            letGoOfAll();
            return;
        }
        const GuideMarks::Mark& next = marks.front();
        if (hero.x == next.x && hero.y == next.y) {
            // Over the marked cell: let go, and the hero lands on it.
            hold(forward, false);
            hold(jump, false);
            return;
        }
        if (hero.state != PlayerState::Standing) return;  // a move under way keeps its keys
        const int wanted = facingTowards(hero.x, hero.y, next.x, next.y);
        if (hero.facing != wanted) {
            hold(forward, false);
            hold(jump, false);
            hold((wanted - hero.facing + 4) % 4 == 1 ? left : right, true);
            return;
        }
        hold(forward, true);
        hold(jump, next.jump);
    }
};

TEST_P(GuideLeads, APlayerFollowingOnlyTheGuideRescuesTheHostageFromEverySpot) {
    for (const sf::Vector2i& room : shutRooms) ASSERT_TRUE(roomIsShut(game->city, room)) << room.x << "," << room.y;
    while (game->gameState == GameState::Intro) frame();
    int mission = 0;
    for (int spotIndex = GetParam(); spotIndex < static_cast<int>(hostageSpots.size()); spotIndex += kGames) {
        const sf::Vector3i spot = hostageSpots[spotIndex];
        SCOPED_TRACE(testing::Message() << "spot " << spotIndex << " (" << spot.x << ", " << spot.y << ", " << spot.z
                                        << ")");
        std::srand(seedPicking(spotIndex));
        if (mission == 0) {
            keys.press(sf::Keyboard::G);
            frame();
            keys.release(sf::Keyboard::G);
            while (game->gameState == GameState::Story) frame();
        }
        ASSERT_EQ(game->gameState, mission == 0 ? GameState::StoryWait : GameState::ScoreCardWait);
        ++mission;
        keys.press(sf::Keyboard::Space);
        frame();
        keys.release(sf::Keyboard::Space);
        ASSERT_EQ(game->gameState, GameState::Playing);
        ASSERT_EQ(sf::Vector3i(game->hostage.x, game->hostage.y, game->hostage.level), spot);
        shutAntsInRooms(game->ants);
        ASSERT_EQ(game->missionTimer, 999);

        int frames = 0, foundAt = -1;
        while ((game->gameState == GameState::Playing || game->gameState == GameState::HostageFound) &&
               frames < 20000) {
            chooseKeys();
            frame();
            ++frames;
            if (foundAt < 0 && game->gameState == GameState::HostageFound) foundAt = frames;
        }
        letGoOfAll();
        ASSERT_EQ(game->gameState, GameState::Rescued)
            << "hero at (" << game->player.x << ", " << game->player.y << ", " << game->player.level
            << "), hostage at (" << game->hostage.x << ", " << game->hostage.y << ", " << game->hostage.level
            << ") state " << game->hostage.state << ", " << game->missionTimer << " s left";
        EXPECT_GT(game->missionTimer, 0);
        EXPECT_EQ(game->rescuedCount, mission);
        std::printf("spot %2d (%3d, %3d, %d): found after %4d frames, rescued after %4d, %3d s of 999 left, "
                    "%d routes worked out\n",
                    spotIndex, spot.x, spot.y, spot.z, foundAt, frames, game->missionTimer, game->guide->searches());
        while (game->gameState != GameState::ScoreCardWait) frame();
    }
}

INSTANTIATE_TEST_SUITE_P(InSeveralGames, GuideLeads, ::testing::Range(0, kGames));

}  // namespace
