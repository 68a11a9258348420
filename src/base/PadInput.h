#pragma once

#include <SFML/Window/Event.hpp>
#include <SFML/Window/Joystick.hpp>

#include <array>
#include <bitset>

#include "base/GameInput.h"

// What a gamepad does in the game, whatever its make: the left stick or the
// D-pad gives the four directions; the buttons are named as SFML numbers them
// on the usual pads (0 A, 1 B, 2 X, 3 Y, 6 Back or Select, 7 Start).
enum class PadControl { None, Up, Down, Left, Right, A, B, X, Y, Start, Back };

// A button, not a direction.
inline bool isPadButton(PadControl control) { return control >= PadControl::A; }

struct PadChange {
    PadControl control = PadControl::None;
    bool pressed = false;
};

// What one event did to the pads: a press, a release, both (a stick swung
// from left to right in one move), or every release of a pad plugged out.
struct PadChanges {
    std::array<PadChange, 10> changes;
    int count = 0;
    // The control this event pressed, or None.
    PadControl press() const;
};

// Turns the pads' events (buttons, axes, plugged in or out) into presses and
// releases of the game's controls. A direction or button counts as held while
// any pad holds it; a pad plugged out lets go of all it held.
// The menu key a pad press stands for on the options and controls screens:
// a direction, A for Return, B for Escape; Unknown for the rest.
sf::Keyboard::Key menuKeyOf(PadControl control);
// Whether a menu key counts as held at an event: a pad press holds only the
// key it stands for; any other event leaves the answer to the keyboard.
bool menuKeyHeld(sf::Keyboard::Key key, PadControl padPress, GameInput& input);

class PadReader {
public:
    // Sessions of the classic input rule knew no Back button: it then counts as no button.
    explicit PadReader(bool readsBack = true) : readsBack(readsBack) {}

    // Reads one event (any type; only joystick events change anything).
    void read(const sf::Event& event);
    // What the last event read did.
    const PadChanges& last() const { return lastChanges; }

private:
    struct Pad {
        std::array<int, sf::Joystick::AxisCount> zone{};  // -1, 0 or +1 per axis
        std::bitset<sf::Joystick::ButtonCount> buttons;
    };
    bool held(PadControl control) const;

    bool readsBack;
    std::array<Pad, sf::Joystick::Count> pads;
    PadChanges lastChanges;
};
