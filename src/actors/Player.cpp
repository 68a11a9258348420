#include "actors/Player.h"

#include <cstdlib>

#include "actors/Grenade.h"
#include "actors/Hostage.h"
#include "actors/MoverRoster.h"
#include "base/AssetStore.h"
#include "city/CityMap.h"

Player::Player(AssetStore& assets) {
    loadSound(assets, "sounds/step.wav");
    boyTexture = assets.picture("images/man.png");
    girlTexture = assets.picture("images/girl.png");
}

void Player::update() {
    const int x0 = x;
    const int y0 = y;
    Hostage* hostage = roster->hostage;

    switch (state) {
        case PlayerState::Moving: {
            playSound();
            const sf::Vector2i ahead = cellAhead();
            if (roster->openForPerson(*city, ahead.x, ahead.y, level)) {
                x = ahead.x;
                y = ahead.y;
            }
            // The scanner lights up when a step brings the hero nearer to the hostage.
            if (hostage != nullptr && hostage->state == HostageState::Waiting &&
                (std::abs(hostage->x - x) < std::abs(hostage->x - x0) ||
                 std::abs(hostage->y - y) < std::abs(hostage->y - y0)))
                scanLit = true;
            if (jumping) {
                // The step of a forward jump, taken one level up: land on whatever is below.
                jumping = false;
                if (city->kindAt(x, y, level - 1) == TileKind::Empty) {
                    const int below = roster->occupantAt(x, y, level - 1);
                    if (below == Occupant::Nobody) {
                        state = PlayerState::Falling;
                    } else {
                        state = PlayerState::Standing;
                        if (below == Occupant::Ant) roster->hitAntsAt(x, y, level - 1);
                    }
                } else {
                    state = PlayerState::Standing;
                }
            } else {
                // An ordinary walk never starts a fall itself; the next Standing frame does.
                state = PlayerState::Standing;
            }
            break;
        }
        case PlayerState::Standing: {
            jumping = false;
            scanLit = false;
            if (city->kindAt(x, y, level - 1) == TileKind::Empty) {
                if (forwardHeld && !gapStepTaken) {
                    // One step out over empty ground is allowed, so a one-cell gap can be crossed.
                    gapStepTaken = true;
                    state = PlayerState::Moving;
                    break;
                }
                if (roster->occupantAt(x, y, level - 1) == Occupant::Nobody) {
                    state = PlayerState::Falling;
                    break;
                }
                // Otherwise the hero stands on the mover below.
            }
            gapStepTaken = false;
            if (hostage != nullptr && hostage->state == HostageState::Waiting && hostage->level == level &&
                std::abs(hostage->x - x) <= 2 && std::abs(hostage->y - y) <= 2)
                hostage->state = HostageState::Following;
            if (forwardHeld && jumpHeld) {
                jumping = true;
                state = PlayerState::Rising;
            } else if (forwardHeld && turnHeld) {
                state = PlayerState::Turning;
            } else if (jumpHeld) {
                jumping = true;
                state = PlayerState::Rising;
            } else if (forwardHeld) {
                state = PlayerState::Moving;
            } else if (throwHeld) {
                // A held grenade key also keeps the hero from turning.
                if (ammo > 0 && grenade != nullptr && grenade->phase == GrenadePhase::Ready)
                    state = PlayerState::Throwing;
            } else if (turnHeld) {
                state = PlayerState::Turning;
            }
            break;
        }
        case PlayerState::Rising: {
            // The cell above is not looked at, but nothing rises out of the top of the city.
            const bool rose = level + 1 < static_cast<int>(city->levels);
            if (rose) level += 1;
            if (!boosted && forwardHeld) {
                jumping = true;
                state = PlayerState::Moving;
            } else if (!rose) {
                // Kept in the top level, the hero lands where it stands: the cell
                // below it is what it stood on, not a cell it has just left.
                boosted = false;
                fallCount = 0;
                state = PlayerState::Standing;
            } else if (boosted) {
                state = PlayerState::Falling;
            } else {
                fallCount = 0;
                const int left = roster->occupantAt(x, y, level - 1);
                if (left == Occupant::Nobody) {
                    state = PlayerState::Falling;
                } else {
                    state = PlayerState::Standing;
                    if (left == Occupant::Ant) roster->hitAntsAt(x, y, level - 1);
                }
            }
            break;
        }
        case PlayerState::Falling: {
            level -= 1;
            bool landed = true;
            int landedOn = Occupant::Nobody;
            if (city->kindAt(x, y, level - 1) == TileKind::Empty) {
                fallCount += 1;
                landedOn = roster->occupantAt(x, y, level - 1);
                landed = landedOn != Occupant::Nobody;
            }
            if (landed) {
                // Five levels or more onto the ground knock the hero out.
                if (fallCount > 3) {
                    stunCount = 0;
                    state = PlayerState::Stunned;
                } else {
                    state = PlayerState::Standing;
                }
                fallCount = 0;
                if (landedOn == Occupant::Ant) roster->hitAntsAt(x, y, level - 1);
            }
            if (boosted) boosted = false;
            break;
        }
        case PlayerState::Stunned:
            stunCount += 1;
            if (stunCount > 20) {
                stunCount = 0;
                state = PlayerState::Standing;
            }
            break;
        case PlayerState::Turning:
            facing = turnRight == 1 ? (facing + 3) % 4 : (facing + 1) % 4;
            state = PlayerState::Standing;
            break;
        case PlayerState::Throwing: {
            ammo -= 1;
            if (grenade != nullptr) {
                grenade->x = x;
                grenade->y = y;
                grenade->level = level;
                grenade->facing = facing;
                grenade->range = 2 + 2 * throwStrength;
                grenade->phase = GrenadePhase::Flying;
            }
            state = PlayerState::Standing;
            break;
        }
        case PlayerState::Eaten:
            break;
        case PlayerState::Bitten:
            // Thrown up one level; while boosted the rise cannot become a forward step.
            boosted = true;
            state = PlayerState::Rising;
            break;
        default:
            break;
    }
}
