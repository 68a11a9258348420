#pragma once

#include <SFML/Graphics/Image.hpp>

#include <map>
#include <string>
#include <vector>

// The 8 x 8 glyph table of the game font, read from the same file that the
// font is built from, for lettering drawn into pictures.
struct PixelFont {
    std::map<char, std::vector<std::string>> glyphs;
    bool load(const std::string& path);
    // Draws `text` with each cell `cell` pixels square, top left at (x, y).
    void draw(sf::Image& image, const std::string& text, int x, int y, int cell, sf::Color ink) const;
};

// The names of the intro's colour schemes, in the order the game shows them.
const std::vector<std::string>& introSchemes();
// The 640 x 480 title picture in the colour scheme of that index (0..6).
// The band y 385..400, x 160..480 is left plain for the hero question.
sf::Image introPicture(const PixelFont& font, int scheme);
// The 640 x 480 story picture: a light field for black text lines at x 80
// onwards, y 65 to about 360, framed by the city's stone.
sf::Image storyPicture();
