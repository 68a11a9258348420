/*
 * Checks what movers share through their common base: the cell they face, the sprite set-up, and
 * the binding of sounds and pictures. The first tests use a bare Entity, and later ones build real
 * ants, a hero and a hostage from the shared asset store. The copy tests take one prepared ant,
 * copy or assign it, and in two of them destroy the original before checking that the picture and
 * sound still hold.
 */
#include <cstdio>
#include <memory>
#include <vector>

#include "ActorWorld.h"
#include "support/TestSupport.h"
#include "base/AssetStore.h"

namespace {

TEST(Entity, CellAheadWrapsRoundTheGrid) {
    struct Case {
        int x, y, facing;
        int aheadX, aheadY;
    };
    // Facing 0 lowers y, 1 lowers x, 2 raises y and 3 raises x. Cells run from 0 to 147, so a step
    // left from x = 0 lands on 147 and a step right from 147 lands on 0.
    const Case cases[] = {{5, 5, 0, 5, 4},   {5, 5, 1, 4, 5},   {5, 5, 2, 5, 6},   {5, 5, 3, 6, 5},
                          {0, 9, 1, 147, 9}, {147, 9, 3, 0, 9}, {9, 0, 0, 9, 147}, {9, 147, 2, 9, 0}};
    for (const Case& c : cases) {
        Entity mover;
        mover.x = c.x;
        mover.y = c.y;
        mover.facing = c.facing;
        EXPECT_EQ(mover.cellAhead(), sf::Vector2i(c.aheadX, c.aheadY)) << c.x << "," << c.y << " facing " << c.facing;
    }
}

TEST(Entity, PrepareSpriteShowsTheFirstFrameFromTheFeet) {
    sf::Texture sheet;
    sheet.create(2048, 1024);
    Entity mover;
    mover.texture = &sheet;
    // A leftover rectangle is planted first, so the check on the frame passes only if
    // prepareSprite replaces it.
    mover.sprite.setTextureRect({7, 7, 7, 7});
    mover.prepareSprite();
    EXPECT_EQ(mover.sprite.getTexture(), &sheet);
    EXPECT_EQ(mover.sprite.getTextureRect(), sf::IntRect(0, 0, 512, 512));
    // The origin is the left edge at half the height of the 512-pixel frame.
    EXPECT_EQ(mover.sprite.getOrigin(), sf::Vector2f(0.f, 256.f));
}

// A short wave file of our own, so the tests do not hang on the game's sounds.
std::string toneFile() {
    // The static is initialised once, so the file is written on the first call and later calls
    // return the same path.
    static const std::string path = [] {
        std::vector<sf::Int16> samples(441);
        // A sawtooth from 0 to 19000, which stays inside the 16-bit range; 441 samples at 44100 a
        // second last 10 ms.
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<sf::Int16>((i % 20) * 1000);
        sf::SoundBuffer buffer;
        buffer.loadFromSamples(samples.data(), samples.size(), 1, 44100);
        const std::string file = testing::TempDir() + "zorb_actor_tone.wav";
        buffer.saveToFile(file);
        return file;
    }();
    return path;
}

// The using-declaration makes loadSound public here, so the tests can call it directly.
struct SoundProbe : Entity {
    using Entity::loadSound;
};

TEST(Entity, SoundIsBoundOnlyWhenItLoads) {
    SoundProbe loaded;
    loaded.loadSound(testAssets(), toneFile());
    // Must be an ASSERT, because the pointer is dereferenced below.
    ASSERT_NE(loaded.soundBuffer, nullptr);
    EXPECT_EQ(loaded.sound.getBuffer(), loaded.soundBuffer);
    EXPECT_EQ(loaded.soundBuffer->getSampleCount(), 441u);
    EXPECT_FLOAT_EQ(loaded.sound.getVolume(), 20.f);
    SoundProbe missing;
    missing.loadSound(testAssets(), "sounds/no-such-sound.wav");
    EXPECT_EQ(missing.sound.getBuffer(), nullptr);
    EXPECT_EQ(missing.soundBuffer, nullptr);
}

TEST(Entity, MoversShareOnePictureAndOneSoundPerFile) {
    const GameTime time;
    Ant first(testAssets(), time), second(testAssets(), time);
    Player hero(testAssets());
    Hostage hostage(testAssets());
    // These compare pointers: two movers built separately must hold the very same object, not
    // equal copies.
    EXPECT_EQ(first.texture, second.texture);
    EXPECT_EQ(first.soundBuffer, second.soundBuffer);
    EXPECT_EQ(hero.soundBuffer, first.soundBuffer);  // both step the same step
    EXPECT_EQ(hero.boyTexture, hostage.boyTexture);
    EXPECT_EQ(hero.girlTexture, hostage.girlTexture);
    EXPECT_NE(hero.boyTexture, hero.girlTexture);
}

class AntCopy : public ActorTest {
protected:
    AntCopy() {
        sf::Image image;
        image.create(4, 4, sf::Color(10, 20, 30));
        picture.loadFromImage(image);
    }
    // Sprites keep only a pointer to their texture, so the picture belongs to the fixture and
    // outlives every ant in a test body.
    sf::Texture picture;
    // An ant with a picture and a sound of the test's making.
    std::unique_ptr<Ant> makeOriginal() {
        auto ant = std::make_unique<Ant>(testAssets(), time);
        ant->texture = &picture;
        ant->soundBuffer = testAssets().sound(toneFile());
        ant->sound.setBuffer(*ant->soundBuffer);
        ant->sound.setVolume(20.f);
        ant->prepareSprite();
        ant->x = 33;
        ant->state = AntState::Turning;
        ant->biteDamage = 3;
        return ant;
    }
    // The copy shows the original's picture and plays its sound.
    void expectSharedResources(const Ant& copy) const {
        EXPECT_EQ(copy.sprite.getTexture(), &picture);
        EXPECT_EQ(copy.texture, &picture);
        // The frame comes from prepareSprite, not from the 4 x 4 picture, as SFML does not clamp
        // the rectangle to the texture.
        EXPECT_EQ(copy.sprite.getTextureRect(), sf::IntRect(0, 0, 512, 512));
        ASSERT_NE(copy.sound.getBuffer(), nullptr);
        EXPECT_EQ(copy.sound.getBuffer(), copy.soundBuffer);
        EXPECT_EQ(copy.sound.getBuffer()->getSampleCount(), 441u);
        EXPECT_FLOAT_EQ(copy.sound.getVolume(), 20.f);
        EXPECT_EQ(copy.x, 33);
        EXPECT_EQ(copy.state, AntState::Turning);
        EXPECT_EQ(copy.biteDamage, 3);
    }
};

TEST_F(AntCopy, CopyShowsAndSoundsTheSharedResourcesAfterTheOriginalIsGone) {
    auto original = makeOriginal();
    Ant copy(*original);
    original.reset();
    expectSharedResources(copy);
    copy.sound.play();
    EXPECT_EQ(copy.sound.getStatus(), sf::Sound::Playing);
}

TEST_F(AntCopy, AssignedAntAndGrowingListKeepTheSharedResources) {
    auto original = makeOriginal();
    Ant assigned(testAssets(), time);
    assigned = *original;
    std::vector<Ant> list;
    list.push_back(*original);
    list.emplace_back(testAssets(), time);  // the list moves its ants when it grows
    original.reset();
    expectSharedResources(assigned);
    expectSharedResources(list.front());
}

TEST_F(AntCopy, CopyOfAnAntWithoutSoundStaysSilent) {
    auto original = makeOriginal();
    // Only the sound is unbound; the ant's soundBuffer pointer stays set, so a copy must follow
    // what the sound itself is bound to.
    original->sound.resetBuffer();
    Ant copy(*original);
    EXPECT_EQ(copy.sound.getBuffer(), nullptr);
    // Starts with a bound sound, so the assignment below has to clear it rather than merely leave
    // it alone.
    Ant assigned = *makeOriginal();
    assigned = *original;
    EXPECT_EQ(assigned.sound.getBuffer(), nullptr);
}

}  // namespace
