#include "actors/Entity.h"

#include "app/AssetFile.h"

namespace {

constexpr int kGridSize = 148;
constexpr float kStepVolume = 20.f;

int wrap(int c) { return (kGridSize + c % kGridSize) % kGridSize; }

}  // namespace

Entity::Entity() = default;

Entity::Entity(const Entity& other)
    : x(other.x),
      y(other.y),
      level(other.level),
      sprite(other.sprite),
      texture(other.texture),
      facing(other.facing),
      city(other.city),
      stepBuffer(other.stepBuffer) {
    // The copied sprite and sound would still point into the original.
    sprite.setTexture(texture);
    if (other.stepSound.getBuffer() != nullptr) {
        stepSound.setBuffer(stepBuffer);
        stepSound.setVolume(kStepVolume);
    }
}

Entity& Entity::operator=(const Entity& other) {
    if (this == &other) return *this;
    x = other.x;
    y = other.y;
    level = other.level;
    texture = other.texture;
    sprite = other.sprite;
    sprite.setTexture(texture);
    facing = other.facing;
    city = other.city;
    stepSound.stop();
    stepSound.resetBuffer();
    stepBuffer = other.stepBuffer;
    if (other.stepSound.getBuffer() != nullptr) {
        stepSound.setBuffer(stepBuffer);
        stepSound.setVolume(kStepVolume);
    }
    return *this;
}

void Entity::loadSound(const std::string& path) {
    // A sound that does not load stays unbound and plays nothing.
    if (isRegularAssetFile(path) && stepBuffer.loadFromFile(path)) {
        stepSound.setBuffer(stepBuffer);
        stepSound.setVolume(kStepVolume);
    }
}

void Entity::prepareSprite() {
    sprite.setOrigin(0.f, 256.f);
    sprite.setTexture(texture);
    sprite.setTextureRect(sf::IntRect(0, 0, 512, 512));
}

sf::Vector2i Entity::cellAhead() const {
    switch (facing) {
        case 0: return {x, wrap(y - 1)};
        case 1: return {wrap(x - 1), y};
        case 2: return {x, wrap(y + 1)};
        default: return {wrap(x + 1), y};
    }
}
