#include "actors/PlayInput.h"

#include "actors/Player.h"
#include "city/CityMap.h"

namespace {

constexpr int kCameraActions[4] = {Action::ShowView1, Action::ShowView2, Action::ShowView3, Action::ShowView4};
constexpr int kGrenadeActions[4] = {Action::ThrowShortest, Action::ThrowShort, Action::ThrowLong, Action::ThrowLongest};

// Any key press refreshes every flag from what the keyboard holds right now;
// later actions overwrite earlier ones (RIGHT beats LEFT, the highest CAM and GRA win).
bool readHeldKeys(GameInput& input, KeyBindings& bindings, Player& player, CityMap& city) {
    auto held = [&](int action) { return input.isKeyPressed(bindings.keyOf(action)); };
    if (held(Action::Forward)) player.forwardHeld = true;
    if (held(Action::Left)) {
        player.turnHeld = true;
        player.turnRight = 0;
    }
    if (held(Action::Right)) {
        player.turnHeld = true;
        player.turnRight = 1;
    }
    if (held(Action::Jump)) player.jumpHeld = true;
    for (int view = 0; view < 4; ++view) {
        if (held(kCameraActions[view])) {
            city.viewChangeRequested = true;
            city.requestedView = view;
        }
    }
    for (int strength = 0; strength < 4; ++strength) {
        if (held(kGrenadeActions[strength])) {
            player.throwHeld = true;
            player.throwStrength = strength;
        }
    }
    return input.isKeyPressed(sf::Keyboard::Escape);
}

void releaseKey(sf::Keyboard::Key key, KeyBindings& bindings, Player& player, CityMap& city) {
    auto is = [&](int action) { return key == bindings.keyOf(action); };
    if (is(Action::Forward)) player.forwardHeld = false;
    if (is(Action::Left) || is(Action::Right)) player.turnHeld = false;
    if (is(Action::Jump)) player.jumpHeld = false;
    for (int action : kCameraActions)
        if (is(action)) city.viewChangeRequested = false;
    for (int action : kGrenadeActions)
        if (is(action)) player.throwHeld = false;
}

// The pad plays as W, A, D, Space, H and L do; true when Start was pressed (as Escape).
bool applyPad(const PadChanges& pad, Player& player) {
    bool start = false;
    for (int i = 0; i < pad.count; ++i) {
        const bool pressed = pad.changes[i].pressed;
        switch (pad.changes[i].control) {
            case PadControl::Up: player.forwardHeld = pressed; break;
            case PadControl::Left:
            case PadControl::Right:
                player.turnHeld = pressed;
                if (pressed) player.turnRight = pad.changes[i].control == PadControl::Right ? 1 : 0;
                break;
            case PadControl::A: player.jumpHeld = pressed; break;
            case PadControl::X:
            case PadControl::Y:
                player.throwHeld = pressed;
                if (pressed) player.throwStrength = pad.changes[i].control == PadControl::X ? 0 : 3;
                break;
            case PadControl::Start:
                if (pressed) start = true;
                break;
            default: break;
        }
    }
    return start;
}

}  // namespace

bool handlePlayInput(sf::Window& window, GameInput& input, KeyBindings& bindings, Player& player, CityMap& city,
                     const PadReader& pad) {
    bool optionsAsked = false;
    sf::Event event;
    while (input.pollEvent(event)) {
        switch (event.type) {
            case sf::Event::Closed: window.close(); break;
            case sf::Event::KeyPressed:
                if (readHeldKeys(input, bindings, player, city)) optionsAsked = true;
                break;
            case sf::Event::KeyReleased: releaseKey(event.key.code, bindings, player, city); break;
            default:
                if (applyPad(pad.last(), player)) optionsAsked = true;
                break;
        }
    }
    return optionsAsked;
}
