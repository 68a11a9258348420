// The city's draw leaves out only tiles whose pictures cannot reach the view:
// the camera is moved in steps of an eighth of a cell across each edge of the
// view, in every view, and every picture must match the plain walk that
// paints every cell. A band one cell too tight on any side drops the edge of
// a tile that should show. A small picture at the game's scale keeps each of
// the few hundred frames cheap.
#include <gtest/gtest.h>

#include <string>

#include "actors/MoverRoster.h"
#include "city/CityMap.h"
#include "support/LiteralDraw.h"
#include "support/TestSupport.h"

namespace {

// 13 world units a pixel, as in play: a cell (256 units) is about 20 pixels wide.
constexpr unsigned int kWidth = 120, kHeight = 72;
constexpr float kScale = 13.f;
constexpr float kStep = 32.f;  // an eighth of a cell
constexpr int kSteps = 16;     // two cells

struct Edge {
    const char* name;
    sf::Vector2f along;  // the way the camera moves: its edge of that name crosses the city
    sf::Vector3i cell;   // where the camera starts, among tall buildings
};

// The camera centred so that the named edge starts on the given cell.
sf::View cameraAt(const CityMap& city, const Edge& edge, float offset) {
    const sf::Vector2f size(kWidth * kScale, kHeight * kScale);
    sf::Vector2f centre = city.isoPosition(edge.cell.x, edge.cell.y, edge.cell.z);
    centre -= sf::Vector2f(edge.along.x * size.x / 2.f, edge.along.y * size.y / 2.f);
    centre += edge.along * offset;
    sf::View view(centre, size);
    return view;
}

class CullingEdges : public ::testing::TestWithParam<int> {};

TEST_P(CullingEdges, EveryEdgeShowsWhatThePlainWalkShows) {
    const int view = GetParam();
    static CityMap city(148, 148, testAssets());  // no movers: only the tiles are culled by the band
    const MoverRoster nobody;
    city.turnView(view);
    const LiteralDraw literal(city, testAssets());
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(kWidth, kHeight));
    auto paint = [&target](const sf::View& camera, auto draw) {
        target.clear(sf::Color::Black);
        target.setView(camera);
        draw();
        target.display();
        return target.getTexture().copyToImage();
    };

    // Each edge sweeps over the tall buildings round (45, 78) at the height of their roofs.
    const Edge edges[4] = {{"left", {-1.f, 0.f}, {45, 78, 6}},
                           {"right", {1.f, 0.f}, {45, 78, 6}},
                           {"top", {0.f, -1.f}, {45, 78, 6}},
                           {"bottom", {0.f, 1.f}, {45, 78, 3}}};
    int frames = 0, litFrames = 0;
    for (const Edge& edge : edges) {
        for (int step = 0; step < kSteps; ++step) {
            const sf::View camera = cameraAt(city, edge, static_cast<float>(step) * kStep);
            const sf::Image expected = paint(camera, [&] { literal.draw(city, nobody, target); });
            const sf::Image drawn = paint(camera, [&] { city.draw(target, {}, nullptr); });
            int differing = 0, lit = 0;
            for (unsigned int y = 0; y < kHeight; ++y)
                for (unsigned int x = 0; x < kWidth; ++x) {
                    differing += drawn.getPixel(x, y) != expected.getPixel(x, y);
                    lit += expected.getPixel(x, y) != sf::Color::Black;
                }
            EXPECT_EQ(differing, 0) << "view " << view << ", " << edge.name << " edge moved " << step << "/8 cell";
            ++frames;
            litFrames += lit > static_cast<int>(kWidth * kHeight) / 2;
        }
    }
    EXPECT_EQ(litFrames, frames) << "every frame shows the city";
    city.resetView();
}

INSTANTIATE_TEST_SUITE_P(Views, CullingEdges, ::testing::Range(0, 4),
                         [](const ::testing::TestParamInfo<int>& info) { return "view" + std::to_string(info.param); });

}  // namespace
