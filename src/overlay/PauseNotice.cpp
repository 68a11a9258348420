#include "overlay/PauseNotice.h"

namespace {

// In the 640 x 480 picture: the play area runs from y 48 to 360 and the hero
// always stands at its middle (320, 204). The notice stands in the upper part
// of the play area, clear of the hero, as wide as its longest line needs.
constexpr float kCentreX = 320.f;
constexpr float kBoxTop = 56.f;
constexpr float kBoxWidth = 480.f;
constexpr float kBoxHeight = 84.f;

void centre(sf::Text& text, float y) {
    const sf::FloatRect bounds = text.getLocalBounds();
    text.setOrigin(bounds.left + bounds.width / 2.f, 0.f);
    text.setPosition(kCentreX, y);
}

}  // namespace

PauseNotice::PauseNotice(const sf::Font& font) : title("PAUSED", font, 32), howToGoOn("", font, 16) {
    box.setSize({kBoxWidth, kBoxHeight});
    box.setOrigin(kBoxWidth / 2.f, 0.f);
    box.setPosition(kCentreX, kBoxTop);
    box.setFillColor(sf::Color(0, 0, 0, 200));
    box.setOutlineColor(sf::Color::White);
    box.setOutlineThickness(2.f);
    title.setFillColor(sf::Color::Yellow);
    howToGoOn.setFillColor(sf::Color::White);
}

void PauseNotice::draw(sf::RenderTarget& target, bool focused) {
    howToGoOn.setString(focused ? "PRESS ANY KEY TO PLAY ON" : "COME BACK, THEN PRESS A KEY");
    // Centred where drawn: measuring text needs the font's glyphs as a
    // texture, which a game played without a display cannot make.
    centre(title, kBoxTop + 8.f);
    centre(howToGoOn, kBoxTop + 56.f);
    target.draw(box);
    target.draw(title);
    target.draw(howToGoOn);
}

sf::FloatRect PauseNotice::boxBounds() const { return box.getGlobalBounds(); }

std::vector<sf::FloatRect> PauseNotice::textBounds() const {
    return {title.getGlobalBounds(), howToGoOn.getGlobalBounds()};
}
