#pragma once

#include <SFML/Graphics.hpp>

#include <string>
#include <vector>

#include "base/KeyBindings.h"

// The help card, F1 from play, the story and the options: what a new player
// needs to know on one screen (the goal, how to climb, the guide and the
// wrapping ground, the scanner, what a death does, the scoring) and the keys
// as they are bound now, named as the player reads them, with the pad's buttons.
class HelpCard {
public:
    explicit HelpCard(const sf::Font& font);

    // Draws the whole card, the key lines written from `bindings` first.
    void draw(sf::RenderTarget& target, KeyBindings bindings);
    // Every line of the card as last drawn, top to bottom, one per line.
    std::string text() const;

protected:
    // The card's parts; tests look at them through TestHelpCard.

    // Writes the lines that name the keys.
    void writeKeyLines(KeyBindings& bindings);

    const sf::Font* font;
    sf::RectangleShape background, outerFrame, innerFrame, titleBar, footBar;
    sf::Text title, footer;
    // Headings in the large type, what they head in the small.
    std::vector<sf::Text> headings, lines;
    // The first of `lines` that names keys (the grid, row by row), and the
    // line that says which keys stop the clock.
    std::size_t firstKeyLine = 0, clockLine = 0;
};
