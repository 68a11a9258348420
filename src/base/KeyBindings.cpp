#include "base/KeyBindings.h"

namespace {

// Indexed by action: forward, right, left, jump, the four views, the four throws, the pause.
constexpr sf::Keyboard::Key kDefaultKeys[Action::Count] = {
    sf::Keyboard::W,    sf::Keyboard::D,    sf::Keyboard::A,    sf::Keyboard::Space,
    sf::Keyboard::Num2, sf::Keyboard::Num4, sf::Keyboard::Num6, sf::Keyboard::Num8,
    sf::Keyboard::H,    sf::Keyboard::J,    sf::Keyboard::K,    sf::Keyboard::L,
    sf::Keyboard::P,
};

}  // namespace

KeyBindings KeyBindings::defaults() {
    KeyBindings bindings;
    bindings.resetToDefaults();
    return bindings;
}

void KeyBindings::resetToDefaults() {
    for (int action = 0; action < Action::Count; ++action) keys[action] = kDefaultKeys[action];
}

sf::Keyboard::Key& KeyBindings::keyOf(int action) { return keys[action]; }
