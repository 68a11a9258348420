/*
 * Pins the two names a key code has: keyName gives the one used in the settings file, keyShownName
 * the one a player reads on the help card. Both are checked against tables of code and name, the
 * first as one test per row, the second in a loop within one test.
 */
#include <gtest/gtest.h>

#include "base/KeyName.h"

namespace {

struct KeyNameCase {
    int key;
    const char* name;
};

// Lets a failing row show its code and name instead of raw bytes.
void PrintTo(const KeyNameCase& c, std::ostream* os) { *os << c.key << " " << c.name; }

class KeyNameTest : public ::testing::TestWithParam<KeyNameCase> {};

TEST_P(KeyNameTest, NamesKeyCode) { EXPECT_EQ(keyName(GetParam().key), GetParam().name); }

// The rows take both ends of each run of codes (letters 0 to 25, digits 26 to 35, keypad 75 to 84,
// function keys 85 to 99), so a name added or dropped in between shows up as a shift. Code 101
// still has a name; 102 and the negative codes lie outside and share one.
INSTANTIATE_TEST_SUITE_P(Table, KeyNameTest,
                         ::testing::Values(KeyNameCase{0, "A"}, KeyNameCase{25, "Z"}, KeyNameCase{26, "Num0"},
                                           KeyNameCase{35, "Num9"}, KeyNameCase{36, "Escape"},
                                           KeyNameCase{45, "Menu"}, KeyNameCase{48, "SemiColon"},
                                           KeyNameCase{53, "BackSlash"}, KeyNameCase{56, "Dash"},
                                           KeyNameCase{57, "Space"}, KeyNameCase{58, "Return"},
                                           KeyNameCase{59, "BackSpace"}, KeyNameCase{70, "Divide"},
                                           KeyNameCase{71, "Left"}, KeyNameCase{73, "Up"}, KeyNameCase{74, "Down"},
                                           KeyNameCase{75, "Numpad0"}, KeyNameCase{84, "Numpad9"},
                                           KeyNameCase{77, "Numpad2"}, KeyNameCase{85, "F1"}, KeyNameCase{94, "F10"},
                                           KeyNameCase{99, "F15"}, KeyNameCase{100, "Pause"},
                                           KeyNameCase{101, "KeyCount"}, KeyNameCase{102, "Unknow"},
                                           KeyNameCase{-1, "Unknow"}, KeyNameCase{-1000, "Unknow"}));

} // namespace

namespace {

// The help card's names: the digit row as the digit, the keypad's as KEYPAD,
// the rest as printed on the keys; the settings file's names stay as they are.
TEST(KeyShownName, NamesKeysAsAPlayerReadsThem) {
    const KeyNameCase cases[] = {{0, "A"},           {25, "Z"},          {26, "0"},         {28, "2"},
                                 {35, "9"},          {36, "ESCAPE"},     {38, "LEFT SHIFT"}, {42, "RIGHT SHIFT"},
                                 {48, ";"},          {53, "\\"},         {57, "SPACE"},     {58, "RETURN"},
                                 {59, "BACKSPACE"},  {62, "PAGE DOWN"},  {67, "KEYPAD +"},  {70, "KEYPAD /"},
                                 {71, "LEFT"},       {74, "DOWN"},       {75, "KEYPAD 0"},  {77, "KEYPAD 2"},
                                 {84, "KEYPAD 9"},   {85, "F1"},         {99, "F15"},       {100, "PAUSE"},
                                 {101, "?"},         {-1, "?"}};
    for (const KeyNameCase& c : cases) EXPECT_EQ(keyShownName(c.key), c.name) << c.key;
    // Codes 28 and 77 are both a 2 to the player's eye, one as 2 and one as KEYPAD 2, but must
    // keep these spellings in the settings file.
    EXPECT_EQ(keyName(28), "Num2");
    EXPECT_EQ(keyName(77), "Numpad2");
}

} // namespace
