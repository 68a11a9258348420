// The store of pictures and sounds: one object per file, pixels handed over
// before use, and files that cannot be read (missing, corrupt, a pipe or a
// folder in place of a picture) giving an empty picture without blocking.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "base/AssetStore.h"

namespace {

std::string scratch(const std::string& name) { return testing::TempDir() + "zorb_store_" + name; }

TEST(AssetStore, OnePictureAndOneSoundPerFile) {
    AssetStore store;
    const sf::Texture& first = *store.picture("images/grenade.png");
    EXPECT_EQ(store.picture("images/grenade.png"), &first);
    EXPECT_EQ(&store.ready("images/grenade.png"), &first);
    EXPECT_EQ(first.getSize(), sf::Vector2u(1536, 512));
    const sf::SoundBuffer* step = store.sound("sounds/step.wav");
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(store.sound("sounds/step.wav"), step);
    EXPECT_GT(step->getSampleCount(), 0u);
}

TEST(AssetStore, FinishLoadingHandsOverEveryPictureAskedFor) {
    AssetStore store;
    const sf::Texture& man = *store.picture("images/man.png");
    const sf::Texture& ant = *store.picture("images/ant2.png");
    store.finishLoading();
    EXPECT_EQ(man.getSize(), sf::Vector2u(2048, 2552));
    EXPECT_EQ(ant.getSize(), sf::Vector2u(2024, 1091));
}

TEST(AssetStore, UnreadableFilesGiveEmptyPicturesAndNoSound) {
    AssetStore store;
    const std::string pipe = scratch("pipe.png"), folder = scratch("folder.png"), corrupt = scratch("corrupt.png");
    unlink(pipe.c_str());
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    mkdir(folder.c_str(), 0700);
    std::ofstream(corrupt) << "not a picture";
    for (const std::string& path : {std::string("images/no-such-picture.png"), pipe, folder, corrupt}) {
        const sf::Texture& queued = *store.picture(path);  // the background thread meets it first
        EXPECT_EQ(store.ready(path).getSize(), sf::Vector2u(0, 0)) << path;
        EXPECT_EQ(&queued, &store.ready(path)) << path;
    }
    for (const std::string& path : {std::string("sounds/no-such-sound.wav"), pipe, folder, corrupt})
        EXPECT_EQ(store.sound(path), nullptr) << path;
    unlink(pipe.c_str());
}

}  // namespace
