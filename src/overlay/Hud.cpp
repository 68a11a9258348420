#include "overlay/Hud.h"

#include <string>

namespace {

const sf::Color white(255, 255, 255, 255);
const sf::Color black(0, 0, 0, 255);
const sf::Color red(255, 0, 0, 255);
const sf::Color blue(0, 0, 255, 255);
const sf::Color magenta(255, 0, 255, 255);
const sf::Color grey(179, 179, 179, 255);

// The views squeeze the HUD's height, so texts are stretched upright.
const sf::Vector2f labelScale(1, 6);
const sf::Vector2f numberScale(1, 5);

void setRect(sf::RectangleShape& rect, float w, float h, const sf::Color& fill, float x, float y) {
    rect.setSize({w, h});
    rect.setFillColor(fill);
    rect.setPosition(x, y);
}

void setText(sf::Text& text, const sf::Font& font, int size, const std::string& string, const sf::Color& fill,
             const sf::Vector2f& scale, float x, float y) {
    text.setFont(font);
    text.setCharacterSize(static_cast<unsigned>(size));
    text.setString(string);
    text.setFillColor(fill);
    text.setScale(scale);
    text.setPosition(x, y);
}

} // namespace

Hud::Hud(const sf::Font& gameFont)
    : font(&gameFont), characterSize(15), ammo(20), heroHealth(20), hostageHealth(20), timeLeft(999), score(0),
      rescued(0), heroNumberPosition(158, 140), boyLabelPosition(130, 275), hostageNumberPosition(268, 140),
      girlLabelPosition(240, 275) {
    const int cs = characterSize;
    const float csf = static_cast<float>(cs);

    setText(scoreLabel, gameFont, cs, "SCORE :", white, labelScale, 12, 60);
    setText(scoreNumber, gameFont, cs, std::to_string(score), white, labelScale, 117, 60);
    setText(rescuedLabel, gameFont, cs, "Rescued :", white, labelScale, 340, 60);
    setText(rescuedNumber, gameFont, cs, std::to_string(rescued), white, labelScale, 480, 60);

    setRect(upperStrip, 600, 80, magenta, 0, 0);
    setRect(lowerStrip, 600, 80, magenta, 0, 280);
    setRect(bar1, 58, 200, blue, 16, 80);
    setRect(bar2, 58, 200, blue, 130, 80);
    setRect(bar3, 58, 200, blue, 240, 80);
    setRect(bar4, 58, 200, blue, 355, 80);
    setRect(scanBar, 58, 200, red, 460, 80);
    setText(scanLabel, gameFont, cs, "SCAN", white, labelScale, 460, 275);

    // Each number ends two character widths (three for the time) before the
    // right edge of its grey box.
    setRect(box1, 58, 70, grey, 16, 145);
    setText(ammoNumber, gameFont, cs, std::to_string(ammo), black, numberScale, 74 - 2 * csf, 140);
    setText(ammoLabel, gameFont, cs, "AMMO", white, labelScale, 16, 275);
    setRect(box2, 58, 70, grey, 130, 145);
    setText(heroNumber, gameFont, cs, std::to_string(heroHealth), black, numberScale, 188 - 2 * csf, 140);
    setText(boyLabel, gameFont, cs, "BOY", white, labelScale, boyLabelPosition.x, boyLabelPosition.y);
    setRect(box3, 58, 70, grey, 240, 145);
    setText(hostageNumber, gameFont, cs, std::to_string(hostageHealth), black, numberScale, 298 - 2 * csf, 140);
    setText(girlLabel, gameFont, cs, "GIRL", white, labelScale, girlLabelPosition.x, girlLabelPosition.y);
    setRect(box4, 58, 70, grey, 355, 145);
    setText(timeNumber, gameFont, cs, std::to_string(timeLeft), black, numberScale, 413 - 3 * csf, 140);
    setText(timeLabel, gameFont, cs, "TIME", white, labelScale, 355, 275);
}

void Hud::drawStatus(sf::RenderTarget& target) {
    scoreNumber.setString(std::to_string(score));
    rescuedNumber.setString(std::to_string(rescued));
    target.draw(scoreLabel);
    target.draw(rescuedLabel);
    target.draw(scoreNumber);
    target.draw(rescuedNumber);
}

void Hud::drawPanel(sf::RenderTarget& target) {
    for (const sf::RectangleShape* shape : {&upperStrip, &lowerStrip, &bar1, &bar2, &bar3, &bar4, &scanBar})
        target.draw(*shape);
    target.draw(scanLabel);

    target.draw(box1);
    ammoNumber.setString(std::to_string(ammo));
    target.draw(ammoNumber);
    target.draw(ammoLabel);

    target.draw(box2);
    heroNumber.setString(std::to_string(heroHealth));
    target.draw(heroNumber);
    target.draw(boyLabel);

    target.draw(box3);
    hostageNumber.setString(std::to_string(hostageHealth));
    target.draw(hostageNumber);
    target.draw(girlLabel);

    target.draw(box4);
    timeNumber.setString(std::to_string(timeLeft));
    target.draw(timeNumber);
    target.draw(timeLabel);
}

void Hud::setHeroSex(bool heroIsGirl) {
    // Box 2 always holds the hero's health, box 3 the hostage's; the labels
    // under them follow who is who.
    if (heroIsGirl) {
        girlLabel.setPosition(boyLabelPosition);
        boyLabel.setPosition(girlLabelPosition);
    } else {
        boyLabel.setPosition(boyLabelPosition);
        girlLabel.setPosition(girlLabelPosition);
        heroNumber.setPosition(heroNumberPosition);
        hostageNumber.setPosition(hostageNumberPosition);
    }
}

void Hud::setScanColour(const sf::Color& colour) { scanBar.setFillColor(colour); }
