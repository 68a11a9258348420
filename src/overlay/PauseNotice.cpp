#include "overlay/PauseNotice.h"

namespace {

// The middle of the play area in the 640 x 480 picture.
constexpr float kCentreX = 320.f;
constexpr float kCentreY = 204.f;

void centre(sf::Text& text, float y) {
    const sf::FloatRect bounds = text.getLocalBounds();
    text.setOrigin(bounds.left + bounds.width / 2.f, 0.f);
    text.setPosition(kCentreX, y);
}

}  // namespace

PauseNotice::PauseNotice(const sf::Font& font) : title("PAUSED", font, 32), howToGoOn("", font, 16) {
    box.setSize({400.f, 96.f});
    box.setOrigin(200.f, 48.f);
    box.setPosition(kCentreX, kCentreY);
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
    centre(title, kCentreY - 40.f);
    centre(howToGoOn, kCentreY + 12.f);
    target.draw(box);
    target.draw(title);
    target.draw(howToGoOn);
}
