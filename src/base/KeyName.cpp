/*
 * Gives each key code a name for the settings file and another for the player, and finds the code
 * again from the first. The codes are split into ranges, with a table for those in the middle. The
 * ranges must follow SFML's numbering, or a kept name would come back as a different key.
 */
#include "base/KeyName.h"

#include <array>

namespace {

// Keys from Escape (36) to Down (74), in SFML's key-code order: the name the
// settings file keeps, then the name a player reads on the keyboard.
struct KeyNames {
    const char* kept;
    const char* shown;
};
// The row is the code less 36: Space is 57, so row 21. The 39 rows cover 36 to 74, and their order
// must not change.
const std::array<KeyNames, 39> namedKeys = {{
    {"Escape", "ESCAPE"},          {"LControl", "LEFT CTRL"},    {"LShift", "LEFT SHIFT"},
    {"LAlt", "LEFT ALT"},          {"LSystem", "LEFT SUPER"},    {"RControl", "RIGHT CTRL"},
    {"RShift", "RIGHT SHIFT"},     {"RAlt", "RIGHT ALT"},        {"RSystem", "RIGHT SUPER"},
    {"Menu", "MENU"},              {"LBracket", "["},            {"RBracket", "]"},
    {"SemiColon", ";"},            {"Comma", ","},               {"Period", "."},
    {"Quote", "'"},                {"Slash", "/"},               {"BackSlash", "\\"},
    {"Tilde", "`"},                {"Equal", "="},               {"Dash", "-"},
    {"Space", "SPACE"},            {"Return", "RETURN"},         {"BackSpace", "BACKSPACE"},
    {"Tab", "TAB"},                {"PageUp", "PAGE UP"},        {"PageDown", "PAGE DOWN"},
    {"End", "END"},                {"Home", "HOME"},             {"Insert", "INSERT"},
    {"Delete", "DELETE"},          {"Add", "KEYPAD +"},          {"Subtract", "KEYPAD -"},
    {"Multiply", "KEYPAD *"},      {"Divide", "KEYPAD /"},       {"Left", "LEFT"},
    {"Right", "RIGHT"},            {"Up", "UP"},                 {"Down", "DOWN"}}};

} // namespace

// 28 gives "Num2", 77 gives "Numpad2" and 85 gives "F1".
std::string keyName(int key) {
    if (key >= 0 && key <= 25) return std::string(1, char('A' + key));
    if (key >= 26 && key <= 35) return "Num" + std::to_string(key - 26);
    if (key >= 36 && key <= 74) return namedKeys[key - 36].kept;
    if (key >= 75 && key <= 84) return "Numpad" + std::to_string(key - 75);
    if (key >= 85 && key <= 99) return "F" + std::to_string(key - 84);
    if (key == 100) return "Pause";
    if (key == 101) return "KeyCount";
    return "Unknow";
}

// The match is exact, capitals included, so "space" gives -1. The search ends at 100, which keeps
// "KeyCount" (101) from being found.
int keyNamed(const std::string& name) {
    // Names are few and short: the table of keyName, searched.
    for (int key = 0; key < 101; ++key)
        if (keyName(key) == name) return key;
    return -1;
}

// The ranges shown differently come first; left to keyName, code 28 would read "Num2" instead of
// "2".
std::string keyShownName(int key) {
    if (key >= 26 && key <= 35) return std::to_string(key - 26);
    if (key >= 36 && key <= 74) return namedKeys[key - 36].shown;
    if (key >= 75 && key <= 84) return "KEYPAD " + std::to_string(key - 75);
    if (key == 100) return "PAUSE";
    if (key >= 0 && key < 100) return keyName(key);  // the letters and F1 to F15
    return "?";
}
