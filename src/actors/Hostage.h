#pragma once

#include "actors/Entity.h"

class AssetStore;

// The person to be rescued; waits at its spot until found, then follows the hero.
class Hostage : public Entity {
public:
    explicit Hostage(AssetStore& assets);

    int32_t state = HostageState::Moving;
    int32_t health = 20;
    bool boosted = false;
    int32_t wantedFacing = 0;
    bool wantsJump = false;
    int32_t fallCount = 0;
    int32_t stunCount = 0;
    bool jumpedForward = false;
    // The two person pictures; the mission set-up points `texture` at one of them.
    const sf::Texture* boyTexture = nullptr;
    const sf::Texture* girlTexture = nullptr;

    void update();
};
