#pragma once

#include <SFML/Window/Window.hpp>

#include "base/GameInput.h"
#include "base/InputRule.h"
#include "base/KeyBindings.h"
#include "base/PadInput.h"

// What the hero's controls hold: the hero acts on them at its next update.
struct HeldControls {
    bool forward = false;
    bool turn = false;
    int turnRight = 0;  // the way of the last turn is kept when the turn is let go
    bool jump = false;
    bool throwing = false;
    int throwStrength = 0;  // 0 shortest .. 3 longest, kept like the turn's way
};

// What the player asked for in one frame of play.
struct PlayRequest {
    HeldControls held;  // what counts as held for this frame's moves
    // Let go after this frame's moves: keys tapped (pressed and let go)
    // between two frames count as held for one frame (fair rule only).
    HeldControls letGoAfter;
    int view = -1;           // the view to show the city from, 0..3, or -1
    bool options = false;    // Escape held at a key press, or the pad's Start
    bool pause = false;      // the pause key or the pad's Back (fair rule)
    bool help = false;       // F1 (fair rule)
    bool focusLost = false;  // the window lost the focus (fair rule)
};

// The input step of play: takes every pending event (a close request closes
// `window`, if any) and turns key presses and releases, and the pads' presses and
// releases (`pad` has read each event), into this frame's request, starting
// from what was held before. Pause, help and focus are read from the events
// alone, never by asking the keyboard.
PlayRequest readPlayInput(sf::Window* window, GameInput& input, KeyBindings& bindings, const HeldControls& before,
                          const PadReader& pad, InputRule rule);

class Player;

// What the hero's controls hold now.
HeldControls heldBy(const Player& player);
// The hero's controls hold `held`.
void holdControls(Player& player, const HeldControls& held);
// Lets go of the controls set in `which` (a tap's, after its frame).
void letGo(Player& player, const HeldControls& which);
