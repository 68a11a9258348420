#pragma once

#include "actors/Entity.h"

class AssetStore;

class Grenade;

// The hero, steered with the keyboard.
class Player : public Entity {
public:
    explicit Player(AssetStore& assets);

    int32_t state = PlayerState::Moving;
    Grenade* grenade = nullptr;
    bool boosted = false;
    int32_t health = 20;
    int32_t ammo = 20;
    // The scanner is lit: the last step brought the hero nearer to the waiting hostage.
    bool scanLit = false;
    bool forwardHeld = false;
    bool jumpHeld = false;
    bool throwHeld = false;
    bool turnHeld = false;
    int32_t throwStrength = 0;
    int32_t turnRight = 0;
    int32_t fallCount = 0;
    int32_t stunCount = 0;
    bool jumping = false;
    bool gapStepTaken = false;
    // The two person pictures; the mission set-up points `texture` at one of them.
    const sf::Texture* boyTexture = nullptr;
    const sf::Texture* girlTexture = nullptr;

    void update();
};
