#pragma once

#include <SFML/Window/Keyboard.hpp>

#include <map>

// The twelve bindable actions of play.
namespace Action {
// The four views the city can be shown from, and the four throws from shortest to longest.
enum Value : int {
    Forward = 0, Right, Left, Jump,
    ShowView1, ShowView2, ShowView3, ShowView4,
    ThrowShortest, ThrowShort, ThrowLong, ThrowLongest
};
constexpr int Count = 12;
}

// Which key each action is bound to. Lives for one run; every new game starts
// from the defaults.
class KeyBindings {
public:
    std::map<int, sf::Keyboard::Key> keys;

    void resetToDefaults();
    // The key of an action; a missing action is inserted bound to A (0).
    sf::Keyboard::Key& keyOf(int action);
};
