// The isometric projection, the turning of the view and the back-to-front
// draw of the city with its movers.
#include <gtest/gtest.h>

#include <cstdlib>

#include "actors/Ant.h"
#include "actors/Grenade.h"
#include "actors/Player.h"
#include "actors/MoverRoster.h"
#include "base/GameClock.h"
#include "city/CityMap.h"
#include "actors/MoverFrames.h"
#include "support/TestSupport.h"

namespace {

// The expected values follow wx = 37888 + 256 * (x - y) and wy = 128 * (x + y) - 256 * (level -
// 1), so cell (5, 5, 2) lies at 37888, 1280 - 256. Level 0 is the exception: it shares its
// position with level 1 instead of lying 256 lower.
TEST(IsoPosition, CellsProjectToTheirWorldPositions) {
    static CityMap city(148, 148, emptyCityRows(), testAssets());
    struct Case {
        int x, y, level;
        float wx, wy;
    };
    for (const Case& c : {Case{0, 0, 1, 37888, 0}, Case{147, 0, 1, 256 * 295, 18816}, Case{0, 147, 1, 256, 18816},
                          Case{0, 0, 0, 37888, 0}, Case{0, 0, 3, 37888, -512}, Case{1, 0, 1, 37888 + 256, 128},
                          Case{0, 1, 1, 37888 - 256, 128}, Case{5, 5, 2, 37888, 1280 - 256}}) {
        EXPECT_EQ(city.isoPosition(c.x, c.y, c.level), sf::Vector2f(c.wx, c.wy)) << c.x << "," << c.y << "," << c.level;
    }
}

// SetUp points the roster at the fixture's own hero and ants, whose coordinates turnView rewrites
// in place. The map is one static object whose view outlives a test, so it is reset each time;
// otherwise a test that ends turned would pass its view on to the next.
class TurnedCity : public ::testing::Test {
protected:
    static CityMap& city() {
        static CityMap shared(148, 148, testAssets());
        return shared;
    }
    // Declared before ants, because members are initialised in order of declaration and the Ant
    // constructor takes it.
    const GameTime time;
    Player hero{testAssets()};
    std::vector<Ant> ants{3, Ant(testAssets(), time)};
    MoverRoster roster;

    void SetUp() override {
        city().resetView();
        roster.hero = &hero;
        roster.ants = &ants;
    }
};

TEST_F(TurnedCity, QuarterTurnMovesMoversAndBackAgain) {
    hero.x = 62;
    hero.y = 137;
    hero.facing = 0;
    // One quarter turn maps (x, y) to (147 - y, x) and lowers the facing by one modulo 4: (62,
    // 137) becomes (147 - 137, 62) = (10, 62), and facing 0 wraps to 3.
    roster.turnView(city(), 1);
    EXPECT_EQ(sf::Vector3i(hero.x, hero.y, hero.facing), sf::Vector3i(10, 62, 3));
    roster.turnView(city(), 1);  // the view already shown: nothing changes
    EXPECT_EQ(sf::Vector3i(hero.x, hero.y, hero.facing), sf::Vector3i(10, 62, 3));
    roster.turnView(city(), 0);
    EXPECT_EQ(sf::Vector3i(hero.x, hero.y, hero.facing), sf::Vector3i(62, 137, 0));
}

TEST_F(TurnedCity, AnySequenceOfTurnsEndingInTheFirstViewLeavesEveryoneInPlace) {
    std::srand(5);
    for (int trial = 0; trial < 20; ++trial) {
        hero.x = std::rand() % 148;
        hero.y = std::rand() % 148;
        hero.facing = std::rand() % 4;
        for (Ant& ant : ants) {
            ant.x = std::rand() % 148;
            ant.y = std::rand() % 148;
            ant.facing = std::rand() % 4;
        }
        const sf::Vector3i heroStart(hero.x, hero.y, hero.facing);
        const sf::Vector3i antStart(ants[2].x, ants[2].y, ants[2].facing);
        // The hero stays on the same piece of city in every view.
        const int kindUnderHero = city().kindAt(hero.x, hero.y, 1);
        for (int turn = 0; turn < 5; ++turn) {
            // The argument is the view to show, not a number of quarter turns to add, so drawing
            // the current view again is a turn that does nothing.
            roster.turnView(city(), std::rand() % 4);
            EXPECT_EQ(city().kindAt(hero.x, hero.y, 1), kindUnderHero);
        }
        // Coming back to view 0 serves the next trial too: its random cells and start values are
        // recorded as coordinates of the first view, and the comparison holds only if the city
        // shows that view when they are taken.
        roster.turnView(city(), 0);
        EXPECT_EQ(sf::Vector3i(hero.x, hero.y, hero.facing), heroStart);
        EXPECT_EQ(sf::Vector3i(ants[2].x, ants[2].y, ants[2].facing), antStart);
    }
}

TEST_F(TurnedCity, HalfTurnShowsEveryCellMirrored) {
    // The cells are stored level by level, then by y, then by x. The second pass must walk in the
    // same order, since i++ alone pairs a cell with its earlier value; the old (0, 0) is then
    // looked up at (147, 147).
    std::vector<int> before;
    for (int level = 0; level < 9; ++level)
        for (int y = 0; y < 148; ++y)
            for (int x = 0; x < 148; ++x) before.push_back(city().kindAt(x, y, level));
    roster.turnView(city(), 2);
    int i = 0;
    int mismatches = 0;
    for (int level = 0; level < 9; ++level)
        for (int y = 0; y < 148; ++y)
            for (int x = 0; x < 148; ++x) mismatches += city().kindAt(147 - x, 147 - y, level) != before[i++];
    EXPECT_EQ(mismatches, 0);
}

// Ants in a row at (70..72, 70): two blasted, one walking.
TEST_F(TurnedCity, BlastedAntsAreNotDrawnAndKeepTheirSprite) {
    const int states[3] = {AntState::Blasted, AntState::BlastedCounted, AntState::Moving};
    const sf::IntRect oldFrame(3, 4, 5, 6);
    for (int i = 0; i < 3; ++i) {
        ants[i].x = 70 + i;
        ants[i].y = 70;
        ants[i].level = 1;
        ants[i].state = states[i];
        ants[i].animFrame = 0;
        ants[i].sprite.setPosition(1.f, 2.f);
        ants[i].sprite.setTextureRect(oldFrame);
    }
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(16, 16));
    roster.draw(city(), target);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(states[i]);
        EXPECT_EQ(ants[i].sprite.getPosition(), sf::Vector2f(1.f, 2.f));
        EXPECT_EQ(ants[i].sprite.getTextureRect(), oldFrame);
        EXPECT_EQ(ants[i].animFrame, 1) << "the walk frame still advances";
    }
    EXPECT_EQ(ants[2].sprite.getPosition(), city().isoPosition(72, 70, 1));
    EXPECT_EQ(ants[2].sprite.getTextureRect(), sf::IntRect(504, 579, 512, 512));
}

TEST(MoverFrames, HeroAndHostageShowTheirPoseInTheColumnOfTheirFacing) {
    // The columns are shifted by one against the facing, left = 512 * ((facing + 1) % 4), so
    // facing 3 wraps to the first column.
    const int lefts[4] = {512, 1024, 1536, 0};
    // Row tops by state number 0..8.
    const int heroTops[9] = {2040, 0, 552, 1536, 1030, 0, 2040, 1030, 552};
    const int hostageTops[9] = {2040, 0, 552, 1536, 1030, 0, 1030, 1030, 552};
    for (int state = 0; state < 9; ++state) {
        for (int facing = 0; facing < 4; ++facing) {
            SCOPED_TRACE(testing::Message() << "state " << state << " facing " << facing);
            EXPECT_EQ(heroFrame(facing, state), sf::IntRect(lefts[facing], heroTops[state], 512, 512));
            EXPECT_EQ(hostageFrame(facing, state), sf::IntRect(lefts[facing], hostageTops[state], 512, 512));
        }
    }
}

TEST(MoverFrames, AntWalksInTwoFramesAndLiesStillWhenStomped) {
    struct Case {
        int state, facing, animBefore;
        int left, top, animAfter;
    };
    // The picture follows the counter after the step: walking from 0 gives animAfter 1 and row
    // 579, from 1 gives 0 and row 0. Stomped ants show row 579 while the counter goes on flipping,
    // a blasted one gives row 0 with the counter at 1, and Thinking leaves 0 at 0.
    const Case cases[] = {
        {AntState::Moving, 0, 0, 504, 579, 1},       {AntState::Moving, 1, 1, 1008, 0, 0},
        {AntState::Turning, 2, 0, 1512, 579, 1},     {AntState::Thinking, 3, 0, 0, 0, 0},
        {AntState::Stomped, 0, 1, 504, 579, 0},      {AntState::StompedCounted, 3, 0, 0, 579, 1},
        {AntState::Blasted, 0, 0, 504, 0, 1},
    };
    const GameTime time;
    Ant ant(testAssets(), time);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " facing " << c.facing);
        ant.state = c.state;
        ant.facing = c.facing;
        ant.animFrame = c.animBefore;
        EXPECT_EQ(nextAntFrame(ant), sf::IntRect(c.left, c.top, 512, 512));
        EXPECT_EQ(ant.animFrame, c.animAfter);
    }
}

TEST(MoverFrames, GrenadeFlightArmsTheExplosionPictures) {
    Grenade grenade(testAssets());
    grenade.blastFrame = 0;
    struct Step {
        int phase;
        int left, blastFrameAfter;
    };
    // In flight the counter is set to 3; the fuse then counts it down, also below 0.
    const Step steps[] = {{GrenadePhase::Flying, 0, 3},     {GrenadePhase::Exploding, 1024, 2},
                          {GrenadePhase::Exploding, 512, 1}, {GrenadePhase::Exploding, 0, 0},
                          {GrenadePhase::Exploding, 1024, -1}, {GrenadePhase::Climbing, 0, -1},
                          {GrenadePhase::Falling, 0, -1}};
    // The steps share one grenade, so their order matters: a step starts from the blastFrame the
    // one before left. Flying stores 3, then Exploding lowers it to 2, 1 and 0 with lefts 1024,
    // 512 and 0; one more gives -1 and left 1024 again. Climbing and Falling leave the count
    // alone.
    for (const Step& s : steps) {
        grenade.phase = s.phase;
        EXPECT_EQ(nextGrenadeFrame(grenade), sf::IntRect(s.left, 0, 512, 512)) << "phase " << s.phase;
        EXPECT_EQ(grenade.blastFrame, s.blastFrameAfter) << "phase " << s.phase;
    }
}

// Draw order: a hero stands between a block behind it (painted before it)
// and a block in front of it (painted after it).
TEST(CityDraw, MoversAreHiddenByWhatIsPaintedAfterThem) {
    std::vector<std::string> rows = emptyCityRows();
    // The two block cells and the hero's cell all have x equal to y, so they share wx and lie 256
    // apart in wy: 17664, 17920 and 18176 at level 1. That makes their pictures overlap in one
    // column.
    putBlock(rows, 69, 69, 1);  // behind the hero
    putBlock(rows, 71, 71, 1);  // in front of it
    CityMap city(148, 148, rows, testAssets());
    // Plain colours make the layers easy to tell apart.
    auto fill = [](sf::Texture& texture, unsigned int w, unsigned int h, sf::Color colour) {
        sf::Image image;
        image.create(w, h, colour);
        texture.loadFromImage(image);
    };
    sf::Texture floor, block, person;
    fill(floor, 512, 256, sf::Color::Green);
    fill(block, 512, 512, sf::Color::Blue);
    city.textures = {&floor, &block};

    Player hero(testAssets());
    hero.city = &city;
    // Large enough for the hero's frames: the last column ends at 1536 + 512 = 2048 and the lowest
    // row at 2040 + 512 = 2552.
    fill(person, 2048, 2552, sf::Color::Red);
    hero.texture = &person;
    hero.prepareSprite();
    hero.x = hero.y = 70;
    hero.level = 1;
    hero.state = PlayerState::Standing;
    MoverRoster roster;
    roster.hero = &hero;

    sf::RenderTexture target;
    ASSERT_TRUE(target.create(256, 256));
    const sf::Vector2f anchor = city.isoPosition(70, 70, 1);
    // 1024 world units shown on 256 pixels make one pixel 4 units wide. The centre is (anchor.x +
    // 256, anchor.y), so the sample at anchor.y - 128 falls on pixel (128, 96) and the one at
    // anchor.y - 384 on (128, 32).
    sf::View view(sf::Vector2f(anchor.x + 256, anchor.y), sf::Vector2f(1024, 1024));
    target.setView(view);
    target.clear();
    roster.draw(city, target);
    // Must come before getTexture, as SFML only then brings the finished drawing into the texture.
    target.display();
    const sf::Image shot = target.getTexture().copyToImage();
    auto pixelAt = [&](float wx, float wy) {
        const sf::Vector2i p = target.mapCoordsToPixel(sf::Vector2f(wx, wy), view);
        return shot.getPixel(p.x, p.y);
    };
    EXPECT_EQ(hero.sprite.getPosition(), anchor);
    EXPECT_EQ(hero.sprite.getTextureRect(), sf::IntRect(512, 0, 512, 512));
    EXPECT_EQ(pixelAt(anchor.x + 256, anchor.y - 128), sf::Color::Red) << "the hero covers the block behind it";
    EXPECT_EQ(pixelAt(anchor.x + 256, anchor.y + 128), sf::Color::Blue) << "the block in front hides the hero";
    EXPECT_EQ(pixelAt(anchor.x + 256, anchor.y - 384), sf::Color::Blue) << "the block behind shows above the hero";
}

}  // namespace
