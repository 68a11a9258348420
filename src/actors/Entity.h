#pragma once

#include <SFML/Audio.hpp>
#include <SFML/Graphics.hpp>

#include <cstdint>
#include <string>

#include "actors/States.h"

class CityMap;

// The common part of every mover: its cell, facing, picture and sound.
class Entity {
public:
    Entity();
    Entity(const Entity& other);
    Entity& operator=(const Entity& other);

    int32_t x = 0;
    int32_t y = 0;
    int32_t level = 0;
    sf::Sprite sprite;
    sf::Texture texture;
    int32_t facing = 0;
    CityMap* city = nullptr;
    sf::SoundBuffer stepBuffer;
    sf::Sound stepSound;

    // Origin (0, 256), showing `texture` through the rectangle (0, 0, 512, 512).
    void prepareSprite();
    // The cell one step ahead on the same level, wrapping round the 148 x 148 grid.
    sf::Vector2i cellAhead() const;

protected:
    // Loads the sound into stepBuffer; binds stepSound (volume 20) only on success.
    void loadSound(const std::string& path);
};
