/*
 * Drives the options screen's key handler through a keyboard made up by the test, and checks the
 * selected line, the marker's place, the settings and the outcome returned. The fixture joins
 * three parts: the screens, a set of held keys, and an input whose answers come from that set. A
 * test puts the marker on a line, presses keys through the fixture, then reads the state left in
 * the screens. Two flags of the screens, for SCALE with OUTLINES and for GUIDE, change how many
 * lines there are, and so the number of the lines below them.
 */
#include <gtest/gtest.h>

#include "support/TestMenuScreens.h"
#include "screens/OptionsInput.h"
#include "screens/ScreenTestHelpers.h"
#include "support/TestSupport.h"

namespace {

using Key = sf::Keyboard::Key;

// The tests that set no values rely on the settings a fresh fixture starts with: volume 50, damage
// 1, radius 2 and fullscreen off.
class OptionsInputTest : public ::testing::Test {
protected:
    TestMenuScreens screens{gameFont(), testAssets()};
    HeldKeys keys;
    // The input's key test holds the address of `keys` and looks in its set at each question, so
    // `keys` has to be declared before it and keys changed later are seen without building a new
    // input.
    GameInput input = keys.input();

    // Replaces the whole held set and calls the handler once. Nothing is released in between, so
    // pressing the same key twice runs the handler twice with that key down, and each call acts.
    OptionsOutcome press(std::initializer_list<Key> held) {
        keys.held = held;
        return handleOptionsEvent(screens, input);
    }
    void expectSelected(int line) {
        EXPECT_EQ(screens.optionsSelection, line);
        // Rows 32 pixels apart; the ten rows shown with the GUIDE line close up
        // to 29 to stand inside the panel.
        const int step = screens.guideOption ? 29 : 32;
        EXPECT_EQ(screens.optionsMarker.getPosition(), sf::Vector2f(97, 65 + step * (line + 1)));
    }
};

struct SettingCase {
    int line;
    Key key;
    // A pointer to a member lets one test body set and read whichever setting the case names.
    int GameSettings::*field;
    int before;
    int after;
};

// GoogleTest finds this by the argument's namespace and uses it to name a failing case, which it
// would otherwise print as raw bytes. The key comes out as its number.
void PrintTo(const SettingCase& c, std::ostream* os) {
    *os << "line " << c.line << " key " << c.key << " from " << c.before << " to " << c.after;
}

class OptionsSettingTest : public OptionsInputTest, public ::testing::WithParamInterface<SettingCase> {};

TEST_P(OptionsSettingTest, StepsAndWraps) {
    const SettingCase& c = GetParam();
    screens.moveOptionsMarker(c.line);
    // The value is set directly, so a case can start at either end of a range without the presses
    // that would lead there.
    screens.settings.*c.field = c.before;
    EXPECT_EQ(press({c.key}), OptionsOutcome::Stay);
    EXPECT_EQ(screens.settings.*c.field, c.after);
    expectSelected(c.line);
}

// Each setting is stepped inside its range and over an end. Volume goes by 10 from 0 to 100, so
// 100 and RIGHT gives 0; damage goes by 1 from 0 to 20; radius goes by 1 from 0 to 3.
INSTANTIATE_TEST_SUITE_P(
    Settings, OptionsSettingTest,
    ::testing::Values(SettingCase{0, Key::Right, &GameSettings::volume, 50, 60},
                      SettingCase{0, Key::Right, &GameSettings::volume, 100, 0},
                      SettingCase{0, Key::Left, &GameSettings::volume, 0, 100},
                      SettingCase{0, Key::Left, &GameSettings::volume, 50, 40},
                      SettingCase{1, Key::Right, &GameSettings::damage, 1, 2},
                      SettingCase{1, Key::Right, &GameSettings::damage, 20, 0},
                      SettingCase{1, Key::Left, &GameSettings::damage, 0, 20},
                      SettingCase{2, Key::Right, &GameSettings::radius, 3, 0},
                      SettingCase{2, Key::Left, &GameSettings::radius, 0, 3},
                      SettingCase{2, Key::Left, &GameSettings::radius, 2, 1}));

TEST_F(OptionsInputTest, LeftAndRightBothSwitchFullscreenScaleAndOutlines) {
    const struct {
        int line;
        bool GameSettings::*field;
    } switches[] = {{3, &GameSettings::fullscreen}, {4, &GameSettings::wholeScale}, {5, &GameSettings::outlines}};
    for (const auto& c : switches) {
        screens.moveOptionsMarker(c.line);
        const bool before = screens.settings.*c.field;
        // Each round presses one key twice, there and back, so every round starts from `before`.
        // Two rounds for each key show that a direction does not stand for on or off.
        for (Key key : {Key::Left, Key::Left, Key::Right, Key::Right}) {
            press({key});
            EXPECT_NE(screens.settings.*c.field, before) << "line " << c.line;
            press({key});
            EXPECT_EQ(screens.settings.*c.field, before) << "line " << c.line;
        }
    }
}

// A session recorded before SCALE and OUTLINES moves through the seven lines it knew.
TEST_F(OptionsInputTest, WithoutScaleAndOutlinesTheSevenLinesOfBefore) {
    screens.scaleAndOutlinesLines = false;
    screens.moveOptionsMarker(0);
    press({Key::Up});
    // Seven lines are numbered 0 to 6, so UP from the first wraps to 6, not 8.
    expectSelected(6);
    EXPECT_EQ(press({Key::Return}), OptionsOutcome::Exit);
    screens.moveOptionsMarker(4);
    press({Key::Right});
    EXPECT_FALSE(screens.settings.wholeScale);
    const OptionsOutcome expected[3] = {OptionsOutcome::OpenControls, OptionsOutcome::ApplyAndPlay,
                                        OptionsOutcome::Exit};
    for (int line = 4; line < 7; ++line) {
        screens.moveOptionsMarker(line);
        EXPECT_EQ(press({Key::Return}), expected[line - 4]) << "line " << line;
    }
    Canvas canvas;
    screens.drawOptions(canvas.texture);
    EXPECT_EQ(screens.controlLine.getPosition(), sf::Vector2f(97, 225));
    EXPECT_EQ(screens.exitLine.getPosition(), sf::Vector2f(97, 289));
}

TEST_F(OptionsInputTest, UpAndDownMoveTheMarkerAndWrap) {
    struct Move {
        int from;
        Key key;
        int to;
    };
    for (Move m : {Move{0, Key::Up, 8}, Move{8, Key::Down, 0}, Move{3, Key::Up, 2}, Move{3, Key::Down, 4}}) {
        screens.moveOptionsMarker(m.from);
        EXPECT_EQ(press({m.key}), OptionsOutcome::Stay);
        expectSelected(m.to);
    }
}

TEST_F(OptionsInputTest, LeftAndRightOnTheLastThreeLinesDoNothing) {
    for (int line = 6; line <= 8; ++line) {
        for (Key key : {Key::Left, Key::Right}) {
            screens.moveOptionsMarker(line);
            EXPECT_EQ(press({key}), OptionsOutcome::Stay);
            expectSelected(line);
            // The values are never put back between rounds, so a change made by an earlier line or
            // key would still show here.
            const GameSettings& s = screens.settings;
            EXPECT_EQ(s.volume, 50);
            EXPECT_EQ(s.damage, 1);
            EXPECT_EQ(s.radius, 2);
            EXPECT_FALSE(s.fullscreen);
        }
    }
}

TEST_F(OptionsInputTest, ReturnGoesBackToTheVolumeLineAndActsOnTheLineLeft) {
    const OptionsOutcome expected[9] = {OptionsOutcome::Stay,         OptionsOutcome::Stay,
                                        OptionsOutcome::Stay,         OptionsOutcome::Stay,
                                        OptionsOutcome::Stay,         OptionsOutcome::Stay,
                                        OptionsOutcome::OpenControls, OptionsOutcome::ApplyAndPlay,
                                        OptionsOutcome::Exit};
    for (int line = 0; line < 9; ++line) {
        screens.moveOptionsMarker(line);
        EXPECT_EQ(press({Key::Return}), expected[line]) << "line " << line;
        expectSelected(0);
        // RETURN on a settings line only moves the marker: it neither steps the volume nor
        // switches fullscreen.
        EXPECT_EQ(screens.settings.volume, 50);
        EXPECT_FALSE(screens.settings.fullscreen);
    }
}

TEST_F(OptionsInputTest, FirstHeldKeyInOrderWins) {
    // Up beats Left on the volume line: the marker wraps, the volume stays.
    press({Key::Up, Key::Left});
    expectSelected(8);
    EXPECT_EQ(screens.settings.volume, 50);
    // Left beats Right and Return.
    screens.moveOptionsMarker(0);
    press({Key::Left, Key::Right, Key::Return});
    // One step down from 50. RIGHT would have given 60, and RETURN would have left 50.
    EXPECT_EQ(screens.settings.volume, 40);
    // Down beats Return on the exit line: no exit, the marker wraps.
    screens.moveOptionsMarker(8);
    EXPECT_EQ(press({Key::Down, Key::Return}), OptionsOutcome::Stay);
    expectSelected(0);
}

TEST_F(OptionsInputTest, NoHeldKeyChangesNothing) {
    screens.moveOptionsMarker(2);
    EXPECT_EQ(press({Key::Escape, Key::A}), OptionsOutcome::Stay);
    expectSelected(2);
    EXPECT_EQ(screens.settings.radius, 2);
}

} // namespace

namespace {

// Under the guided rule the GUIDE line stands below OUTLINES: LEFT and RIGHT
// switch it, and CONTROL, RETURN and EXIT move one line down; without the
// rule the screen is as it was.
TEST_F(OptionsInputTest, TheGuideLineBelowOutlinesUnderTheGuidedRule) {
    screens.guideOption = true;
    // Starts on, so that LEFT has something to switch off and RIGHT then has to switch it on
    // again.
    screens.settings.guide = true;
    screens.moveOptionsMarker(6);
    press({Key::Left});
    EXPECT_FALSE(screens.settings.guide);
    press({Key::Right});
    EXPECT_TRUE(screens.settings.guide);
    const OptionsOutcome expected[3] = {OptionsOutcome::OpenControls, OptionsOutcome::ApplyAndPlay,
                                        OptionsOutcome::Exit};
    for (int line = 7; line < 10; ++line) {
        screens.moveOptionsMarker(line);
        EXPECT_EQ(press({Key::Return}), expected[line - 7]) << "line " << line;
    }
    screens.moveOptionsMarker(0);
    press({Key::Up});
    expectSelected(9);
    Canvas canvas;
    screens.settings.guide = false;
    screens.drawOptions(canvas.texture);
    EXPECT_EQ(screens.guideLine.getString().toAnsiString(), "  GUIDE                OFF");
    EXPECT_EQ(screens.guideLine.getPosition(), sf::Vector2f(97, 268));

    screens.guideOption = false;
    screens.moveOptionsMarker(6);
    press({Key::Right});
    // The setting was turned off before drawing, so a RIGHT that still reached GUIDE would turn it
    // on and show here.
    EXPECT_FALSE(screens.settings.guide) << "no GUIDE line: line 6 is CONTROL";
    EXPECT_EQ(press({Key::Return}), OptionsOutcome::OpenControls);
}

}  // namespace
