/*
 * Sets up an existing SFML rectangle or text in one call, replacing what it held.
 */
#include "base/ShapeSetup.h"

void setRect(sf::RectangleShape& rect, float w, float h, const sf::Color& fill, float x, float y) {
    rect.setSize({w, h});
    rect.setFillColor(fill);
    rect.setPosition(x, y);
}

void setText(sf::Text& text, const sf::Font& font, const std::string& string, int size, const sf::Color& fill, float x,
             float y, const sf::Vector2f& scale) {
    // SFML's text keeps only a pointer to the font, so the font must outlive it.
    text.setFont(font);
    text.setString(string);
    text.setCharacterSize(static_cast<unsigned>(size));
    text.setFillColor(fill);
    text.setScale(scale);
    text.setPosition(x, y);
}
