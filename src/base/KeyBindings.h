#pragma once

#include <SFML/Window/Keyboard.hpp>

#include <map>

// The thirteen bindable actions of play.
namespace Action {
// The four views the city can be shown from, the four throws from shortest to
// longest, and the pause.
enum Value : int {
    Forward = 0, Right, Left, Jump,
    ShowView1, ShowView2, ShowView3, ShowView4,
    ThrowShortest, ThrowShort, ThrowLong, ThrowLongest,
    Pause
};
constexpr int Count = 13;
// The actions a session of the classic input rule knows: all but the pause.
constexpr int ClassicCount = 12;
}

// Which key each action is bound to.
class KeyBindings {
public:
    std::map<int, sf::Keyboard::Key> keys;

    // Every action on its default key.
    static KeyBindings defaults();

    void resetToDefaults();
    // The key of an action; a missing action is inserted bound to A (0).
    sf::Keyboard::Key& keyOf(int action);
};
