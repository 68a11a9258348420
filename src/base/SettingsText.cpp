/*
 * Turns the player's settings into text that can be edited by hand, and reads such text back.
 * Writing goes through the settings in a fixed order and gives keys by name. Reading takes one
 * line at a time: it cuts the comment, splits at the equals sign, then looks the name up among the
 * actions' keys first and the other settings second. A line that fails leaves its setting as it
 * was and adds its number to the result, so the settings passed in should already hold usable
 * values.
 */
#include "base/SettingsText.h"

#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "base/GameKeys.h"
#include "base/KeyName.h"

namespace {

// The name of each action's key in the file, indexed by action: adding an
// action is one line here.
constexpr const char* kKeyNames[] = {
    "key_forward",        "key_right",          "key_left",           "key_jump",
    "key_view1",          "key_view2",          "key_view3",          "key_view4",
    "key_throw_shortest", "key_throw_short",    "key_throw_long",     "key_throw_longest",
    "key_pause",
};
// Checks the count, not the order: the names must stand in the order of the action numbers, or a
// key lands on the wrong action.
static_assert(sizeof(kKeyNames) / sizeof(kKeyNames[0]) == Action::Count, "one name in the file for every action");

// Window sizes and places a desktop can have; anything else is a typing error.
constexpr long kLargestWindow = 16384;
constexpr long kFarthestPlace = 32767;

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// A whole number from low to high, nothing else on the line.
bool readNumber(const std::string& value, long low, long high, long& number) {
    // An empty value is refused first, since strtol would stop at its end and let it pass as 0.
    if (value.empty() || value.size() > 12) return false;
    char* end = nullptr;
    number = std::strtol(value.c_str(), &end, 10);
    // Nothing may follow the number: "12px" stops strtol at the p and is refused.
    return *end == '\0' && number >= low && number <= high;
}

// The result says whether the word was known, not which one it was: both known words return true
// and set `chosen`; with another word `chosen` is untouched.
bool readSwitch(const std::string& value, const char* on, const char* off, bool& chosen) {
    if (value == on) return chosen = true;
    if (value == off) return !(chosen = false);
    return false;
}

const char* onOff(bool on) { return on ? "on" : "off"; }

// The settings named in the file and how each takes its value; false for a
// value off its steps.
bool readSetting(const std::string& name, const std::string& value, PlayerSettings& settings) {
    GameSettings& game = settings.game;
    WindowPlace& window = settings.window;
    long number = 0;
    if (name == "volume") {
        // Steps of ten: 70 is taken, 75 leaves a remainder of 5 and is refused.
        if (!readNumber(value, 0, 100, number) || number % 10 != 0) return false;
        game.volume = static_cast<int>(number);
    } else if (name == "damage") {
        if (!readNumber(value, 0, 20, number)) return false;
        game.damage = static_cast<int>(number);
    } else if (name == "radius") {
        if (!readNumber(value, 0, 3, number)) return false;
        game.radius = static_cast<int>(number);
    } else if (name == "fullscreen") {
        return readSwitch(value, "on", "off", game.fullscreen);
    } else if (name == "outlines") {
        return readSwitch(value, "on", "off", game.outlines);
    } else if (name == "guide") {
        return readSwitch(value, "on", "off", game.guide);
    } else if (name == "scale") {
        return readSwitch(value, "whole", "fit", game.wholeScale);
    } else if (name == "window_width" || name == "window_height") {
        if (!readNumber(value, 1, kLargestWindow, number)) return false;
        (name == "window_width" ? window.size.x : window.size.y) = static_cast<unsigned>(number);
    } else if (name == "window_left" || name == "window_top") {
        if (!readNumber(value, -kFarthestPlace, kFarthestPlace, number)) return false;
        (name == "window_left" ? window.position.x : window.position.y) = static_cast<int>(number);
    } else {
        return false;
    }
    return true;
}

// Gives -1 for a name that is no action's key; readSettingsText then tries it as another setting.
int actionNamed(const std::string& name) {
    for (int action = 0; action < Action::Count; ++action)
        if (name == kKeyNames[action]) return action;
    return -1;
}

// The game's own keys (Escape, F1, F11) are never an action's key.
bool bindableKey(int key) { return key >= 0 && !isGameKey(key); }

// As the controls screen binds: an action that had the key takes the other's
// old one, so no key is ever bound twice.
void bindKey(KeyBindings& keys, int action, sf::Keyboard::Key key) {
    // The other holder must take the old key before it is overwritten below. With jump on A and
    // left on B, binding jump to B first gives left A, then jump B.
    for (auto& [holder, held] : keys.keys)
        if (held == key && holder != action) held = keys.keyOf(action);
    keys.keyOf(action) = key;
}

}  // namespace

std::string settingsText(const PlayerSettings& settings) {
    const GameSettings& game = settings.game;
    std::ostringstream text;
    text << "# Zorbelline's settings, kept from one game to the next. One \"name = value\"\n"
            "# a line; the game names any line it cannot use and leaves it out.\n"
            "# volume: 0 to 100 in tens; damage: 0 to 20; radius: 0 to 3.\n"
         << "volume = " << game.volume << "\n"
         << "damage = " << game.damage << "\n"
         << "radius = " << game.radius << "\n"
         << "fullscreen = " << onOff(game.fullscreen) << "\n"
         << "outlines = " << onOff(game.outlines) << "\n"
         << "guide = " << onOff(game.guide) << "\n"
         << "# fit: as large as the window allows; whole: whole multiples of 640 x 480.\n"
         << "scale = " << (game.wholeScale ? "whole" : "fit") << "\n"
         << "# Keys, by the names the controls screen shows.\n";
    KeyBindings keys = settings.keys;
    for (int action = 0; action < Action::Count; ++action) {
        const int key = keys.keyOf(action);
        // A key SFML cannot name cannot be read back: the action starts with its default.
        if (bindableKey(key) && keyNamed(keyName(key)) == key)
            text << kKeyNames[action] << " = " << keyName(key) << "\n";
    }
    text << "# The window as it was left.\n"
         << "window_width = " << settings.window.size.x << "\n"
         << "window_height = " << settings.window.size.y << "\n";
    // Both lines or neither: without them the reader leaves `placed` false, and the system places
    // the window again.
    if (settings.window.placed)
        text << "window_left = " << settings.window.position.x << "\n"
             << "window_top = " << settings.window.position.y << "\n";
    return text.str();
}

std::vector<int> readSettingsText(const std::string& text, PlayerSettings& settings) {
    std::vector<int> badLines;
    std::set<std::string> seen;
    std::set<int> keysGiven;
    bool left = false, top = false;
    std::istringstream lines(text);
    std::string line;
    // Blank and comment lines count too, so the numbers match those an editor shows.
    for (int number = 1; std::getline(lines, line); ++number) {
        // trimmed() strips spaces and tabs only; a carriage return from Windows line ends would
        // make "volume = 70" fail as a number.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string content = trimmed(line.substr(0, line.find('#')));
        if (content.empty()) continue;
        const std::size_t equals = content.find('=');
        // A line without an equals sign gets an empty name, which fails below. Only the first
        // equals sign splits the line.
        const std::string name = equals == std::string::npos ? "" : trimmed(content.substr(0, equals));
        const std::string value = equals == std::string::npos ? "" : trimmed(content.substr(equals + 1));
        bool good = !name.empty() && seen.count(name) == 0;
        if (good) {
            const int action = actionNamed(name);
            if (action >= 0) {
                const int key = keyNamed(value);
                // A key given by an earlier line is refused here; bindKey would otherwise swap it
                // away from that line's action. bindableKey runs first, so an unusable key is not
                // remembered.
                good = bindableKey(key) && keysGiven.insert(key).second;
                if (good) bindKey(settings.keys, action, static_cast<sf::Keyboard::Key>(key));
            } else {
                good = readSetting(name, value, settings);
                left = left || (good && name == "window_left");
                top = top || (good && name == "window_top");
            }
        }
        // Only a line that was taken marks its name: after a refused "volume = 75", a later
        // "volume = 70" still counts.
        if (good)
            seen.insert(name);
        else
            badLines.push_back(number);
    }
    // One coordinate alone is no place: `placed` goes false even if it was true before the call.
    settings.window.placed = left && top;
    return badLines;
}
