#include <cstdio>
#include <memory>
#include <vector>

#include "ActorWorld.h"

namespace {

TEST(Entity, CellAheadWrapsRoundTheGrid) {
    struct Case {
        int x, y, facing;
        int aheadX, aheadY;
    };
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
    Entity mover;
    mover.texture.create(2048, 1024);
    mover.sprite.setTextureRect({7, 7, 7, 7});
    mover.prepareSprite();
    EXPECT_EQ(mover.sprite.getTexture(), &mover.texture);
    EXPECT_EQ(mover.sprite.getTextureRect(), sf::IntRect(0, 0, 512, 512));
    EXPECT_EQ(mover.sprite.getOrigin(), sf::Vector2f(0.f, 256.f));
}

// A short wave file of our own, so the tests do not hang on the game's sounds.
std::string toneFile() {
    static const std::string path = [] {
        std::vector<sf::Int16> samples(441);
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<sf::Int16>((i % 20) * 1000);
        sf::SoundBuffer buffer;
        buffer.loadFromSamples(samples.data(), samples.size(), 1, 44100);
        const std::string file = testing::TempDir() + "zorb_actor_tone.wav";
        buffer.saveToFile(file);
        return file;
    }();
    return path;
}

struct SoundProbe : Entity {
    using Entity::loadSound;
};

TEST(Entity, SoundIsBoundOnlyWhenItLoads) {
    SoundProbe loaded;
    loaded.loadSound(toneFile());
    EXPECT_EQ(loaded.stepSound.getBuffer(), &loaded.stepBuffer);
    EXPECT_FLOAT_EQ(loaded.stepSound.getVolume(), 20.f);
    SoundProbe missing;
    missing.loadSound("sounds/no-such-sound.wav");
    EXPECT_EQ(missing.stepSound.getBuffer(), nullptr);
}

class AntCopy : public ActorTest {
protected:
    // An ant with a picture and a sound of its own making.
    std::unique_ptr<Ant> makeOriginal() {
        auto ant = std::make_unique<Ant>();
        sf::Image picture;
        picture.create(4, 4, sf::Color(10, 20, 30));
        ant->texture.loadFromImage(picture);
        ant->stepBuffer.loadFromFile(toneFile());
        ant->stepSound.setBuffer(ant->stepBuffer);
        ant->stepSound.setVolume(20.f);
        ant->prepareSprite();
        ant->x = 33;
        ant->state = AntState::Turning;
        ant->biteDamage = 3;
        return ant;
    }
    static void expectOwnResources(const Ant& copy) {
        EXPECT_EQ(copy.sprite.getTexture(), &copy.texture);
        EXPECT_EQ(copy.sprite.getTextureRect(), sf::IntRect(0, 0, 512, 512));
        EXPECT_EQ(copy.texture.getSize(), sf::Vector2u(4, 4));
        EXPECT_EQ(copy.stepSound.getBuffer(), &copy.stepBuffer);
        EXPECT_EQ(copy.stepBuffer.getSampleCount(), 441u);
        EXPECT_FLOAT_EQ(copy.stepSound.getVolume(), 20.f);
        EXPECT_EQ(copy.x, 33);
        EXPECT_EQ(copy.state, AntState::Turning);
        EXPECT_EQ(copy.biteDamage, 3);
    }
};

TEST_F(AntCopy, CopyShowsAndSoundsItsOwnResourcesAfterTheOriginalIsGone) {
    auto original = makeOriginal();
    Ant copy(*original);
    original.reset();
    expectOwnResources(copy);
    copy.stepSound.play();
    EXPECT_EQ(copy.stepSound.getStatus(), sf::Sound::Playing);
}

TEST_F(AntCopy, AssignedAntAndGrowingListKeepTheirOwnResources) {
    auto original = makeOriginal();
    Ant assigned;
    assigned = *original;
    std::vector<Ant> list;
    list.push_back(*original);
    list.emplace_back();  // the list moves its ants when it grows
    original.reset();
    expectOwnResources(assigned);
    expectOwnResources(list.front());
}

TEST_F(AntCopy, CopyOfAnAntWithoutSoundStaysSilent) {
    auto original = makeOriginal();
    original->stepSound.resetBuffer();
    Ant copy(*original);
    EXPECT_EQ(copy.stepSound.getBuffer(), nullptr);
    Ant assigned = *makeOriginal();
    assigned = *original;
    EXPECT_EQ(assigned.stepSound.getBuffer(), nullptr);
}

}  // namespace
