// The window's icon: the generated picture is taken; a missing, folder,
// broken or damaged icon file is turned down and leaves the window open.
#include <gtest/gtest.h>

#include <SFML/Graphics/RenderWindow.hpp>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "game/WindowIcon.h"
#include "support/TestSupport.h"

namespace {

TEST(WindowIcon, TheGeneratedIconIsSetAndOddFilesAreTurnedDown) {
    namespace fs = std::filesystem;
    const fs::path odd = fs::temp_directory_path() / ("zorb_icon_" + std::to_string(::getpid()));
    fs::remove_all(odd);
    fs::create_directories(odd / "folder.png");
    std::ofstream(odd / "text.png") << "not a picture\n";
    std::ofstream(odd / "empty.png");

    sf::RenderWindow window(sf::VideoMode(64, 64), "icon test");
    EXPECT_TRUE(setWindowIcon(window, runPath("images/icon.png")));
    for (const char* name : {"missing.png", "folder.png", "text.png", "empty.png"}) {
        EXPECT_FALSE(setWindowIcon(window, (odd / name).string())) << name;
        EXPECT_TRUE(window.isOpen()) << name;
    }
    // The icon's header claiming 8000 x 8000 pixels: said, and never decoded.
    {
        std::ifstream real(runPath("images/icon.png"), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(real)), std::istreambuf_iterator<char>());
        bytes.replace(16, 8, std::string("\0\0\x1f\x40\0\0\x1f\x40", 8));
        std::ofstream(odd / "claims.png", std::ios::binary) << bytes;
    }
    testing::internal::CaptureStderr();
    EXPECT_FALSE(setWindowIcon(window, (odd / "claims.png").string()));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.rfind("zorbelline: " + (odd / "claims.png").string() + ": damaged: its header claims 8000 x 8000", 0), 0u)
        << said;
    window.close();
    fs::remove_all(odd);
}

// A named pipe with nobody writing would hold a plain load forever.
TEST(WindowIcon, ANamedPipeInPlaceOfTheIconIsTurnedDownAtOnce) {
    const std::string pipe = "/tmp/zorb_icon_pipe_" + std::to_string(::getpid());
    ::unlink(pipe.c_str());
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    sf::RenderWindow window(sf::VideoMode(64, 64), "icon test");

    // Should the load wait on the pipe, a writer that comes and goes after
    // three seconds ends the wait, so that the test fails instead of hanging.
    std::mutex mutex;
    std::condition_variable returned;
    bool done = false;
    std::thread rescuer([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (returned.wait_for(lock, std::chrono::seconds(3), [&] { return done; })) return;
        const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    });
    const auto start = std::chrono::steady_clock::now();
    const bool set = setWindowIcon(window, pipe);
    const auto took = std::chrono::steady_clock::now() - start;
    {
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    returned.notify_one();
    rescuer.join();
    ::unlink(pipe.c_str());

    EXPECT_FALSE(set);
    EXPECT_LT(took, std::chrono::seconds(2)) << "the icon load waited on the pipe";
    EXPECT_TRUE(window.isOpen());
}

TEST(WindowIcon, TheGeneratedIconIsSquare) {
    sf::Image icon;
    ASSERT_TRUE(icon.loadFromFile(runPath("images/icon.png")));
    EXPECT_EQ(icon.getSize(), sf::Vector2u(64, 64));
    // Opaque in the middle (the picture), see-through in the corners (the
    // rounded plate).
    EXPECT_EQ(icon.getPixel(32, 32).a, 255);
    EXPECT_EQ(icon.getPixel(0, 0).a, 0);
}

}  // namespace
