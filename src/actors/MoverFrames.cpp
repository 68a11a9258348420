/*
 * Turns a mover's facing and state into the rectangle of its picture sheet to show. The two person
 * functions only compute, while the ant and grenade functions also move the mover's own animation
 * counter. Those two must therefore run once per shown frame, or the animation changes speed.
 */
#include "actors/MoverFrames.h"

#include "actors/Ant.h"
#include "actors/Grenade.h"

namespace {

constexpr int kFrameSize = 512;

int personColumn(int facing) {
    static const int lefts[4] = {512, 1024, 1536, 0};
    // The mask keeps the index within 0..3; facing 3 is the sheet's first column.
    return lefts[facing & 3];
}

}  // namespace

sf::IntRect heroFrame(int facing, int state) {
    int top = 0;
    switch (state) {
        case PlayerState::Standing:
        case PlayerState::Turning: top = 0; break;
        case PlayerState::Rising:
        case PlayerState::Bitten: top = 552; break;
        case PlayerState::Stunned:
        case PlayerState::Eaten: top = 1030; break;
        case PlayerState::Falling: top = 1536; break;
        case PlayerState::Moving:
        case PlayerState::Throwing: top = 2040; break;
        default: top = 0; break;
    }
    return {personColumn(facing), top, kFrameSize, kFrameSize};
}

sf::IntRect hostageFrame(int facing, int state) {
    int top = 0;
    switch (state) {
        case HostageState::Following:
        case HostageState::Turning: top = 0; break;
        case HostageState::Rising:
        case HostageState::Bitten: top = 552; break;
        case HostageState::Stunned:
        case HostageState::Waiting:
        case HostageState::Eaten: top = 1030; break;
        case HostageState::Falling: top = 1536; break;
        case HostageState::Moving: top = 2040; break;
        default: top = 0; break;
    }
    return {personColumn(facing), top, kFrameSize, kFrameSize};
}

sf::IntRect nextAntFrame(Ant& ant) {
    static const int lefts[4] = {504, 1008, 1512, 0};
    // Flips between 0 and 1 in every state, before the row is chosen.
    ant.animFrame = (ant.animFrame + 1) % 2;
    int top = 0;
    switch (ant.state) {
        case AntState::Moving:
        case AntState::Turning: top = 579 * ant.animFrame; break;
        case AntState::Thinking:
            // Resets the walk, so the first Moving frame after thinking flips to 1 and shows the
            // row at 579.
            ant.animFrame = 0;
            top = 0;
            break;
        case AntState::Stomped:
        case AntState::StompedCounted: top = 579; break;
        default: top = 0; break;
    }
    return {lefts[ant.facing & 3], top, kFrameSize, kFrameSize};
}

sf::IntRect nextGrenadeFrame(Grenade& grenade) {
    if (grenade.phase == GrenadePhase::Exploding) {
        grenade.blastFrame -= 1;
        // The remainder of a negative number is negative in C++, so 3 is added to stay within
        // 0..2. From 3 the counter goes 2, 1, 0, -1, giving columns 2, 1, 0, 2.
        int m = ((grenade.blastFrame % 3) + 3) % 3;
        return {kFrameSize * m, 0, kFrameSize, kFrameSize};
    }
    if (grenade.phase == GrenadePhase::Flying) grenade.blastFrame = 3;
    return {0, 0, kFrameSize, kFrameSize};
}
