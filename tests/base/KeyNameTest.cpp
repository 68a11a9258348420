#include <gtest/gtest.h>

#include "base/KeyName.h"

namespace {

struct KeyNameCase {
    int key;
    const char* name;
};

void PrintTo(const KeyNameCase& c, std::ostream* os) { *os << c.key << " " << c.name; }

class KeyNameTest : public ::testing::TestWithParam<KeyNameCase> {};

TEST_P(KeyNameTest, NamesKeyCode) { EXPECT_EQ(keyName(GetParam().key), GetParam().name); }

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
