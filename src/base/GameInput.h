#pragma once

#include <SFML/Window.hpp>

#include <functional>

// Where the game takes its window events and keyboard state from. The game
// itself only asks these two questions, so a test can feed both.
struct GameInput {
    std::function<bool(sf::Event&)> pollEvent;
    std::function<bool(sf::Keyboard::Key)> isKeyPressed;
};

// The real thing: the window's event queue and the keyboard.
GameInput windowInput(sf::Window& window);
