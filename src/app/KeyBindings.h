#pragma once

#include <SFML/Window/Keyboard.hpp>

#include <map>

// The twelve bindable actions of play.
namespace Action {
enum Value : int { Forward = 0, Right, Left, Jump, Cam0, Cam1, Cam2, Cam3, Gra0, Gra1, Gra2, Gra3 };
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
