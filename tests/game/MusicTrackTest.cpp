// The music track: a file that does not open, or claims more than it holds,
// leaves the track closed, and playing it then says nothing and plays nothing.
#include <gtest/gtest.h>

#include <SFML/System/Err.hpp>

#include <fstream>
#include <sstream>
#include <string>

#include "game/MusicTrack.h"

namespace {

TEST(MusicTrack, AFileThatDoesNotOpenIsNeverPlayed) {
    const std::string corrupt = testing::TempDir() + "zorb_music_corrupt.wav";
    std::ofstream(corrupt) << "RIFF, but no sound in it";
    const std::string damaged = testing::TempDir() + "zorb_music_damaged.wav";
    {
        // A WAV whose data chunk claims 4 GB, from the real one's first 4 KB.
        std::ifstream real("sounds/music.wav", std::ios::binary);
        std::string head(4096, '\0');
        real.read(&head[0], static_cast<std::streamsize>(head.size()));
        const std::size_t data = head.find("data");
        ASSERT_NE(data, std::string::npos);
        head.replace(data + 4, 4, "\xf0\xff\xff\xff");
        std::ofstream(damaged, std::ios::binary) << head;
    }
    for (const std::string& path : {corrupt, damaged}) {
        MusicTrack track;
        std::ostringstream sfmlSaid;
        std::streambuf* before = sf::err().rdbuf(sfmlSaid.rdbuf());
        testing::internal::CaptureStderr();
        EXPECT_FALSE(track.openFromFile(path)) << path;
        EXPECT_FALSE(track.isOpen()) << path;
        const std::size_t openSaid = sfmlSaid.str().size();
        track.setLoop(true);
        track.play();
        const std::string gameSaid = testing::internal::GetCapturedStderr();
        sf::err().rdbuf(before);
        EXPECT_EQ(sfmlSaid.str().size(), openSaid) << path << ": playing said: " << sfmlSaid.str().substr(openSaid);
        if (path == damaged) EXPECT_NE(gameSaid.find("zorbelline: " + damaged + ": damaged: "), std::string::npos);
    }
    MusicTrack track;
    EXPECT_TRUE(track.openFromFile("sounds/music.wav"));
    EXPECT_TRUE(track.isOpen());
}

}  // namespace
