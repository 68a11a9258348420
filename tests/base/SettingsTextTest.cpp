/*
 * Checks the settings reader on the text that settingsText writes and on text as a player's editor
 * might leave it. readSettingsText fills a PlayerSettings and returns the numbers of the lines it
 * refused, so an empty vector means it found no fault. The hand-edited cases are rows of one table
 * run through a single parameterised body. Each starts from a newly made PlayerSettings, so
 * whatever its text does not validly set is expected at its default.
 */
#include <gtest/gtest.h>

#include <set>

#include "base/SettingsText.h"

namespace {

TEST(SettingsText, ReadsBackWhatItWrites) {
    PlayerSettings chosen;
    // Filled by position: volume, damage, radius, fullscreen, outlines, wholeScale. The flags
    // alternate, so a reader or writer that swapped two neighbours would fail below.
    chosen.game = GameSettings{70, 12, 3, true, false, true};
    chosen.keys.keyOf(Action::Forward) = sf::Keyboard::Up;
    chosen.keys.keyOf(Action::Jump) = sf::Keyboard::LControl;
    chosen.keys.keyOf(Action::ThrowLongest) = sf::Keyboard::F5;
    // The left edge is negative, so the sign has to survive the trip through text.
    chosen.window = WindowPlace{{-20, 300}, {1000, 700}, true};
    PlayerSettings read;
    EXPECT_TRUE(readSettingsText(settingsText(chosen), read).empty()) << settingsText(chosen);
    EXPECT_EQ(read.game.volume, 70);
    EXPECT_EQ(read.game.damage, 12);
    EXPECT_EQ(read.game.radius, 3);
    EXPECT_TRUE(read.game.fullscreen);
    EXPECT_FALSE(read.game.outlines);
    EXPECT_TRUE(read.game.wholeScale);
    EXPECT_EQ(read.keys.keys, chosen.keys.keys);
    EXPECT_EQ(read.window.position, sf::Vector2i(-20, 300));
    EXPECT_EQ(read.window.size, sf::Vector2u(1000, 700));
    EXPECT_TRUE(read.window.placed);
}

// A file as a player may leave it: what each line keeps and which lines are left out.
struct HandEdited {
    const char* name;
    // A std::string rather than a const char*, because the GarbageBytes row holds a zero byte in
    // its middle.
    std::string text;
    // Counted from 1, in the order the lines stand in the text.
    std::vector<int> badLines;
    int volume, damage;
    sf::Keyboard::Key forward, right, jump;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// HandEdited. Failures then show the row's name.
void PrintTo(const HandEdited& c, std::ostream* os) { *os << c.name; }

class SettingsTextHandEdited : public ::testing::TestWithParam<HandEdited> {};

TEST_P(SettingsTextHandEdited, KeepsEveryGoodLineAndNamesTheRest) {
    const HandEdited& c = GetParam();
    PlayerSettings read;
    // Compares the whole list, so a good line refused fails the row just as a bad line accepted
    // does.
    EXPECT_EQ(readSettingsText(c.text, read), c.badLines);
    EXPECT_EQ(read.game.volume, c.volume);
    EXPECT_EQ(read.game.damage, c.damage);
    EXPECT_EQ(read.keys.keyOf(Action::Forward), c.forward);
    EXPECT_EQ(read.keys.keyOf(Action::Right), c.right);
    EXPECT_EQ(read.keys.keyOf(Action::Jump), c.jump);
    // Whatever the file says, no key is bound to two actions.
    std::set<int> keys;
    // The set drops repeats: two actions sharing a key would leave it smaller than Action::Count.
    for (int action = 0; action < Action::Count; ++action) keys.insert(read.keys.keyOf(action));
    EXPECT_EQ(keys.size(), static_cast<std::size_t>(Action::Count));
    EXPECT_EQ(read.keys.keys.size(), static_cast<std::size_t>(Action::Count));
}

using K = sf::Keyboard;
INSTANTIATE_TEST_SUITE_P(
    Table, SettingsTextHandEdited,
    ::testing::Values(
        HandEdited{"Empty", "", {}, 50, 1, K::W, K::D, K::Space},
        HandEdited{"CommentsBlanksAndCRLF", "# mine\r\n\r\n  volume=30  # louder\r\ndamage = 4\r\n", {}, 30, 4, K::W, K::D,
                   K::Space},
        HandEdited{"UnknownName", "volume = 30\nvolumen = 20\nspeed = 9\n", {2, 3}, 30, 1, K::W, K::D, K::Space},
        HandEdited{"OffTheirSteps", "volume = 35\ndamage = 21\nradius = -1\nfullscreen = yes\nvolume = 1e2\n",
                   {1, 2, 3, 4, 5}, 50, 1, K::W, K::D, K::Space},
        HandEdited{"GivenTwice", "damage = 3\ndamage = 7\n", {2}, 50, 3, K::W, K::D, K::Space},
        HandEdited{"BadThenGood", "damage = x\ndamage = 7\n", {1}, 50, 7, K::W, K::D, K::Space},
        HandEdited{"NoEquals", "volume 30\n= 30\n", {1, 2}, 50, 1, K::W, K::D, K::Space},
        HandEdited{"GarbageBytes", std::string("\x01\xff\0zz=\x80\n", 8) + "damage = 2", {1}, 50, 2, K::W, K::D,
                   K::Space},
        HandEdited{"Truncated", "damage = 5\nvolu", {2}, 50, 5, K::W, K::D, K::Space},
        // Forward takes D, so right, which had it, takes forward's W.
        HandEdited{"KeyOfAnother", "key_forward = D\n", {}, 50, 1, K::D, K::W, K::Space},
        HandEdited{"OneKeyTwice", "key_forward = Up\nkey_jump = Up\n", {2}, 50, 1, K::Up, K::D, K::Space},
        HandEdited{"NoSuchKey", "key_forward = Unknow\nkey_jump = KeyCount\nkey_right = Shift\n", {1, 2, 3}, 50, 1,
                   K::W, K::D, K::Space},
        HandEdited{"EscapeIsTheOptions", "key_jump = Escape\n", {1}, 50, 1, K::W, K::D, K::Space},
        // F1 and F11 are the game's own (the card, full screen): the hero would never walk.
        HandEdited{"TheGamesOwnKeys", "key_forward = F11\nkey_jump = F1\nkey_right = F12\n", {1, 2}, 50, 1, K::W,
                   K::F12, K::Space}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsText, PlacesTheWindowOnlyWithBothCoordinates) {
    PlayerSettings oneSide;
    EXPECT_EQ(readSettingsText("window_width = 800\nwindow_height = 0\nwindow_left = 10\n", oneSide),
              std::vector<int>{2});
    EXPECT_EQ(oneSide.window.size, sf::Vector2u(800, 480));
    EXPECT_FALSE(oneSide.window.placed);
    PlayerSettings both;
    EXPECT_TRUE(readSettingsText("window_left = 10\nwindow_top = -5\n", both).empty());
    EXPECT_TRUE(both.window.placed);
    EXPECT_EQ(both.window.position, sf::Vector2i(10, -5));
}

}  // namespace
