#pragma once

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>

#include <string>

// Sizes, fills and places a rectangle of the screens and the HUD.
void setRect(sf::RectangleShape& rect, float w, float h, const sf::Color& fill, float x, float y);
// Sets a text's font, string, size, fill, place and scale.
void setText(sf::Text& text, const sf::Font& font, const std::string& string, int size, const sf::Color& fill, float x,
             float y, const sf::Vector2f& scale = sf::Vector2f(1.f, 1.f));
