// A mover whose picture sheet cannot be loaded is not drawn, as a city tile
// without its picture is not: no white square where it stands. Each sheet is
// left out of the game's folder in turn and the drawn city is read back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "game/Game.h"
#include "support/TestGame.h"
#include "GameDriver.h"
#include "game/GameState.h"
#include "support/Canvas.h"
#include "support/ScriptedInput.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// A game folder of links to every generated asset but one; the test runs in
// it while it lives.
class FolderWithout {
public:
    explicit FolderWithout(const std::string& missing)
        : home(fs::current_path()),
          folder(fs::temp_directory_path() / ("zorb_without_" + std::to_string(::getpid()))) {
        fs::remove_all(folder);
        for (const char* sub : {"images", "sounds", "fonts"}) {
            fs::create_directories(folder / sub);
            for (const fs::directory_entry& file : fs::directory_iterator(runPath(sub)))
                if (std::string(sub) + "/" + file.path().filename().string() != missing)
                    fs::create_symlink(file.path(), folder / sub / file.path().filename());
        }
        fs::current_path(folder);
    }
    ~FolderWithout() {
        fs::current_path(home);
        fs::remove_all(folder);
    }

private:
    fs::path home;
    fs::path folder;
};

// Starts a game in a folder without `missing`, takes it into play with the
// girl, puts the hostage, an ant and a flying grenade in the open beside her
// and draws the city as the game view shows it.
sf::Image cityWithMovers(const std::string& missing) {
    FolderWithout folder(missing);
    std::srand(3);
    ScriptedInput keys;
    AssetStore assets;  // the pictures of this folder, not those of another test
    const sf::Time now;
    TestGame game(assets, keys.input(), testSeams(now, 3));
    EXPECT_TRUE(game.start());
    game.window.setFramerateLimit(0);
    for (int frame = 0; frame < 100 && game.gameState != GameState::ChooseHero; ++frame) game.step();
    keys.press(sf::Keyboard::G);
    game.step();
    keys.release(sf::Keyboard::G);
    for (int frame = 0; frame < 100 && game.gameState != GameState::StoryWait; ++frame) game.step();
    keys.press(sf::Keyboard::Space);
    game.step();
    EXPECT_EQ(game.gameState, GameState::Playing);

    // Outside the south wall: open ground, nothing drawn in front.
    auto put = [](Entity& mover, int x, int y) {
        mover.x = x;
        mover.y = y;
        mover.level = 1;
    };
    put(game.player, 62, 140);
    game.player.state = PlayerState::Standing;
    put(game.hostage, 64, 140);
    put(game.ants[0], 60, 140);
    put(game.grenade, 62, 142);
    game.grenade.phase = GrenadePhase::Flying;

    Canvas canvas;
    sf::View view = game.gameView;
    view.setViewport(sf::FloatRect(0.f, 0.f, 1.f, 1.f));
    view.setCenter(game.city.isoPosition(62, 140, 1) + sf::Vector2f(256.f, 0.f));
    canvas.texture.setView(view);
    game.roster.draw(game.city, canvas.texture);
    return canvas.image();
}

// True when some 9 x 9 square of the picture is pure opaque white.
bool hasWhiteSquare(const sf::Image& image) {
    const sf::Vector2u size = image.getSize();
    for (unsigned top = 0; top + 9 <= size.y; ++top)
        for (unsigned left = 0; left + 9 <= size.x; ++left) {
            bool white = true;
            for (unsigned y = top; white && y < top + 9; ++y)
                for (unsigned x = left; white && x < left + 9; ++x) white = image.getPixel(x, y) == sf::Color::White;
            if (white) return true;
        }
    return false;
}

int differingPixels(const sf::Image& a, const sf::Image& b) {
    int count = 0;
    for (unsigned y = 0; y < a.getSize().y; ++y)
        for (unsigned x = 0; x < a.getSize().x; ++x) count += a.getPixel(x, y) != b.getPixel(x, y);
    return count;
}

// Pictures are decoded once per process and shared by every mover, so a game
// without a sheet must be without it from the start: each one runs in a fresh
// process of this program (a death test run the thread-safe way) and leaves
// its picture in a file.
TEST(MissingSheets, AMoverWithoutItsPictureShowsNothing) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char* sheets[] = {"images/man.png", "images/girl.png", "images/ant2.png", "images/grenade.png"};
    auto shotOf = [](const std::string& sheet) {
        return testing::TempDir() + "zorb_without_" + fs::path(sheet).stem().string() + ".png";
    };
    for (const char* sheet : sheets)
        EXPECT_EXIT(std::exit(cityWithMovers(sheet).saveToFile(shotOf(sheet)) ? 0 : 1), ::testing::ExitedWithCode(0),
                    "")
            << sheet;

    const sf::Image complete = cityWithMovers("");
    ASSERT_FALSE(hasWhiteSquare(complete));
    for (const char* sheet : sheets) {
        sf::Image without;
        ASSERT_TRUE(without.loadFromFile(shotOf(sheet))) << sheet;
        EXPECT_FALSE(hasWhiteSquare(without)) << "a white square without " << sheet;
        // The mover stands in view: its picture is missed.
        EXPECT_GT(differingPixels(complete, without), 100) << sheet;
    }
}

}  // namespace
