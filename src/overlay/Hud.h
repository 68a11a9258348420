#pragma once

#include <SFML/Graphics.hpp>

// The heads-up display around the city: the status line on top and the panel
// of bars below. It only shows the numbers that the game flow writes.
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
    sf::RectangleShape upperStrip, lowerStrip, bar1, bar2, bar3, bar4, scanBar;
    sf::Text scanLabel;
    sf::RectangleShape box1;
    sf::Text ammoNumber, ammoLabel;
    sf::RectangleShape box2;
    sf::Text heroNumber, boyLabel;
    sf::Vector2f heroNumberPosition, boyLabelPosition;
    sf::RectangleShape box3;
    sf::Text hostageNumber, girlLabel;
    sf::Vector2f hostageNumberPosition, girlLabelPosition;
    sf::RectangleShape box4;
    sf::Text timeNumber, timeLabel;

    void drawStatus(sf::RenderTarget& target);
    void drawPanel(sf::RenderTarget& target);
    void setHeroSex(bool heroIsGirl);
    void setScanColour(const sf::Color& colour);
};
