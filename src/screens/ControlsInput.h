#pragma once

#include <SFML/Window/Event.hpp>

#include "base/GameInput.h"
#include "base/KeyBindings.h"
#include "base/PadInput.h"
#include "screens/MenuScreens.h"

// The controls screen's state that lives across frames.
struct ControlsInputState {
    bool waiting = false;     // a new key for pendingAction is awaited
    int pendingAction = 0;
    bool frameGuard = false;  // cleared by the caller at the start of each frame
    // The game's own keys (F1, F11, Escape, Alt+Enter) are refused, not
    // bound, and `refused` says so until the wait ends (guided rule).
    bool refuseGameKeys = false;
    bool refused = false;
    // An Alt pressed while waiting: bound when let go alone, part of
    // Alt+Enter when Return follows.
    sf::Keyboard::Key altDown = sf::Keyboard::Unknown;
};

enum class ControlsOutcome { Stay, BackToOptions };

// Handles one event taken on the controls screen; an event that pressed a pad
// control acts as that control's menu key (B gives up a wait). Close events
// are the caller's.
ControlsOutcome handleControlsEvent(MenuScreens& screens, KeyBindings& bindings, ControlsInputState& state,
                                    const sf::Event& event, GameInput& input,
                                    PadControl padPress = PadControl::None);
