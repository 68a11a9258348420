#pragma once

#include <SFML/Graphics.hpp>

#include "support/Canvas.h"

#include <set>

#include "base/GameInput.h"

// A keyboard whose held keys the test chooses; the event queue stays empty.
struct HeldKeys {
    std::set<sf::Keyboard::Key> held;

    GameInput input() {
        GameInput in;
        in.pollEvent = [](sf::Event&) { return false; };
        in.isKeyPressed = [this](sf::Keyboard::Key key) { return held.count(key) > 0; };
        return in;
    }
};

inline sf::Event keyPressEvent(sf::Keyboard::Key code) {
    sf::Event event{};
    event.type = sf::Event::KeyPressed;
    event.key.code = code;
    return event;
}

inline sf::Event otherEvent(sf::Event::EventType type) {
    sf::Event event{};
    event.type = type;
    event.key.code = sf::Keyboard::D;  // a key in the union must not matter
    return event;
}


// Whether any pixel of the image inside the rectangle has exactly this colour.
inline bool anyPixelOf(const sf::Image& image, const sf::IntRect& area, const sf::Color& colour) {
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x)
            if (image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)) == colour) return true;
    return false;
}
