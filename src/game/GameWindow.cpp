#include "game/GameWindow.h"

#include "game/WindowIcon.h"

void openGameWindow(sf::RenderWindow& window, bool fullscreen) {
    if (fullscreen)
        window.create(sf::VideoMode(1280, 960, 32), "Zorbelline", sf::Style::Fullscreen);
    else
        window.create(sf::VideoMode(640, 480, 32), "Zorbelline", sf::Style::Default);
    setWindowIcon(window);
    window.setFramerateLimit(10);
}
