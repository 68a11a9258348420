#pragma once

#include <SFML/Graphics.hpp>

// What shows while a game closed before its time-up is restored: a bar that
// fills as the game's recording is played back unseen.
class RestoreProgress {
public:
    explicit RestoreProgress(const sf::Font& font);

    // Draws the notice and the bar, `done` (0 to 1) of it filled, in the 640 x 480 picture's coordinates.
    void draw(sf::RenderTarget& target, float done);

private:
    sf::Text title;
    sf::RectangleShape frame;
    sf::RectangleShape filled;
};
