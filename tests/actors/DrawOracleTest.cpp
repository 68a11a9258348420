// The city's draw against the plain one-sprite-per-cell walk: the same scenes
// painted both ways must give the same pixels and leave every mover's sprite
// and frame counters the same, in every view, with few and many ants, with
// tall buildings at the edges of the camera, a grenade bursting, blasted and
// stomped ants, and movers on upper levels up to the top one.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "actors/Ant.h"
#include "actors/Grenade.h"
#include "actors/Hostage.h"
#include "actors/MoverRoster.h"
#include "actors/Player.h"
#include "base/AssetStore.h"
#include "base/GameClock.h"
#include "city/CityMap.h"
#include "support/LiteralDraw.h"
#include "support/TestSupport.h"

namespace {

// The camera of play: 576 x 312 zoomed 13 times, in the middle band of the window.
sf::View gameCamera(sf::Vector2f centre) {
    sf::View view(sf::FloatRect(0.f, 0.f, 640.f, 480.f));
    view.setSize(576.f, 312.f);
    view.setViewport(sf::FloatRect(0.05f, 0.1f, 0.9f, 0.65f));
    view.zoom(13.f);
    view.setCenter(centre);
    return view;
}

struct Scene {
    std::string name;
    int view;
    int antsInPlay;
    sf::Vector3i hero;
    sf::Vector3i hostage;
    sf::Vector3i grenade;
    int grenadePhase;
    sf::Vector2f cameraShift;  // from the hero's cell
};

// What a draw may change on a mover.
struct MoverLook {
    sf::Vector2f position;
    sf::IntRect frame;
    int counter;
    bool operator==(const MoverLook& o) const {
        return position == o.position && frame == o.frame && counter == o.counter;
    }
};

class DrawOracle : public ::testing::TestWithParam<Scene> {
protected:
    struct World {
        GameTime time;
        CityMap city{148, 148, testAssets()};
        MoverRoster roster;
        Grenade grenade{testAssets()};
        Player hero{testAssets()};
        Hostage hostage{testAssets()};
        std::vector<Ant> allAnts;  // 101, placed by each scene
        std::vector<Ant> ants;     // those of them in play
        std::array<std::unique_ptr<LiteralDraw>, 4> literal;
        sf::RenderTexture target;
        World() {
            // The girl and a boy hostage, as a mission would have them.
            hero.texture = hero.girlTexture;
            hostage.texture = hostage.boyTexture;
            allAnts.assign(101, Ant(testAssets(), time));
            for (Entity* mover : std::initializer_list<Entity*>{&grenade, &hero, &hostage}) mover->prepareSprite();
            for (Ant& ant : allAnts) ant.prepareSprite();
            hero.grenade = &grenade;
            roster.hero = &hero;
            roster.hostage = &hostage;
            roster.ants = &ants;
            testAssets().finishLoading();
            target.create(640, 480);
        }
    };
    static World& world() {
        static World shared;
        return shared;
    }

    // Movers where the scene puts them (cells in the city as built), then the view turned.
    static void stage(World& w, const Scene& s) {
        w.city.resetView();
        auto put = [](Entity& mover, const sf::Vector3i& cell, int facing) {
            mover.x = cell.x;
            mover.y = cell.y;
            mover.level = cell.z;
            mover.facing = facing;
        };
        put(w.hero, s.hero, 2);
        w.hero.state = PlayerState::Moving;
        put(w.hostage, s.hostage, 1);
        w.hostage.state = HostageState::Following;
        put(w.grenade, s.grenade, 3);
        w.grenade.phase = s.grenadePhase;
        w.grenade.blastFrame = 2;
        // Ants in a loose block around the hero, in every state, some beyond the camera.
        const int states[7] = {AntState::Moving,  AntState::Thinking,      AntState::Turning,       AntState::Stomped,
                               AntState::Blasted, AntState::BlastedCounted, AntState::StompedCounted};
        for (int i = 0; i < static_cast<int>(w.allAnts.size()); ++i) {
            Ant& ant = w.allAnts[i];
            const int x = s.hero.x - 20 + (i % 17) * 3 + i / 34, y = s.hero.y - 24 + (i / 17) * 8 + i % 3;
            put(ant, {std::min(147, std::max(0, x)), std::min(147, std::max(0, y)), 1 + (i % 11 == 0)}, i % 4);
            ant.state = states[i % 7];
            ant.animFrame = i % 2;
        }
        w.ants.assign(w.allAnts.begin(), w.allAnts.begin() + s.antsInPlay);
        w.roster.turnView(w.city, s.view);
    }

    static std::vector<MoverLook> looks(const World& w) {
        std::vector<MoverLook> all;
        auto look = [&all](const Entity& mover, int counter) {
            all.push_back({mover.sprite.getPosition(), mover.sprite.getTextureRect(), counter});
        };
        look(w.hero, 0);
        look(w.hostage, 0);
        look(w.grenade, w.grenade.blastFrame);
        for (const Ant& ant : w.ants) look(ant, ant.animFrame);
        return all;
    }

    template <typename Paint>
    static sf::Image paint(World& w, const sf::View& camera, Paint paintCity) {
        w.target.clear(sf::Color::Black);
        w.target.setView(camera);
        paintCity();
        w.target.display();
        return w.target.getTexture().copyToImage();
    }
};

TEST_P(DrawOracle, SamePixelsAndSameMoversAsThePlainWalk) {
    World& w = world();
    const Scene& s = GetParam();
    stage(w, s);
    if (!w.literal[s.view]) w.literal[s.view] = std::make_unique<LiteralDraw>(w.city, testAssets());
    const sf::View camera = gameCamera(w.city.isoPosition(w.hero.x, w.hero.y, w.hero.level) + s.cameraShift);

    // Both draws start from the same movers.
    const Player hero = w.hero;
    const Hostage hostage = w.hostage;
    const Grenade grenade = w.grenade;
    const std::vector<Ant> ants = w.ants;
    const sf::Image expected = paint(w, camera, [&] { w.literal[s.view]->draw(w.city, w.roster, w.target); });
    const std::vector<MoverLook> expectedLooks = looks(w);
    w.hero = hero;
    w.hostage = hostage;
    w.grenade = grenade;
    w.ants = ants;
    const sf::Image drawn = paint(w, camera, [&] { w.roster.draw(w.city, w.target); });

    int differing = 0, lit = 0;
    for (unsigned int py = 0; py < 480; ++py)
        for (unsigned int px = 0; px < 640; ++px) {
            differing += drawn.getPixel(px, py) != expected.getPixel(px, py);
            lit += expected.getPixel(px, py) != sf::Color::Black;
        }
    EXPECT_EQ(differing, 0) << "pixels that differ from the plain walk";
    EXPECT_GT(lit, 640 * 480 / 4) << "the scene shows the city";
    const std::vector<MoverLook> drawnLooks = looks(w);
    for (std::size_t i = 0; i < drawnLooks.size(); ++i)
        EXPECT_TRUE(drawnLooks[i] == expectedLooks[i]) << "mover " << i << " (0 hero, 1 hostage, 2 grenade, then ants)";
}

std::vector<Scene> scenes() {
    std::vector<Scene> all;
    const std::string views[4] = {"view0", "view1", "view2", "view3"};
    for (int view = 0; view < 4; ++view) {
        // At the gate, the grenade bursting beside the hero.
        for (int antsInPlay : {1, 101})
            all.push_back({views[view] + "_gate_" + std::to_string(antsInPlay) + "ants", view, antsInPlay,
                           {62, 137, 1}, {63, 135, 1}, {60, 134, 1}, GrenadePhase::Exploding, {0.f, 0.f}});
        // Among the tallest buildings, each edge of the camera cutting through them.
        const std::pair<const char*, sf::Vector2f> edges[4] = {
            {"left", {3300.f, 0.f}}, {"right", {-3300.f, 0.f}}, {"top", {0.f, 1800.f}}, {"bottom", {0.f, -1800.f}}};
        for (const auto& edge : edges)
            all.push_back({views[view] + "_towers_" + edge.first + "_edge", view, 101, {45, 78, 7}, {44, 78, 4},
                           {47, 80, 1}, GrenadePhase::Flying, edge.second});
        // Hero and hostage up on roofs, the grenade climbing.
        all.push_back({views[view] + "_roofs", view, 101, {18, 101, 4}, {111, 109, 4}, {20, 100, 2},
                       GrenadePhase::Climbing, {0.f, -600.f}});
        // The top level (8): the hero and the grenade over the tallest towers,
        // the hostage on their roof.
        all.push_back({views[view] + "_top_level", view, 101, {15, 13, 8}, {14, 12, 7}, {17, 13, 8},
                       GrenadePhase::Climbing, {0.f, 0.f}});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Scenes, DrawOracle, ::testing::ValuesIn(scenes()),
                         [](const ::testing::TestParamInfo<Scene>& info) { return info.param.name; });

}  // namespace
