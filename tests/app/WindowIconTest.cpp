// The window's icon: the generated picture is taken; a missing, folder or
// broken icon file is turned down and leaves the window open.
#include <gtest/gtest.h>

#include <SFML/Graphics/RenderWindow.hpp>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "app/WindowIcon.h"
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
    window.close();
    fs::remove_all(odd);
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
