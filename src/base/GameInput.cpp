/*
 * Ties the game's two input questions to SFML; the window is captured by reference and must
 * outlive the result.
 */
#include "base/GameInput.h"

GameInput windowInput(sf::Window& window) {
    GameInput input;
    input.pollEvent = [&window](sf::Event& event) { return window.pollEvent(event); };
    input.isKeyPressed = [](sf::Keyboard::Key key) { return sf::Keyboard::isKeyPressed(key); };
    return input;
}
