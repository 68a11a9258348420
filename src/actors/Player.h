#pragma once

#include "actors/Entity.h"

class Hud;
class Grenade;

// The hero, steered with the keyboard.
class Player : public Entity {
public:
    Player();

    int32_t state = PlayerState::Moving;
    Hud* hud = nullptr;
    Grenade* grenade = nullptr;
    int32_t boosted = 0;
    int32_t health = 20;
    int32_t ammo = 20;
    bool forwardHeld = false;
    bool jumpHeld = false;
    bool throwHeld = false;
    bool turnHeld = false;
    int32_t throwStrength = 0;
    int32_t turnRight = 0;
    int32_t fallCount = 0;
    int32_t stunCount = 0;
    int32_t jumping = 0;
    int32_t gapStepTaken = 0;
    // The two person pictures; the mission set-up points `texture` at one of them.
    const sf::Texture* boyTexture = nullptr;
    const sf::Texture* girlTexture = nullptr;

    void update();
};
