#pragma once

#include <SFML/Graphics/RenderWindow.hpp>

#include <memory>

// The game's window, or none at all: a game played unseen (a --check of a
// recorded session) runs where there is no display, and any window, even one
// never opened, makes SFML open the display (or abort without one).
// With a window it stands for it wherever a window or a target is wanted;
// without one it only counts as open until it is closed, and is never drawn.
class GameScreen {
public:
    // `window` false: no window is ever made. `handedOn`: the window of a game
    // before this one in the same run, played in as it is (it outlives the game).
    explicit GameScreen(bool window = true, sf::RenderWindow* handedOn = nullptr) {
        if (handedOn) {
            real = handedOn;
        } else if (window) {
            own = std::make_unique<sf::RenderWindow>();
            real = own.get();
        }
    }

    bool hasWindow() const { return real != nullptr; }
    // The window (only where there is one).
    operator sf::RenderWindow&() { return *real; }
    operator const sf::RenderWindow&() const { return *real; }
    sf::RenderWindow* get() { return real; }

    bool isOpen() const { return real ? real->isOpen() : !closed; }
    void close() {
        if (real) real->close();
        closed = true;
    }
    // The 640 x 480 picture without a window.
    sf::Vector2u getSize() const { return real ? real->getSize() : sf::Vector2u(640, 480); }
    void setFramerateLimit(unsigned int limit) {
        if (real) real->setFramerateLimit(limit);
    }
    void setVisible(bool visible) {
        if (real) real->setVisible(visible);
    }
    void setView(const sf::View& view) { real->setView(view); }
    void display() { real->display(); }

private:
    std::unique_ptr<sf::RenderWindow> own;
    sf::RenderWindow* real = nullptr;
    bool closed = false;
};
