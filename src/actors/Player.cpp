#include "actors/Player.h"

#include <cstdlib>

#include "actors/Grenade.h"
#include "actors/Hostage.h"
#include "app/AssetFile.h"
#include "city/CityMap.h"
#include "city/MoverRoster.h"
#include "overlay/Hud.h"

namespace {

const sf::Color kScanNearer(0, 255, 0, 255);
const sf::Color kScanIdle(255, 0, 0, 255);

// The hero may walk into the grenade's cell, never into another mover's.
bool openFor(const CityMap& city, int x, int y, int level) {
    if (city.kindAt(x, y, level) == TileKind::Block) return false;
    const int who = city.occupantAt(x, y, level);
    return who == Occupant::Grenade || who == Occupant::Nobody;
}

}  // namespace

Player::Player() {
    loadSound("sounds/step.wav");
    if (isRegularAssetFile("images/man.png")) boyTexture.loadFromFile("images/man.png");
    if (isRegularAssetFile("images/girl.png")) girlTexture.loadFromFile("images/girl.png");
}

void Player::update() {
    const int x0 = x;
    const int y0 = y;
    Hostage* hostage = moverRoster.hostage;

    switch (state) {
        case PlayerState::Moving: {
            stepSound.play();
            const sf::Vector2i ahead = cellAhead();
            if (openFor(*city, ahead.x, ahead.y, level)) {
                x = ahead.x;
                y = ahead.y;
            }
            // The scanner lights up when a step brings the hero nearer to the hostage.
            if (hostage != nullptr && hostage->state == HostageState::Waiting && hud != nullptr &&
                (std::abs(hostage->x - x) < std::abs(hostage->x - x0) ||
                 std::abs(hostage->y - y) < std::abs(hostage->y - y0)))
                hud->setScanColour(kScanNearer);
            if (jumping == 1) {
                // The step of a forward jump, taken one level up: land on whatever is below.
                jumping = 0;
                if (city->kindAt(x, y, level - 1) == TileKind::Empty) {
                    const int below = city->occupantAt(x, y, level - 1);
                    if (below == Occupant::Nobody) {
                        state = PlayerState::Falling;
                    } else {
                        state = PlayerState::Standing;
                        if (below == Occupant::Ant) city->hitAntsAt(x, y, level - 1);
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
            jumping = 0;
            if (hud != nullptr) hud->setScanColour(kScanIdle);
            if (city->kindAt(x, y, level - 1) == TileKind::Empty) {
                if (forwardHeld && gapStepTaken == 0) {
                    // One step out over empty ground is allowed, so a one-cell gap can be crossed.
                    gapStepTaken = 1;
                    state = PlayerState::Moving;
                    break;
                }
                if (city->occupantAt(x, y, level - 1) == Occupant::Nobody) {
                    state = PlayerState::Falling;
                    break;
                }
                // Otherwise the hero stands on the mover below.
            }
            gapStepTaken = 0;
            if (hostage != nullptr && hostage->state == HostageState::Waiting && hostage->level == level &&
                std::abs(hostage->x - x) <= 2 && std::abs(hostage->y - y) <= 2)
                hostage->state = HostageState::Following;
            if (forwardHeld && jumpHeld) {
                jumping = 1;
                state = PlayerState::Rising;
            } else if (forwardHeld && turnHeld) {
                state = PlayerState::Turning;
            } else if (jumpHeld) {
                jumping = 1;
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
            if (level + 1 < static_cast<int>(city->levels)) level += 1;
            if (boosted == 1) {
                state = PlayerState::Falling;
            } else if (forwardHeld) {
                jumping = 1;
                state = PlayerState::Moving;
            } else {
                fallCount = 0;
                const int left = city->occupantAt(x, y, level - 1);
                if (left == Occupant::Nobody) {
                    state = PlayerState::Falling;
                } else {
                    state = PlayerState::Standing;
                    if (left == Occupant::Ant) city->hitAntsAt(x, y, level - 1);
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
                landedOn = city->occupantAt(x, y, level - 1);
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
                if (landedOn == Occupant::Ant) city->hitAntsAt(x, y, level - 1);
            }
            if (boosted == 1) boosted = 0;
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
            if (hud != nullptr) hud->ammo = ammo;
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
            boosted = 1;
            state = PlayerState::Rising;
            break;
        default:
            break;
    }
}
