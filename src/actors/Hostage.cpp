#include "actors/Hostage.h"

#include <cmath>
#include <cstdlib>

#include "actors/Player.h"
#include "app/AssetFile.h"
#include "city/CityMap.h"
#include "city/MoverRoster.h"

namespace {

bool openFor(const CityMap& city, int x, int y, int level) {
    if (city.kindAt(x, y, level) == TileKind::Block) return false;
    const int who = city.occupantAt(x, y, level);
    return who == Occupant::Grenade || who == Occupant::Nobody;
}

}  // namespace

Hostage::Hostage() {
    loadSound("sounds/step.wav");
    if (isRegularAssetFile("images/girl.png")) girlTexture.loadFromFile("images/girl.png");
    if (isRegularAssetFile("images/man.png")) boyTexture.loadFromFile("images/man.png");
}

void Hostage::update() {
    switch (state) {
        case HostageState::Moving: {
            stepSound.play();
            const sf::Vector2i ahead = cellAhead();
            if (openFor(*city, ahead.x, ahead.y, level)) {
                x = ahead.x;
                y = ahead.y;
            }
            if (jumpedForward == 1) {
                // After a forward jump only the ground counts, not who stands below.
                jumpedForward = 0;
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
            const Player* hero = moverRoster.hero;
            if (hero == nullptr) break;
            const int dx = hero->x - x;
            const int dy = hero->y - y;
            const int distance = static_cast<int>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
            // Waits beside the hero, or for a hero who ran too far away to come back.
            if (distance < 2 || distance > 7) break;
            int wanted;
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
                    wantsJump = 1;
                    state = HostageState::Rising;
                } else {
                    state = HostageState::Moving;
                }
            }
            break;
        }
        case HostageState::Rising:
            level += 1;  // the cell above is not looked at
            if (boosted == 1) {
                state = HostageState::Falling;
            } else if (wantsJump == 1) {
                wantsJump = 0;
                jumpedForward = 1;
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
                if (fallCount > 3) {
                    stunCount = 0;
                    state = HostageState::Stunned;
                } else {
                    state = HostageState::Following;
                }
                fallCount = 0;
            }
            if (boosted == 1) boosted = 0;
            break;
        case HostageState::Stunned:
            stunCount += 1;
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
            boosted = 1;
            state = HostageState::Rising;
            break;
        default:  // Waiting and Eaten: nothing happens
            break;
    }
}
