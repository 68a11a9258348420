#pragma once

#include <SFML/Graphics.hpp>

#include <array>

// The short messages drawn over the city when something happens.
class EventMessages {
public:
    EventMessages(const sf::Font& font, float scale);

    struct Panel {
        sf::RectangleShape box;
        sf::Text text;
    };

    const sf::Font* font;
    int characterSize;
    std::array<Panel, 11> panels;

    // Places message n (0..8) in the target's current view and draws it;
    // any other number draws nothing.
    void show(sf::RenderTarget& target, int n);
};
