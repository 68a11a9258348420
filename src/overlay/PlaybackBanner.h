#pragma once

#include <SFML/Graphics.hpp>

// The band along the bottom of the picture while a kept game is played back:
// that it is a playback (or paused, or fast), and the viewer's keys.
class PlaybackBanner {
public:
    explicit PlaybackBanner(const sf::Font& font);

    // Draws the band in the 640 x 480 picture's coordinates.
    void draw(sf::RenderTarget& target, bool paused, bool fast);
    // Where the band lies, in the 640 x 480 picture's coordinates.
    sf::FloatRect bounds() const { return band.getGlobalBounds(); }

private:
    sf::RectangleShape band;
    sf::Text mode;
    sf::Text keys;
};
