// Every mission can be won: for each hostage spot the real game loop, keyed in
// by a scripted player, finds the hostage, leads it down and out through the
// gate, and reaches the rescue and the score card.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "GameDriver.h"
#include "game/Game.h"
#include "support/TestGame.h"
#include "game/GameState.h"
#include "game/MissionSetup.h"
#include "support/HeroRoutes.h"
#include "support/ScriptedInput.h"
#include "QuietMissions.h"

namespace {

struct Rescue {
    int finding = 0;  // from the first frame of play to the frame that finds the hostage
    int leading = 0;  // from the end of the greeting to the frame the hostage is out
    int total = 0;    // from the first frame of play to the score card
};

// The spots are shared out over a few games, each a test of its own that the
// test runner can run beside the others; a game plays its spots one mission
// after the other, through the score card.
constexpr int kGames = 4;

class EveryMission : public ::testing::TestWithParam<int> {
protected:
    ScriptedInput keys;
    sf::Time now;
    std::unique_ptr<TestGame> game;
    bool hostageInGate = false;  // seen in the gate (row 137, columns 56..69) at the end of a frame

    void SetUp() override {
        game = std::make_unique<TestGame>(testAssets(), keys.input(), testSeams(now, 9));
        ASSERT_TRUE(game->start());
        game->window.setFramerateLimit(0);  // the same frames, only not held to 10 a second
    }

    void tap(sf::Keyboard::Key key) {
        keys.press(key);
        game->step();
        keys.release(key);
    }
    int stepWhile(int state) {
        int frames = 0;
        while (game->gameState == state && frames < 1000) {
            game->step();
            ++frames;
        }
        return frames;
    }

    // Holds the keys of a move (as bound) until the hero stands again or play
    // stops; returns the frames.
    int keyIn(int move) {
        std::vector<sf::Keyboard::Key> held;
        if (move == Walk || move == ForwardJump) held.push_back(game->bindings.keyOf(Action::Forward));
        if (move == ForwardJump || move == Jump) held.push_back(game->bindings.keyOf(Action::Jump));
        if (move == TurnLeft) held.push_back(game->bindings.keyOf(Action::Left));
        if (move == TurnRight) held.push_back(game->bindings.keyOf(Action::Right));
        for (sf::Keyboard::Key key : held) keys.press(key);
        int frames = 0;
        do {
            game->step();
            ++frames;
            const Hostage& hostage = game->hostage;
            hostageInGate = hostageInGate || (hostage.y == 137 && hostage.x >= 56 && hostage.x <= 69);
        } while (game->gameState == GameState::Playing && game->player.state != PlayerState::Standing && frames < 100);
        for (sf::Keyboard::Key key : held) keys.release(key);
        return frames;
    }

    // Plans in the game's own city with the game's own movers, then puts
    // them back as they were.
    Route plan(RouteWorld& world, int moveCount) {
        const bool scanLit = game->player.scanLit;  // the scanner is the game's to light
        const uint64_t now = world.capture();
        Route route = planRoute(world, moveCount, 1000000);
        world.restore(now);
        game->player.scanLit = scanLit;
        return route;
    }
};

TEST_P(EveryMission, EachHostageSpotIsRescuedThroughTheGate) {
    for (const sf::Vector2i& room : shutRooms) ASSERT_TRUE(roomIsShut(game->city, room)) << room.x << "," << room.y;
    LeadingWorld leading(game->city, game->player, game->hostage);

    stepWhile(GameState::Intro);
    int mission = 0;
    for (int spotIndex = GetParam(); spotIndex < static_cast<int>(hostageSpots.size()); spotIndex += kGames) {
        const sf::Vector3i spot = hostageSpots[spotIndex];
        SCOPED_TRACE(testing::Message() << "spot " << spotIndex << " (" << spot.x << ", " << spot.y << ", " << spot.z
                                        << ")");
        // The next mission, set up by the game with the spot its draw picks.
        std::srand(seedPicking(spotIndex));
        if (mission == 0) {
            tap(sf::Keyboard::G);
            stepWhile(GameState::Story);
        }
        ASSERT_EQ(game->gameState, mission == 0 ? GameState::StoryWait : GameState::ScoreCardWait);
        ++mission;
        tap(sf::Keyboard::Space);
        ASSERT_EQ(game->gameState, GameState::Playing);
        ASSERT_EQ(game->hostage.state, HostageState::Waiting);
        ASSERT_EQ(sf::Vector3i(game->hostage.x, game->hostage.y, game->hostage.level), spot);
        shutAntsInRooms(game->ants);
        Rescue rescue;

        // The opening hop, then the way to the hostage.
        while (game->player.state != PlayerState::Standing && rescue.finding < 100) {
            game->step();
            ++rescue.finding;
        }
        const int opening = rescue.finding;
        FindingWorld finding(game->city, game->player, spot);
        const Route toHostage = plan(finding, Wait);
        ASSERT_TRUE(toHostage.found) << "no way to the hostage";
        for (int move : toHostage.moves) {
            rescue.finding += keyIn(move);
            ASSERT_EQ(game->gameState, GameState::Playing);
        }
        game->step();
        ++rescue.finding;
        ASSERT_EQ(game->gameState, GameState::HostageFound);
        EXPECT_EQ(rescue.finding, opening + toHostage.frames + 1);
        const int greeting = stepWhile(GameState::HostageFound);
        ASSERT_EQ(game->gameState, GameState::Playing);

        // Out through the gate, the hostage following by its own rules.
        const Route out = plan(leading, HeroMoveCount);
        ASSERT_TRUE(out.found) << "no way to lead the hostage out (" << out.settled << " states tried)";
        hostageInGate = false;
        for (int move : out.moves) {
            ASSERT_EQ(game->gameState, GameState::Playing);
            rescue.leading += keyIn(move);
        }
        ASSERT_EQ(game->gameState, GameState::Rescued);
        EXPECT_EQ(rescue.leading, out.frames);
        EXPECT_TRUE(hostageInGate) << "left at (" << game->hostage.x << ", " << game->hostage.y << ")";
        EXPECT_EQ(game->player.health, 20) << "an ant got to the hero";
        EXPECT_EQ(game->hostage.health, 20) << "an ant got to the hostage";
        EXPECT_EQ(game->rescuedCount, mission);

        const int rescuePause = stepWhile(GameState::Rescued);
        ASSERT_EQ(game->gameState, GameState::ScoreCard);
        EXPECT_EQ(game->screens->livesSaved, mission);
        stepWhile(GameState::ScoreCard);
        rescue.total = rescue.finding + greeting + rescue.leading + rescuePause;
        std::printf("spot %2d (%3d, %3d, %d): found after %4d frames, out %4d frames later (%3zu moves, %7d states "
                    "planned), score card at frame %4d\n",
                    spotIndex, spot.x, spot.y, spot.z, rescue.finding, rescue.leading, out.moves.size(), out.settled,
                    rescue.total);
    }
}

INSTANTIATE_TEST_SUITE_P(InSeveralGames, EveryMission, ::testing::Range(0, kGames));

}  // namespace
