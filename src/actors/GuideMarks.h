#pragma once

#include <SFML/Graphics.hpp>

#include <array>
#include <vector>

// The guide's marks on the cells where the hero will stand next, lying on the
// ground or the block top of each cell. A walk mark is a flat diamond; a jump
// mark is the diamond with an arrow standing up from it. Their colour is no
// colour of the city's stone, nor of an outline.
class GuideMarks {
public:
    static constexpr int kMost = 6;
    static const sf::Color kColour;

    struct Mark {
        int x = 0, y = 0, level = 0;
        bool jump = false;
    };

    GuideMarks();

    // The marks to paint, nearest first (at most kMost are painted).
    std::vector<Mark> marks;

    // Places the sprite of mark i on its cell's top face (world position
    // `anchor`: the cell's projection, where a mover there is placed).
    const sf::Sprite* place(std::size_t i, sf::Vector2f anchor);

private:
    sf::Texture walkPicture;
    sf::Texture jumpPicture;
    std::array<sf::Sprite, kMost> sprites;
};
