/*
 * Moves a grenade through its flight as a state machine, one phase step per update. Flying,
 * climbing and falling each use up range, and when it runs out the grenade explodes where it is. A
 * short fuse then delays the burst, which marks its victims through the roster and leaves the
 * grenade ready, where the fuse is set again.
 */
#include "actors/Grenade.h"

#include <vector>

#include "actors/Ant.h"
#include "actors/CellMath.h"
#include "actors/Hostage.h"
#include "actors/MoverRoster.h"
#include "actors/Player.h"
#include "base/AssetStore.h"
#include "city/CityMap.h"

Grenade::Grenade(AssetStore& assets) {
    loadSound(assets, "sounds/Explosion.wav");
    texture = assets.picture("images/grenade.png");
}

void Grenade::update() {
    switch (phase) {
        case GrenadePhase::Flying: {
            range -= 1;
            // Range is spent before moving: with 3 left, the grenade acts on two updates and turns
            // to exploding on the third.
            if (range < 1) {
                phase = GrenadePhase::Exploding;
                break;
            }
            const sf::Vector2i ahead = cellAhead();
            // Something underneath carries the grenade along; over an empty cell it finishes a
            // climb or falls.
            if (city->kindAt(x, y, level - 1) != TileKind::Empty) {
                if (city->kindAt(ahead.x, ahead.y, level) == TileKind::Block) {
                    // Climbs an obstacle only with room above; under a ledge it waits.
                    const bool roomAbove =
                        level + 1 >= static_cast<int>(city->levels) || city->kindAt(x, y, level + 1) != TileKind::Block;
                    // Without room the phase stays Flying, so range still runs down and the
                    // grenade explodes under the ledge.
                    if (roomAbove) {
                        climbCount = 0;
                        phase = GrenadePhase::Climbing;
                    }
                } else {
                    // The occupant is looked up before the step; the grenade enters the cell
                    // anyway, so the burst is centred on whoever stood there.
                    const int who = roster->occupantAt(ahead.x, ahead.y, level);
                    x = ahead.x;
                    y = ahead.y;
                    if (who != Occupant::Nobody) phase = GrenadePhase::Exploding;
                }
            } else if (climbCount > 0) {
                // Just over the top of a climb: one step onto the obstacle.
                climbCount = 0;
                const int who = roster->occupantAt(ahead.x, ahead.y, level);
                x = ahead.x;
                y = ahead.y;
                if (who != Occupant::Nobody) phase = GrenadePhase::Exploding;
            } else {
                phase = GrenadePhase::Falling;
            }
            break;
        }
        case GrenadePhase::Climbing: {
            range -= 1;
            climbCount += 1;
            if (range < 1) {
                phase = GrenadePhase::Exploding;
                break;
            }
            level += 1;
            const sf::Vector2i ahead = cellAhead();
            // Climbing goes on while a block is still ahead at the new level. The climb count
            // stays above zero, which tells the next flying step to move onto the obstacle instead
            // of falling.
            if (city->kindAt(ahead.x, ahead.y, level) != TileKind::Block) phase = GrenadePhase::Flying;
            break;
        }
        case GrenadePhase::Falling:
            range -= 1;
            if (range < 1) {
                phase = GrenadePhase::Exploding;
                break;
            }
            level -= 1;  // movers in the way are not looked at
            phase = city->kindAt(x, y, level - 1) == TileKind::Empty ? GrenadePhase::Falling : GrenadePhase::Flying;
            break;
        case GrenadePhase::Exploding: {
            // A fuse of 1 holds the burst back by one update.
            if (fuse > 0) {
                fuse -= 1;
                break;
            }
            playSound();
            Player* hero = roster->hero;
            Hostage* hostage = roster->hostage;
            // Hero and hostage are hit only in the grenade's own cell, and die whatever health
            // they have left.
            if (standsIn(hero, x, y, level)) hero->state = PlayerState::Eaten;
            if (standsIn(hostage, x, y, level)) hostage->state = HostageState::Eaten;
            if (roster->ants != nullptr) {
                for (Ant& ant : *roster->ants) {
                    if (ant.level != level) continue;
                    // Ants already out of the fight keep their state; otherwise a counted one
                    // would turn back into an uncounted one.
                    if (ant.paralysed()) continue;
                    // The burst goes through blocks: only the level and the distance count.
                    const int dx = ant.x - x;
                    const int dy = ant.y - y;
                    // Truncation widens the reach: with a radius of 3, offsets 3 and 2 (about 3.6)
                    // still count, 4 and 0 do not.
                    if (truncatedDistance(dx, dy) <= blastRadius)
                        ant.state = AntState::Blasted;
                }
            }
            phase = GrenadePhase::Ready;
            break;
        }
        case GrenadePhase::Ready:
            fuse = 1;
            break;
        default:
            break;
    }
}
