#pragma once

// State numbers of the movers. The numbers are fixed: the mission rules and
// the city's draw compare against them.
namespace PlayerState {
enum Value : int { Moving = 0, Standing, Rising, Falling, Stunned, Turning, Throwing, Eaten, Bitten };
}
namespace HostageState {
enum Value : int { Moving = 0, Following, Rising, Falling, Stunned, Turning, Waiting, Eaten, Bitten };
}
namespace AntState {
enum Value : int { Moving = 0, Thinking, Turning, Stomped, Blasted, BlastedCounted, StompedCounted };
}
namespace GrenadePhase {
enum Value : int { Exploding = 0, Ready, Flying, Climbing, Falling };
}
