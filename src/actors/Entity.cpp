#include "actors/Entity.h"

#include "app/AssetStore.h"

namespace {

constexpr int kGridSize = 148;
constexpr float kStepVolume = 20.f;

int wrap(int c) { return (kGridSize + c % kGridSize) % kGridSize; }

}  // namespace

void Entity::loadSound(const std::string& path) {
    // A sound that does not load stays unbound and plays nothing.
    stepBuffer = assetStore().sound(path);
    if (stepBuffer != nullptr) {
        stepSound.setBuffer(*stepBuffer);
        stepSound.setVolume(kStepVolume);
    }
}

void Entity::prepareSprite() {
    sprite.setOrigin(0.f, 256.f);
    if (texture != nullptr) sprite.setTexture(*texture);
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
