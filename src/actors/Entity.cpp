/*
 * Gives movers their shared picture, sound and one-cell step. The sound path is kept when loading,
 * so the sound can be dropped and later loaded again. Steps wrap round the grid, and sounds are
 * placed by where cells show in the city's current view.
 */
#include "actors/Entity.h"

#include "actors/MoverRoster.h"
#include "actors/Player.h"
#include "base/AssetStore.h"
#include "base/WrapAround.h"
#include "city/CityMap.h"

namespace {

constexpr int kGridSize = 148;
constexpr float kSoundVolume = 20.f;

}  // namespace

void Entity::loadSound(AssetStore& assets, const std::string& path) {
    // A sound that does not load stays unbound and plays nothing.
    soundPath = path;
    soundBuffer = assets.sound(path);
    if (soundBuffer != nullptr) {
        sound.setBuffer(*soundBuffer);
        sound.setVolume(kSoundVolume);
    }
}

void Entity::dropSound() {
    // The player lets go of the buffer before the pointer to it is forgotten.
    sound.release();
    soundBuffer = nullptr;
}

void Entity::prepareSprite() {
    sprite.setOrigin(0.f, 256.f);
    if (texture != nullptr) sprite.setTexture(*texture);
    sprite.setTextureRect(sf::IntRect(0, 0, 512, 512));
}

sf::Vector2i Entity::cellAhead() const {
    switch (facing) {
        // At x = 0, facing 1 leads to x = 147.
        case 0: return {x, wrapAround(y - 1, kGridSize)};
        case 1: return {wrapAround(x - 1, kGridSize), y};
        case 2: return {x, wrapAround(y + 1, kGridSize)};
        default: return {wrapAround(x + 1, kGridSize), y};
    }
}

void Entity::playSound() {
    const Entity* hero = roster != nullptr ? roster->hero : nullptr;
    // Without a hero or a city there is no place to hear from, so the sound plays unplaced.
    if (hero == nullptr || city == nullptr) {
        sound.play();
        return;
    }
    const sf::Vector3f ears = SoundPlace::of(city->isoPosition(hero->x, hero->y, hero->level));
    if (hero == this)
        sound.playAt(ears);
    else
        sound.playFrom(SoundPlace::of(city->isoPosition(x, y, level)), ears);
}
