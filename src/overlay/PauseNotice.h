#pragma once

#include <SFML/Graphics.hpp>

// The "PAUSED" notice drawn over the play area while play stands still, with
// how to go on.
class PauseNotice {
public:
    explicit PauseNotice(const sf::Font& font);

    // Draws the notice in the 640 x 480 picture's coordinates. Away from the
    // window (`focused` false), it asks the player to come back first.
    void draw(sf::RenderTarget& target, bool focused);

private:
    sf::RectangleShape box;
    sf::Text title;
    sf::Text howToGoOn;
};
