#include "actors/PlayInput.h"

#include "actors/Player.h"
#include "app/GameState.h"
#include "city/CityMap.h"

namespace {

constexpr int kCameraActions[4] = {Action::Cam0, Action::Cam1, Action::Cam2, Action::Cam3};
constexpr int kGrenadeActions[4] = {Action::Gra0, Action::Gra1, Action::Gra2, Action::Gra3};

// Any key press refreshes every flag from what the keyboard holds right now;
// later actions overwrite earlier ones (RIGHT beats LEFT, the highest CAM and GRA win).
void readHeldKeys(GameInput& input, KeyBindings& bindings, Player& player, CityMap& city) {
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
    if (input.isKeyPressed(sf::Keyboard::Escape)) gameState = GameState::Options;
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

// The pad plays as W, A, D, Space, H and L do, and Start as Escape.
void applyPad(const PadChanges& pad, Player& player) {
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
                if (pressed) gameState = GameState::Options;
                break;
            default: break;
        }
    }
}

}  // namespace

void handlePlayInput(sf::Window& window, GameInput& input, KeyBindings& bindings, Player& player, CityMap& city,
                     const PadReader& pad) {
    sf::Event event;
    while (input.pollEvent(event)) {
        switch (event.type) {
            case sf::Event::Closed: window.close(); break;
            case sf::Event::KeyPressed: readHeldKeys(input, bindings, player, city); break;
            case sf::Event::KeyReleased: releaseKey(event.key.code, bindings, player, city); break;
            default: applyPad(pad.last(), player); break;
        }
    }
}
