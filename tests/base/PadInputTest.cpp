// The gamepads' events turned into presses and releases of the game's controls.
#include <gtest/gtest.h>

#include <vector>

#include "base/PadInput.h"
#include "support/ScriptedInput.h"

namespace {

using J = sf::Joystick;

// The changes of each event fed in, as "+Up", "-Left", ...
std::vector<std::string> changesOf(ScriptedInput& pads, PadReader& reader) {
    static const char* const names[] = {"None", "Up", "Down", "Left", "Right", "A", "B", "X", "Y", "Start"};
    std::vector<std::string> seen;
    sf::Event event;
    GameInput input = pads.input();
    while (input.pollEvent(event)) {
        reader.read(event);
        std::string line;
        for (int i = 0; i < reader.last().count; ++i) {
            const PadChange& change = reader.last().changes[i];
            line += std::string(line.empty() ? "" : " ") + (change.pressed ? "+" : "-") +
                    names[static_cast<int>(change.control)];
        }
        seen.push_back(line);
    }
    return seen;
}

TEST(PadReader, StickAndDPadPressAndReleaseDirectionsPastHalfWay) {
    ScriptedInput pads;
    PadReader reader;
    pads.padMove(J::Y, -30);   // not yet half way
    pads.padMove(J::Y, -60);   // up
    pads.padMove(J::Y, -100);  // still up
    pads.padMove(J::PovY, -100);  // the D-pad up as well: up stays held
    pads.padMove(J::Y, 0);
    pads.padMove(J::PovY, 0);  // both let go: up is released
    pads.padMove(J::X, -100);
    pads.padMove(J::X, 100);   // swung across in one move
    pads.padMove(J::PovY, 100);
    pads.padMove(J::U, -100);  // the right stick does nothing
    EXPECT_EQ(changesOf(pads, reader), (std::vector<std::string>{"", "+Up", "", "", "", "-Up", "+Left", "-Left +Right",
                                                                 "+Down", ""}));
}

TEST(PadReader, ButtonsTwoPadsAndPluggingOut) {
    ScriptedInput pads;
    PadReader reader;
    pads.padButton(0, true);
    pads.padButton(0, true, 1);  // the second pad's A too
    pads.padButton(0, false);    // still held on the second
    pads.padButton(7, true, 1);
    pads.padMove(J::PovX, 100, 1);
    pads.padPlugged(false, 1);   // lets go of all it held
    pads.padButton(5, true);     // a shoulder button: nothing
    pads.padButton(3, true);
    pads.padPlugged(true);       // plugged in anew: nothing held
    pads.padButton(2, true, J::Count);  // of no pad (an old recording): nothing
    EXPECT_EQ(changesOf(pads, reader), (std::vector<std::string>{"+A", "", "", "+Start", "+Right",
                                                                 "-Right -A -Start", "", "+Y", "-Y", ""}));
}

TEST(PadReader, OtherEventsChangeNothingAndMenuKeys) {
    ScriptedInput pads;
    PadReader reader;
    pads.press(sf::Keyboard::W);
    EXPECT_EQ(changesOf(pads, reader), (std::vector<std::string>{""}));
    EXPECT_EQ(menuKeyOf(PadControl::A), sf::Keyboard::Return);
    EXPECT_EQ(menuKeyOf(PadControl::B), sf::Keyboard::Escape);
    EXPECT_EQ(menuKeyOf(PadControl::Down), sf::Keyboard::Down);
    EXPECT_EQ(menuKeyOf(PadControl::Start), sf::Keyboard::Unknown);
}

}  // namespace
