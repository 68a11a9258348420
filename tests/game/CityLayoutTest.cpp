// The built city and its four turned copies: the shape of the wall, the empty
// margin and sky, the start cells and the hostage's spots.
#include <gtest/gtest.h>

#include "city/CityFigures.h"
#include "actors/Ant.h"
#include "actors/MoverRoster.h"
#include "base/GameClock.h"
#include "support/TestSupport.h"
#include "game/MissionSetup.h"
#include "city/TileKind.h"

namespace {

int kindIn(int copy, int x, int y, int level) { return cityInView(copy).kindAt(x, y, level); }

TEST(CityLayout, EveryCopyMeetsTheCityFigures) {
    for (int copy = 0; copy < 4; ++copy) {
        const CityFigures figures = measureCity([&](int x, int y, int level) { return kindIn(copy, x, y, level); });
        EXPECT_EQ(figures.blocks, (std::array<int, 9>{0, 1779, 1481, 936, 568, 447, 349, 0, 0})) << "copy " << copy;
        EXPECT_EQ(figures.tops, (std::array<int, 9>{19402, 376, 709, 533, 263, 272, 349, 0, 0})) << "copy " << copy;
        EXPECT_EQ(figures.hollow, 836) << "copy " << copy;
    }
}

TEST(CityLayout, GroundIsFloorAndSkyAndMarginAreEmpty) {
    for (int copy = 0; copy < 4; ++copy) {
        for (int level = 0; level <= 8; ++level) {
            int wrong = 0;
            for (int y = 0; y < 148; ++y) {
                for (int x = 0; x < 148; ++x) {
                    const bool margin = x < 10 || x > 137 || y < 10 || y > 137;
                    const int kind = kindIn(copy, x, y, level);
                    if (level == 0 ? kind != TileKind::Floor
                                   : (level >= 7 || margin) && kind != TileKind::Empty)
                        ++wrong;
                }
            }
            EXPECT_EQ(wrong, 0) << "copy " << copy << ", level " << level;
        }
    }
}

// Cells of the city as built, with what they hold on levels 1 to 3, looked up
// where each turned copy puts them.
TEST(CityLayout, WallGateAndCornersSitWhereEachCopyTurnsThem) {
    struct Case {
        int x, y;
        std::array<int, 3> kinds;  // levels 1, 2, 3
    };
    const int B = TileKind::Block, E = TileKind::Empty;
    const std::vector<Case> cases = {
        {10, 10, {B, B, B}},                                 // the corner, under a corner run of merlons
        {50, 11, {B, B, B}}, {51, 11, {E, E, E}},            // a yard wall meets the north wall
        {55, 137, {B, B, B}}, {70, 137, {B, B, B}},          // the gate's sides
        {56, 137, {E, E, E}}, {62, 137, {E, E, E}}, {69, 137, {E, E, E}},  // the gate
        {137, 15, {B, B, B}}, {137, 16, {B, B, E}},          // a merlon and a gap of the battlements
    };
    for (int copy = 0; copy < 4; ++copy) {
        for (const Case& c : cases) {
            const sf::Vector2i at = turnedCell(copy, c.x, c.y);
            for (int level = 1; level <= 3; ++level)
                EXPECT_EQ(kindIn(copy, at.x, at.y, level), c.kinds[level - 1])
                    << "copy " << copy << ", cell (" << c.x << ", " << c.y << ", " << level << ")";
        }
    }
}

// The game's own turn: an ant on the wall's corner (10, 10) is carried to
// where each view shows that corner, and the view holds the corner there.
TEST(CityLayout, TurningTheViewCarriesTheCornerWhereEachViewShowsIt) {
    CityMap& city = builtCity();
    const GameTime time;
    std::vector<Ant> ants{Ant(testAssets(), time)};
    MoverRoster roster;
    roster.ants = &ants;
    const sf::Vector2i corners[4] = {{10, 10}, {137, 10}, {137, 137}, {10, 137}};
    for (int view = 0; view < 4; ++view) {
        city.resetView();
        ants[0].x = 10;
        ants[0].y = 10;
        ants[0].level = 1;
        roster.turnView(city, view);
        EXPECT_EQ(sf::Vector2i(ants[0].x, ants[0].y), corners[view]) << "view " << view;
        for (int level = 1; level <= 3; ++level)
            EXPECT_EQ(city.kindAt(ants[0].x, ants[0].y, level), TileKind::Block) << "view " << view << ", level " << level;
        EXPECT_EQ(city.kindAt(corners[view].x == 10 ? 11 : 136, corners[view].y == 10 ? 11 : 136, 1), TileKind::Empty)
            << "view " << view << ": inside the corner";
    }
    city.resetView();
}

TEST(CityLayout, StartCellsAreOpenGround) {
    std::vector<sf::Vector3i> cells = {{62, 137, 1}, {52, 126, 1}};
    for (int x = 60; x <= 64; ++x) cells.push_back({x, 103, 1});
    for (const sf::Vector3i& c : cells) EXPECT_EQ(kindIn(0, c.x, c.y, c.z), TileKind::Empty) << c.x << "," << c.y;
}

TEST(CityLayout, HostageSpotsAreEmptyCellsOnSomethingSolid) {
    for (const sf::Vector3i& spot : hostageSpots) {
        EXPECT_EQ(kindIn(0, spot.x, spot.y, spot.z), TileKind::Empty) << spot.x << "," << spot.y << "," << spot.z;
        EXPECT_EQ(kindIn(0, spot.x, spot.y, spot.z - 1), spot.z == 1 ? TileKind::Floor : TileKind::Block)
            << spot.x << "," << spot.y << "," << spot.z;
    }
}

}  // namespace
