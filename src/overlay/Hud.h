#pragma once

#include <SFML/Graphics.hpp>

// The heads-up display around the city: the status line on top and the panel
// of bars below. It computes nothing: it shows the numbers and the scanner's
// light that the game flow writes.
class Hud {
public:
    explicit Hud(const sf::Font& font);

    const sf::Font* font;
    int characterSize;
    int ammo;
    int heroHealth;
    int hostageHealth;
    int timeLeft;
    int score;
    int rescued;

    // Status line.
    sf::Text scoreLabel, scoreNumber, rescuedLabel, rescuedNumber;
    // Panel.
    sf::RectangleShape upperStrip, lowerStrip, ammoColumn, heroColumn, hostageColumn, timeColumn, scanBar;
    sf::Text scanLabel;
    sf::RectangleShape ammoBox;
    sf::Text ammoNumber, ammoLabel;
    sf::RectangleShape heroBox;
    sf::Text heroNumber, boyLabel;
    sf::Vector2f heroNumberPosition, boyLabelPosition;
    sf::RectangleShape hostageBox;
    sf::Text hostageNumber, girlLabel;
    sf::Vector2f hostageNumberPosition, girlLabelPosition;
    sf::RectangleShape timeBox;
    sf::Text timeNumber, timeLabel;

    void drawStatus(sf::RenderTarget& target);
    void drawPanel(sf::RenderTarget& target);
    void setHeroSex(bool heroIsGirl);
    void setScanColour(const sf::Color& colour);
    // The scanner green (lit) or red.
    void setScanLit(bool lit);
};
