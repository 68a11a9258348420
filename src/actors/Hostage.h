#pragma once

#include "actors/Entity.h"

// The person to be rescued; waits at its spot until found, then follows the hero.
class Hostage : public Entity {
public:
    Hostage();

    int32_t state = HostageState::Moving;
    int32_t health = 20;
    int32_t boosted = 0;
    int32_t wantedFacing = 0;
    int32_t wantsJump = 0;
    int32_t fallCount = 0;
    int32_t stunCount = 0;
    int32_t jumpedForward = 0;
    // The two person pictures; the mission set-up points `texture` at one of them.
    const sf::Texture* boyTexture = nullptr;
    const sf::Texture* girlTexture = nullptr;

    void update();
};
