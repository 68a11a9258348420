#include "screens/ControlsInput.h"

#include "base/GameKeys.h"
#include "base/WrapAround.h"

namespace {

// Gives the pending action key k; an action that already had k takes the
// pending action's old key, so no key is ever bound twice.
void bindKey(KeyBindings& bindings, int pendingAction, sf::Keyboard::Key k) {
    for (const auto& entry : bindings.keys) {
        if (entry.second == k) {
            const int holder = entry.first;
            bindings.keyOf(holder) = bindings.keyOf(pendingAction);
            break;
        }
    }
    bindings.keyOf(pendingAction) = k;
}

// The wait answered by the guided rule: the game's own keys are refused, and
// an Alt waits to see whether Return follows it (Alt+Enter).
void answerWait(KeyBindings& bindings, ControlsInputState& state, const sf::Event& event) {
    const bool press = event.type == sf::Event::KeyPressed;
    const sf::Keyboard::Key key = event.key.code;
    if (event.type == sf::Event::KeyReleased && key == state.altDown) {
        bindKey(bindings, state.pendingAction, key);
        state.waiting = state.refused = false;
        state.altDown = sf::Keyboard::Unknown;
        return;
    }
    if (!press) return;
    const sf::Keyboard::Key alt = state.altDown;
    state.altDown = sf::Keyboard::Unknown;
    if (key == sf::Keyboard::Escape) {
        state.waiting = state.refused = false;
    } else if (isGameKey(key) || isFullscreenPress(key, event.key.alt || alt != sf::Keyboard::Unknown)) {
        state.refused = true;
    } else if (key == sf::Keyboard::LAlt || key == sf::Keyboard::RAlt) {
        state.altDown = key;
    } else {
        bindKey(bindings, state.pendingAction, key);
        state.waiting = state.refused = false;
    }
}

} // namespace

ControlsOutcome handleControlsEvent(MenuScreens& screens, KeyBindings& bindings, ControlsInputState& state,
                                    const sf::Event& event, GameInput& input, PadControl padPress) {
    const sf::Keyboard::Key padKey = menuKeyOf(padPress);
    if (state.waiting) {
        // Only a key press answers the wait; Escape (or the pad's B) gives it up.
        if (padKey == sf::Keyboard::Escape) state.waiting = state.refused = false;
        if (state.refuseGameKeys) {
            answerWait(bindings, state, event);
            return ControlsOutcome::Stay;
        }
        if (event.type != sf::Event::KeyPressed) return ControlsOutcome::Stay;
        if (event.key.code != sf::Keyboard::Escape) bindKey(bindings, state.pendingAction, event.key.code);
        state.waiting = false;
        return ControlsOutcome::Stay;
    }

    const int rowCount = screens.controlsRowCount();
    const int resetRow = screens.controlsActionRows;
    const int returnRow = resetRow + 1;
    const auto isKeyPressed = [&](sf::Keyboard::Key key) { return menuKeyHeld(key, padPress, input); };
    if (isKeyPressed(sf::Keyboard::Up)) {
        screens.moveControlsMarker(wrapAround(screens.controlsSelection - 1, rowCount));
    } else if (isKeyPressed(sf::Keyboard::Down)) {
        screens.moveControlsMarker(wrapAround(screens.controlsSelection + 1, rowCount));
    } else if (isKeyPressed(sf::Keyboard::Return)) {
        const int row = screens.controlsSelection;
        if (row == resetRow) {
            bindings.resetToDefaults();
            screens.moveControlsMarker(resetRow);
            state.frameGuard = true;
        } else if (row == returnRow) {
            screens.moveControlsMarker(0);
            state.frameGuard = true;
            return ControlsOutcome::BackToOptions;
        } else if (!state.frameGuard) {
            // Events later in this frame with Return still held must not
            // start a wait right after RESET or RETURN.
            state.pendingAction = row;
            state.waiting = true;
            state.refused = false;
            state.altDown = sf::Keyboard::Unknown;
        }
    }
    return ControlsOutcome::Stay;
}
