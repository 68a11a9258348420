/*
 * Runs the hostage as a state machine, one state per update() call. Following is the hub: it
 * checks the floor, measures the way to the hero and picks Turning, Rising or Moving, which lead
 * back to it, directly or through a fall. A climb is spread over several updates, with wantsJump
 * and jumpedForward carrying the plan from one to the next. The city and roster pointers are used
 * unchecked, so both must be set before the first update.
 */
#include "actors/Hostage.h"

#include <cstdlib>

#include "actors/CellMath.h"
#include "actors/MoverRoster.h"
#include "actors/Player.h"
#include "base/AssetStore.h"
#include "city/CityMap.h"

Hostage::Hostage(AssetStore& assets) {
    loadSound(assets, "sounds/step.wav");
    girlTexture = assets.picture("images/girl.png");
    boyTexture = assets.picture("images/man.png");
}

void Hostage::update() {
    switch (state) {
        case HostageState::Moving: {
            playSound();
            const sf::Vector2i ahead = cellAhead();
            // A closed cell leaves the hostage where it is; Following then looks again at a later
            // update.
            if (roster->openForPerson(*city, ahead.x, ahead.y, level)) {
                x = ahead.x;
                y = ahead.y;
            }
            if (jumpedForward) {
                // After a forward jump only the ground counts, not who stands below.
                jumpedForward = false;
                // From level 1 with a block ahead at level 1, it has risen to 2 and stepped over;
                // the cell below is now that block, so it follows on.
                state = city->kindAt(x, y, level - 1) != TileKind::Empty ? HostageState::Following
                                                                          : HostageState::Falling;
            } else {
                state = HostageState::Following;
            }
            break;
        }
        case HostageState::Following: {
            if (city->kindAt(x, y, level - 1) == TileKind::Empty) {
                state = HostageState::Falling;
                break;
            }
            const Player* hero = roster->hero;
            if (hero == nullptr) break;
            const int dx = hero->x - x;
            const int dy = hero->y - y;
            const int distance = truncatedDistance(dx, dy);
            // Waits beside the hero, or for a hero who ran too far away to come back.
            if (distance < 2 || distance > 7) break;
            int wanted;
            // A tie goes to x: dx 3 and dy -3 give facing 3.
            if (std::abs(dx) < std::abs(dy))
                wanted = hero->y > y ? 2 : 0;
            else
                wanted = hero->x > x ? 3 : 1;
            if (facing != wanted) {
                wantedFacing = wanted;
                state = HostageState::Turning;
            } else {
                const sf::Vector2i ahead = cellAhead();
                if (city->kindAt(ahead.x, ahead.y, level) == TileKind::Block) {
                    wantsJump = true;
                    state = HostageState::Rising;
                } else {
                    state = HostageState::Moving;
                }
            }
            break;
        }
        case HostageState::Rising:
            level += 1;  // the cell above is not looked at
            // Tested before wantsJump, so a bite throws it straight up and never forward.
            if (boosted) {
                state = HostageState::Falling;
            } else if (wantsJump) {
                wantsJump = false;
                jumpedForward = true;
                state = HostageState::Moving;
            } else {
                fallCount = 0;
                state = HostageState::Falling;
            }
            break;
        case HostageState::Falling:
            level -= 1;  // movers below are not looked at
            if (city->kindAt(x, y, level - 1) == TileKind::Empty) {
                fallCount += 1;
            } else {
                // The landing step is not counted: a drop of 4 levels gives 3 and is harmless, one
                // of 5 gives 4 and stuns.
                if (fallCount > 3) {
                    stunCount = 0;
                    state = HostageState::Stunned;
                } else {
                    state = HostageState::Following;
                }
                fallCount = 0;
            }
            if (boosted) boosted = false;
            break;
        case HostageState::Stunned:
            stunCount += 1;
            // The 21st update in this state ends the stun.
            if (stunCount > 20) {
                stunCount = 0;
                state = HostageState::Following;
            }
            break;
        case HostageState::Turning:
            facing = wantedFacing;
            state = HostageState::Following;
            break;
        case HostageState::Bitten:
            boosted = true;
            state = HostageState::Rising;
            break;
        default:  // Waiting and Eaten: nothing happens
            break;
    }
}
