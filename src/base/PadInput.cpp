/*
 * Keeps the state of every pad and works out what each event changed for the game's controls.
 * PadReader::read notes which controls are held, applies the event to one pad, and compares.
 * Because the comparison is over all pads together, a control is reported only when its combined
 * state changes. The menu helpers then turn a press into the key it stands for.
 */
#include "base/PadInput.h"

namespace {

// A stick or D-pad pushed past half way counts as a direction.
constexpr float kZoneEdge = 50.f;

// The order here is the order in which changes are reported within a pass. PadChanges has room for
// ten, one for each entry.
constexpr PadControl kAllControls[] = {PadControl::Up, PadControl::Down, PadControl::Left, PadControl::Right,
                                       PadControl::A,  PadControl::B,    PadControl::X,    PadControl::Y,
                                       PadControl::Start, PadControl::Back};

// Buttons 4, 5 and those from 8 up give None and so never show as a change.
PadControl buttonControl(unsigned button) {
    switch (button) {
        case 0: return PadControl::A;
        case 1: return PadControl::B;
        case 2: return PadControl::X;
        case 3: return PadControl::Y;
        case 6: return PadControl::Back;
        case 7: return PadControl::Start;
        default: return PadControl::None;
    }
}

bool isPadEvent(sf::Event::EventType type) {
    return type == sf::Event::JoystickButtonPressed || type == sf::Event::JoystickButtonReleased ||
           type == sf::Event::JoystickMoved || type == sf::Event::JoystickConnected ||
           type == sf::Event::JoystickDisconnected;
}

}  // namespace

sf::Keyboard::Key menuKeyOf(PadControl control) {
    switch (control) {
        case PadControl::Up: return sf::Keyboard::Up;
        case PadControl::Down: return sf::Keyboard::Down;
        case PadControl::Left: return sf::Keyboard::Left;
        case PadControl::Right: return sf::Keyboard::Right;
        case PadControl::A: return sf::Keyboard::Return;
        case PadControl::B: return sf::Keyboard::Escape;
        default: return sf::Keyboard::Unknown;
    }
}

// With releases listed first, a swing from left to right still gives Right here.
PadControl PadChanges::press() const {
    for (int i = 0; i < count; ++i)
        if (changes[i].pressed) return changes[i].control;
    return PadControl::None;
}

bool PadReader::held(PadControl control) const {
    if (control == PadControl::Back && !readsBack) return false;
    for (const Pad& pad : pads) {
        // Up is negative on both the stick and the D-pad, as SFML reports them on Linux.
        const int x = pad.zone[sf::Joystick::X], y = pad.zone[sf::Joystick::Y];
        const int povX = pad.zone[sf::Joystick::PovX], povY = pad.zone[sf::Joystick::PovY];
        switch (control) {
            // Stick and D-pad are asked separately, so letting go of one keeps the direction held
            // while the other still points there.
            case PadControl::Up: if (y < 0 || povY < 0) return true; break;
            case PadControl::Down: if (y > 0 || povY > 0) return true; break;
            case PadControl::Left: if (x < 0 || povX < 0) return true; break;
            case PadControl::Right: if (x > 0 || povX > 0) return true; break;
            default:
                for (unsigned button = 0; button < sf::Joystick::ButtonCount; ++button)
                    if (pad.buttons[button] && buttonControl(button) == control) return true;
                break;
        }
    }
    return false;
}

void PadReader::read(const sf::Event& event) {
    // Cleared before the type is checked, so that after a keyboard event last() does not repeat an
    // old press.
    lastChanges = PadChanges();
    if (!isPadEvent(event.type)) return;
    // Every joystick event starts with its pad's number; one of no pad (an
    // old recording's) changes nothing.
    const unsigned id = event.joystickConnect.joystickId;
    if (id >= sf::Joystick::Count) return;

    std::array<bool, std::size(kAllControls)> before;
    // Must be taken before the pad changes. If two pads hold A and one lets go, A is held before
    // and after, and nothing is reported.
    for (std::size_t i = 0; i < before.size(); ++i) before[i] = held(kAllControls[i]);

    Pad& pad = pads[id];
    switch (event.type) {
        case sf::Event::JoystickButtonPressed:
        case sf::Event::JoystickButtonReleased:
            if (event.joystickButton.button < sf::Joystick::ButtonCount)
                pad.buttons[event.joystickButton.button] = event.type == sf::Event::JoystickButtonPressed;
            break;
        case sf::Event::JoystickMoved: {
            const float position = event.joystickMove.position;
            // The edge itself counts: -60 gives -1, 49 gives 0 and 50 gives 1. Small moves within
            // one zone therefore report nothing.
            if (static_cast<unsigned>(event.joystickMove.axis) < sf::Joystick::AxisCount)
                pad.zone[event.joystickMove.axis] = position <= -kZoneEdge ? -1 : position >= kZoneEdge ? 1 : 0;
            break;
        }
        default: pad = Pad(); break;  // plugged in or out: nothing held
    }

    // Releases first, so that a swing from one side to the other reads as letting go, then pressing.
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < before.size(); ++i) {
            const bool now = held(kAllControls[i]);
            const bool pressed = pass == 1;
            // A control is either newly held or newly let go, so it is recorded in one pass at
            // most. For a stick going from -100 to 100, pass 0 records Left released and pass 1
            // Right pressed.
            if (now != before[i] && now == pressed && lastChanges.count < static_cast<int>(lastChanges.changes.size()))
                lastChanges.changes[lastChanges.count++] = {kAllControls[i], pressed};
        }
}

// On a press of A, Return counts as held and Up does not, even if the Up key is down on the
// keyboard.
bool menuKeyHeld(sf::Keyboard::Key key, PadControl padPress, GameInput& input) {
    return padPress != PadControl::None ? key == menuKeyOf(padPress) : input.isKeyPressed(key);
}
