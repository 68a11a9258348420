#pragma once

#include <SFML/Graphics.hpp>

#include <vector>

// The "PAUSED" notice drawn over the upper part of the play area while play
// stands still, with how to go on; the hero in the middle stays in sight.
class PauseNotice {
public:
    explicit PauseNotice(const sf::Font& font);

    // Draws the notice in the 640 x 480 picture's coordinates. Away from the
    // window (`focused` false), it asks the player to come back first.
    void draw(sf::RenderTarget& target, bool focused);
    // Where the box (with its outline) and the lines of the last draw lie, in
    // the 640 x 480 picture's coordinates.
    sf::FloatRect boxBounds() const;
    std::vector<sf::FloatRect> textBounds() const;

private:
    sf::RectangleShape box;
    sf::Text title;
    sf::Text howToGoOn;
};
