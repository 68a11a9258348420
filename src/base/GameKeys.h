#pragma once

#include <SFML/Window/Keyboard.hpp>

// The keys the game keeps for itself, whatever the player binds: F1 (the help
// card), F11 and Alt+Enter (full screen) and Escape (the options). None of
// them can be an action's key.
inline bool isGameKey(int key) {
    return key == sf::Keyboard::F1 || key == sf::Keyboard::F11 || key == sf::Keyboard::Escape;
}

// A press that switches full screen: F11, or Return with Alt held.
inline bool isFullscreenPress(sf::Keyboard::Key key, bool alt) {
    return key == sf::Keyboard::F11 || (key == sf::Keyboard::Return && alt);
}

// Shift, Control, Alt and System: keys that go with another, never alone.
inline bool isModifierKey(sf::Keyboard::Key key) {
    switch (key) {
        case sf::Keyboard::LShift:
        case sf::Keyboard::RShift:
        case sf::Keyboard::LControl:
        case sf::Keyboard::RControl:
        case sf::Keyboard::LAlt:
        case sf::Keyboard::RAlt:
        case sf::Keyboard::LSystem:
        case sf::Keyboard::RSystem: return true;
        default: return false;
    }
}
