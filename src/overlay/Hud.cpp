/*
 * Lays out the status display once and draws it in two parts: the score line by drawStatus(), and
 * the strips, columns and numbers by drawPanel(). Both turn the current counters into text as they
 * draw, so a changed counter shows at the next draw without another call. The coordinates are
 * fixed and meant for views that squeeze the height, which the text scales make up for. The two
 * setters only move labels or recolour the scan bar, and their effect also waits for the next
 * draw.
 */
#include "overlay/Hud.h"

#include "base/ShapeSetup.h"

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


} // namespace

// The counters get their opening values here, before the body turns them into the first strings.
// The stored positions are kept for setHeroSex(), which needs them after the labels have moved.
Hud::Hud(const sf::Font& gameFont)
    : font(&gameFont), characterSize(15), ammo(20), heroHealth(20), hostageHealth(20), timeLeft(999), score(0),
      rescued(0), heroNumberPosition(158, 140), boyLabelPosition(130, 275), hostageNumberPosition(268, 140),
      girlLabelPosition(240, 275) {
    const int cs = characterSize;
    const float csf = static_cast<float>(cs);

    setText(scoreLabel, gameFont, "SCORE :", cs, white, 12, 60, labelScale);
    setText(scoreNumber, gameFont, std::to_string(score), cs, white, 117, 60, labelScale);
    setText(rescuedLabel, gameFont, "Rescued :", cs, white, 340, 60, labelScale);
    setText(rescuedNumber, gameFont, std::to_string(rescued), cs, white, 480, 60, labelScale);

    // The strips cover y 0 to 80 and 280 to 360, and the columns, 200 high from y 80, fill the gap
    // between them exactly.
    setRect(upperStrip, 600, 80, magenta, 0, 0);
    setRect(lowerStrip, 600, 80, magenta, 0, 280);
    setRect(ammoColumn, 58, 200, blue, 16, 80);
    setRect(heroColumn, 58, 200, blue, 130, 80);
    setRect(hostageColumn, 58, 200, blue, 240, 80);
    setRect(timeColumn, 58, 200, blue, 355, 80);
    setRect(scanBar, 58, 200, red, 460, 80);
    setText(scanLabel, gameFont, "SCAN", cs, white, 460, 275, labelScale);

    // Each number ends two character widths (three for the time) before the
    // right edge of its grey box.
    setRect(ammoBox, 58, 70, grey, 16, 145);
    // The box ends at 16 + 58 = 74, so with size 15 the number starts at 74 - 30 = 44. That start
    // is fixed: a number with more digits grows to the right.
    setText(ammoNumber, gameFont, std::to_string(ammo), cs, black, 74 - 2 * csf, 140, numberScale);
    setText(ammoLabel, gameFont, "AMMO", cs, white, 16, 275, labelScale);
    setRect(heroBox, 58, 70, grey, 130, 145);
    setText(heroNumber, gameFont, std::to_string(heroHealth), cs, black, 188 - 2 * csf, 140, numberScale);
    setText(boyLabel, gameFont, "BOY", cs, white, boyLabelPosition.x, boyLabelPosition.y, labelScale);
    setRect(hostageBox, 58, 70, grey, 240, 145);
    setText(hostageNumber, gameFont, std::to_string(hostageHealth), cs, black, 298 - 2 * csf, 140, numberScale);
    setText(girlLabel, gameFont, "GIRL", cs, white, girlLabelPosition.x, girlLabelPosition.y, labelScale);
    setRect(timeBox, 58, 70, grey, 355, 145);
    // Room for three digits, as in the opening 999: 355 + 58 = 413, less 45, starts the number at
    // 368.
    setText(timeNumber, gameFont, std::to_string(timeLeft), cs, black, 413 - 3 * csf, 140, numberScale);
    setText(timeLabel, gameFont, "TIME", cs, white, 355, 275, labelScale);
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
    // Drawn first because the grey boxes and the numbers lie on top of the columns.
    for (const sf::RectangleShape* shape : {&upperStrip, &lowerStrip, &ammoColumn, &heroColumn, &hostageColumn, &timeColumn, &scanBar})
        target.draw(*shape);
    target.draw(scanLabel);

    target.draw(ammoBox);
    // The string is refreshed just before drawing, so the number cannot lag behind its counter.
    ammoNumber.setString(std::to_string(ammo));
    target.draw(ammoNumber);
    target.draw(ammoLabel);

    target.draw(heroBox);
    heroNumber.setString(std::to_string(heroHealth));
    target.draw(heroNumber);
    target.draw(boyLabel);

    target.draw(hostageBox);
    hostageNumber.setString(std::to_string(hostageHealth));
    target.draw(hostageNumber);
    target.draw(girlLabel);

    target.draw(timeBox);
    timeNumber.setString(std::to_string(timeLeft));
    target.draw(timeNumber);
    target.draw(timeLabel);
}

void Hud::setHeroSex(bool heroIsGirl) {
    // Box 2 always holds the hero's health, box 3 the hostage's; the labels
    // under them follow who is who.
    if (heroIsGirl) {
        // The labels trade places while the numbers stay. Fixed positions are set rather than
        // swapped, so calling this again with the same value changes nothing.
        girlLabel.setPosition(boyLabelPosition);
        boyLabel.setPosition(girlLabelPosition);
    } else {
        boyLabel.setPosition(boyLabelPosition);
        girlLabel.setPosition(girlLabelPosition);
        // The same places the constructor worked out: 188 - 30 = 158 and 298 - 30 = 268.
        heroNumber.setPosition(heroNumberPosition);
        hostageNumber.setPosition(hostageNumberPosition);
    }
}

void Hud::setScanColour(const sf::Color& colour) { scanBar.setFillColor(colour); }

// Green when lit, red when not; the red equals the colour the bar is built with, so a new display
// starts unlit.
void Hud::setScanLit(bool lit) { setScanColour(lit ? sf::Color(0, 255, 0, 255) : sf::Color(255, 0, 0, 255)); }
