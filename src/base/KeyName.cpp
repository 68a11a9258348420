#include "base/KeyName.h"

#include <array>

namespace {

// Key names in SFML's key-code order, from Escape (36) to Down (74).
const std::array<const char*, 39> namedKeys = {
    "Escape",   "LControl", "LShift",    "LAlt",     "LSystem", "RControl",  "RShift", "RAlt",
    "RSystem",  "Menu",     "LBracket",  "RBracket", "SemiColon", "Comma",   "Period", "Quote",
    "Slash",    "BackSlash", "Tilde",    "Equal",    "Dash",    "Space",     "Return", "BackSpace",
    "Tab",      "PageUp",   "PageDown",  "End",      "Home",    "Insert",    "Delete", "Add",
    "Subtract", "Multiply", "Divide",    "Left",     "Right",   "Up",        "Down"};

// The same keys as a player reads them on the keyboard.
const std::array<const char*, 39> shownKeys = {
    "ESCAPE",   "LEFT CTRL", "LEFT SHIFT", "LEFT ALT", "LEFT SUPER", "RIGHT CTRL", "RIGHT SHIFT", "RIGHT ALT",
    "RIGHT SUPER", "MENU",   "[",          "]",        ";",          ",",          ".",           "'",
    "/",        "\\",        "`",          "=",        "-",          "SPACE",      "RETURN",      "BACKSPACE",
    "TAB",      "PAGE UP",   "PAGE DOWN",  "END",      "HOME",       "INSERT",     "DELETE",      "KEYPAD +",
    "KEYPAD -", "KEYPAD *",  "KEYPAD /",   "LEFT",     "RIGHT",      "UP",         "DOWN"};

} // namespace

std::string keyName(int key) {
    if (key >= 0 && key <= 25) return std::string(1, char('A' + key));
    if (key >= 26 && key <= 35) return "Num" + std::to_string(key - 26);
    if (key >= 36 && key <= 74) return namedKeys[key - 36];
    if (key >= 75 && key <= 84) return "Numpad" + std::to_string(key - 75);
    if (key >= 85 && key <= 99) return "F" + std::to_string(key - 84);
    if (key == 100) return "Pause";
    if (key == 101) return "KeyCount";
    return "Unknow";
}

int keyNamed(const std::string& name) {
    // Names are few and short: the table of keyName, searched.
    for (int key = 0; key < 101; ++key)
        if (keyName(key) == name) return key;
    return -1;
}

std::string keyShownName(int key) {
    if (key >= 26 && key <= 35) return std::to_string(key - 26);
    if (key >= 36 && key <= 74) return shownKeys[key - 36];
    if (key >= 75 && key <= 84) return "KEYPAD " + std::to_string(key - 75);
    if (key == 100) return "PAUSE";
    if (key >= 0 && key < 100) return keyName(key);  // the letters and F1 to F15
    return "?";
}
