#pragma once

#include "actors/Entity.h"

class AssetStore;

// The hero's one grenade: flies along the ground, climbs, drops and bursts.
class Grenade : public Entity {
public:
    explicit Grenade(AssetStore& assets);

    int32_t range = 0;
    int32_t phase = GrenadePhase::Exploding;
    int32_t blastRadius = 2;
    int32_t climbCount = 0;
    int32_t blastFrame = 3;
    int32_t fuse = 1;

    void update();
};
