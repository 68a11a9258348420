#pragma once

#include <SFML/Window/Event.hpp>

#include <deque>
#include <set>

#include "base/GameInput.h"

// A keyboard and event queue that a test controls: what the game sees
// instead of the real window.
struct ScriptedInput {
    std::deque<sf::Event> events;
    std::set<int> held;

    GameInput input() {
        GameInput in;
        in.pollEvent = [this](sf::Event& event) {
            if (events.empty()) return false;
            event = events.front();
            events.pop_front();
            return true;
        };
        in.isKeyPressed = [this](sf::Keyboard::Key key) { return held.count(key) > 0; };
        return in;
    }

    static sf::Event keyEvent(sf::Event::EventType type, sf::Keyboard::Key key) {
        sf::Event event;
        event.type = type;
        event.key = {key, false, false, false, false};
        return event;
    }
    // Key goes down: held from now on, and a press event is queued.
    void press(sf::Keyboard::Key key) {
        held.insert(key);
        events.push_back(keyEvent(sf::Event::KeyPressed, key));
    }
    void release(sf::Keyboard::Key key) {
        held.erase(key);
        events.push_back(keyEvent(sf::Event::KeyReleased, key));
    }
    // A gamepad's events, as SFML sends them.
    void padButton(unsigned button, bool down, unsigned pad = 0) {
        sf::Event event;
        event.type = down ? sf::Event::JoystickButtonPressed : sf::Event::JoystickButtonReleased;
        event.joystickButton = {pad, button};
        events.push_back(event);
    }
    void padMove(sf::Joystick::Axis axis, float position, unsigned pad = 0) {
        sf::Event event;
        event.type = sf::Event::JoystickMoved;
        event.joystickMove = {pad, axis, position};
        events.push_back(event);
    }
    void padPlugged(bool in, unsigned pad = 0) {
        sf::Event event;
        event.type = in ? sf::Event::JoystickConnected : sf::Event::JoystickDisconnected;
        event.joystickConnect = {pad};
        events.push_back(event);
    }
    void close() {
        sf::Event event;
        event.type = sf::Event::Closed;
        events.push_back(event);
    }
};
