#pragma once

#include <SFML/Audio.hpp>
#include <SFML/Graphics.hpp>

#include <cstdint>
#include <string>

#include "actors/MoverSound.h"
#include "actors/States.h"

class AssetStore;
class CityMap;
class MoverRoster;

// The common part of every mover: its cell, facing, picture and sound.
class Entity {
public:
    int32_t x = 0;
    int32_t y = 0;
    int32_t level = 0;
    sf::Sprite sprite;
    // The picture the sprite shows, shared with every mover that shows it.
    const sf::Texture* texture = nullptr;
    int32_t facing = 0;
    // The city the mover walks and who else is in it; set by the mission set-up.
    CityMap* city = nullptr;
    MoverRoster* roster = nullptr;
    // The mover's sound (a step, or the grenade's blast), shared like the
    // picture; nullptr when it cannot be loaded or there is no sound device.
    const sf::SoundBuffer* soundBuffer = nullptr;
    MoverSound sound;
    std::string soundPath;  // where the sound is loaded from

    // Origin (0, 256), showing `texture` through the rectangle (0, 0, 512, 512).
    // A copy of a mover shows and sounds the same shared picture and sound.
    void prepareSprite();
    // The cell one step ahead on the same level, wrapping round the 148 x 148 grid.
    sf::Vector2i cellAhead() const;
    // Plays the mover's sound from where its cell shows in the view, heard
    // from where the hero's cell shows; the hero's own, centred. Changes
    // nothing the rules read.
    void playSound();
    // The sound device went away: the sound is let go of. It is back: the
    // sound is taken from the store again.
    void dropSound();
    void retakeSound(AssetStore& assets) { loadSound(assets, soundPath); }

protected:
    // Loads the sound into soundBuffer; binds `sound` (volume 20) only on success.
    void loadSound(AssetStore& assets, const std::string& path);
};
