// Which file each mover's sound and pictures come from: for every mover and
// what it does, the sound or picture it holds must be the asset store's one
// for the named file, so a mover given another file (the step for the blast,
// the boy for the girl) is caught.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "actors/Ant.h"
#include "actors/Grenade.h"
#include "actors/Hostage.h"
#include "actors/Player.h"
#include "base/AssetStore.h"
#include "base/GameClock.h"
#include "support/TestSupport.h"

namespace {

struct Movers {
    const GameTime time;
    Player hero{testAssets()};
    Hostage hostage{testAssets()};
    Ant ant{testAssets(), time};
    Grenade grenade{testAssets()};
};

struct Use {
    const char* mover;
    const char* event;
    const char* file;
    std::function<const void*(const Movers&)> held;  // the sound buffer or texture the mover uses for it
};

const std::vector<Use>& sounds() {
    static const std::vector<Use> table = {
        {"hero", "walks", "sounds/step.wav", [](const Movers& m) { return m.hero.sound.getBuffer(); }},
        {"hostage", "walks", "sounds/step.wav", [](const Movers& m) { return m.hostage.sound.getBuffer(); }},
        {"ant", "walks", "sounds/step.wav", [](const Movers& m) { return m.ant.sound.getBuffer(); }},
        {"grenade", "bursts", "sounds/Explosion.wav", [](const Movers& m) { return m.grenade.sound.getBuffer(); }},
    };
    return table;
}

const std::vector<Use>& pictures() {
    static const std::vector<Use> table = {
        {"hero", "is the girl", "images/girl.png", [](const Movers& m) { return m.hero.girlTexture; }},
        {"hero", "is the boy", "images/man.png", [](const Movers& m) { return m.hero.boyTexture; }},
        {"hostage", "is the girl", "images/girl.png", [](const Movers& m) { return m.hostage.girlTexture; }},
        {"hostage", "is the boy", "images/man.png", [](const Movers& m) { return m.hostage.boyTexture; }},
        {"ant", "crawls", "images/ant2.png", [](const Movers& m) { return m.ant.texture; }},
        {"ant", "is shown", "images/ant2.png", [](const Movers& m) { return m.ant.sprite.getTexture(); }},
        {"grenade", "flies and bursts", "images/grenade.png", [](const Movers& m) { return m.grenade.texture; }},
        {"grenade", "is shown", "images/grenade.png", [](const Movers& m) { return m.grenade.sprite.getTexture(); }},
    };
    return table;
}

TEST(MoverAssets, EachSoundComesFromItsFile) {
    const Movers movers;
    for (const Use& use : sounds()) {
        const sf::SoundBuffer* expected = testAssets().sound(use.file);
        ASSERT_NE(expected, nullptr) << use.file;
        EXPECT_GT(expected->getSampleCount(), 0u) << use.file;
        EXPECT_EQ(use.held(movers), expected) << "the " << use.mover << " " << use.event << " with " << use.file;
    }
    EXPECT_NE(testAssets().sound("sounds/step.wav"), testAssets().sound("sounds/Explosion.wav"));
}

TEST(MoverAssets, EachPictureComesFromItsFile) {
    Movers movers;
    movers.ant.prepareSprite();
    movers.grenade.prepareSprite();
    for (const Use& use : pictures()) {
        const sf::Texture& expected = testAssets().ready(use.file);
        EXPECT_GT(expected.getSize().x, 0u) << use.file;
        EXPECT_EQ(use.held(movers), &expected) << "the " << use.mover << " " << use.event << " shows " << use.file;
    }
}

}  // namespace
