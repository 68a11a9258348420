#include "actors/PlayInput.h"

#include "actors/Player.h"

namespace {

constexpr int kCameraActions[4] = {Action::ShowView1, Action::ShowView2, Action::ShowView3, Action::ShowView4};
constexpr int kGrenadeActions[4] = {Action::ThrowShortest, Action::ThrowShort, Action::ThrowLong, Action::ThrowLongest};

// The control of one action held (or let go, `down` false) in `held`.
void setAction(int action, bool down, HeldControls& held, int& view) {
    switch (action) {
        case Action::Forward: held.forward = down; return;
        case Action::Left:
        case Action::Right:
            held.turn = down;
            if (down) held.turnRight = action == Action::Right ? 1 : 0;
            return;
        case Action::Jump: held.jump = down; return;
        default: break;
    }
    for (int v = 0; v < 4; ++v)
        if (action == kCameraActions[v]) view = down ? v : -1;
    for (int strength = 0; strength < 4; ++strength) {
        if (action != kGrenadeActions[strength]) continue;
        held.throwing = down;
        if (down) held.throwStrength = strength;
    }
}

// The order the keyboard is asked in: later actions overwrite earlier ones
// (RIGHT beats LEFT, the highest CAM and GRA win). Recorded sessions hold the
// questions in this order.
constexpr int kAskingOrder[Action::ClassicCount] = {
    Action::Forward,   Action::Left,      Action::Right,         Action::Jump,       Action::ShowView1,
    Action::ShowView2, Action::ShowView3, Action::ShowView4,     Action::ThrowShortest,
    Action::ThrowShort, Action::ThrowLong, Action::ThrowLongest};

// Any key press refreshes every flag from what the keyboard holds right now.
bool readHeldKeys(GameInput& input, KeyBindings& bindings, PlayRequest& request) {
    for (int action : kAskingOrder)
        if (input.isKeyPressed(bindings.keyOf(action))) setAction(action, true, request.held, request.view);
    return input.isKeyPressed(sf::Keyboard::Escape);
}

// The pad plays as W, A, D, Space, H and L do; Start asks for the options (as
// Escape), Back for a pause.
void applyPad(const PadChanges& pad, PlayRequest& request) {
    HeldControls& held = request.held;
    for (int i = 0; i < pad.count; ++i) {
        const bool pressed = pad.changes[i].pressed;
        switch (pad.changes[i].control) {
            case PadControl::Up: held.forward = pressed; break;
            case PadControl::Left:
            case PadControl::Right:
                held.turn = pressed;
                if (pressed) held.turnRight = pad.changes[i].control == PadControl::Right ? 1 : 0;
                break;
            case PadControl::A: held.jump = pressed; break;
            case PadControl::X:
            case PadControl::Y:
                held.throwing = pressed;
                if (pressed) held.throwStrength = pad.changes[i].control == PadControl::X ? 0 : 3;
                break;
            case PadControl::Start:
                if (pressed) request.options = true;
                break;
            case PadControl::Back:
                if (pressed) request.pause = true;
                break;
            default: break;
        }
    }
}

// The actions bound to `key` (a key may serve more than one).
template <typename Act>
void forEachActionOf(sf::Keyboard::Key key, KeyBindings& bindings, int count, Act act) {
    for (int action = 0; action < count; ++action)
        if (bindings.keyOf(action) == key) act(action);
}

}  // namespace

PlayRequest readPlayInput(sf::Window* window, GameInput& input, KeyBindings& bindings, const HeldControls& before,
                          const PadReader& pad, InputRule rule) {
    const bool fair = rule >= InputRule::Fair;
    PlayRequest request;
    request.held = before;
    bool pressedThisFrame[Action::Count] = {};
    sf::Event event;
    while (input.pollEvent(event)) {
        switch (event.type) {
            case sf::Event::Closed:
                if (window != nullptr) window->close();
                break;
            case sf::Event::KeyPressed: {
                if (readHeldKeys(input, bindings, request)) request.options = true;
                if (!fair) break;
                // The pressed key holds its action even when the keyboard no
                // longer holds it: a tap between two frames still counts.
                const sf::Keyboard::Key key = event.key.code;
                forEachActionOf(key, bindings, Action::ClassicCount, [&](int action) {
                    setAction(action, true, request.held, request.view);
                    pressedThisFrame[action] = true;
                });
                if (key == bindings.keyOf(Action::Pause)) request.pause = true;
                if (key == sf::Keyboard::F1) request.help = true;
                break;
            }
            case sf::Event::KeyReleased:
                forEachActionOf(event.key.code, bindings, Action::ClassicCount, [&](int action) {
                    if (fair && pressedThisFrame[action]) {
                        // Held for this frame; let go after its moves.
                        int noView = -1;
                        setAction(action, true, request.letGoAfter, noView);
                    } else {
                        setAction(action, false, request.held, request.view);
                    }
                });
                break;
            case sf::Event::LostFocus:
                if (fair) request.focusLost = true;
                break;
            default: applyPad(pad.last(), request); break;
        }
    }
    return request;
}

HeldControls heldBy(const Player& player) {
    HeldControls held;
    held.forward = player.forwardHeld;
    held.turn = player.turnHeld;
    held.turnRight = player.turnRight;
    held.jump = player.jumpHeld;
    held.throwing = player.throwHeld;
    held.throwStrength = player.throwStrength;
    return held;
}

void holdControls(Player& player, const HeldControls& held) {
    player.forwardHeld = held.forward;
    player.turnHeld = held.turn;
    player.turnRight = held.turnRight;
    player.jumpHeld = held.jump;
    player.throwHeld = held.throwing;
    player.throwStrength = held.throwStrength;
}

void letGo(Player& player, const HeldControls& which) {
    if (which.forward) player.forwardHeld = false;
    if (which.turn) player.turnHeld = false;
    if (which.jump) player.jumpHeld = false;
    if (which.throwing) player.throwHeld = false;
}
