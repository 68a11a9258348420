// The guide leads a new player to every hostage and out: a test player that
// sees only what the guide shows (the next marked cell, and whether it is a
// jump) and the hero itself keys in the moves, and rescues the hostage from
// each of the 22 spots within the mission's time, with every ant shut away.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "GameDriver.h"
#include "QuietMissions.h"
#include "game/GameState.h"
#include "game/MissionSetup.h"
#include "support/GuideFollower.h"
#include "support/ScriptedInput.h"
#include "support/TestGame.h"

namespace {

constexpr int kFrameMs = 100;  // ten frames a second, as the game plays
constexpr int kGames = 4;      // the spots shared out over games the runner can run side by side

class GuideLeads : public ::testing::TestWithParam<int> {
protected:
    ScriptedInput keys;
    sf::Time now;
    std::unique_ptr<TestGame> game;
    GuideFollower follower{keys};

    void SetUp() override {
        GameSeams seams = testSeams(now, 9);
        seams.inputRule = InputRule::Guided;
        game = std::make_unique<TestGame>(testAssets(), keys.input(), seams);
        ASSERT_TRUE(game->start());
        game->window.setFramerateLimit(0);
        // Nothing here looks at the picture: a small window keeps the drawing cheap.
        game->window.get()->setSize({64, 48});
        ASSERT_TRUE(game->settings.guide);
    }

    // One frame of the game, a tenth of a second on its clock.
    void frame() {
        now += sf::milliseconds(kFrameMs);
        game->step();
    }
    // The player's choice for the next frame: what the guide marks next.
    void chooseKeys() {
        if (game->gameState != GameState::Playing) return follower.letGoOfAll();
        follower.chooseKeys(game->guide->marks().marks, game->player, game->bindings);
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
        follower.letGoOfAll();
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
