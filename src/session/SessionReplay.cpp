/*
 * Hands the items of a decoded frame back one by one, in recorded order. beginFrame() decodes a
 * frame and rewinds the position, the callbacks made by input() and clock() draw from it through
 * next(), and endFrame() checks that nothing is left over. The callbacks share that one position,
 * so the game must ask its questions in the order it asked them while recording. They capture
 * `this`, so the replay must outlive them.
 */
#include "session/SessionReplay.h"

namespace {

// next() compares these texts with the one its caller passes, so the wording must match on both
// sides. Event and NoEvent share a text because both answer the same question, as do KeyUp and
// KeyDown.
const char* kindName(int kind) {
    switch (kind) {
        case SessionItem::Event:
        case SessionItem::NoEvent: return "an event";
        case SessionItem::KeyUp:
        case SessionItem::KeyDown: return "a key state";
        default: return "a time reading";
    }
}

}  // namespace

SessionReplay::SessionReplay(const RecordedSession& recorded) : session(recorded) {}

void SessionReplay::halt(Stop why, const std::string& line) {
    // The first reason wins: after a mismatch endFrame() finds items left over and calls this
    // again, which must not replace the line naming the mismatch.
    if (stopped != Stop::None) return;
    stopped = why;
    reason = line;
}

const SessionItem* SessionReplay::next(const char* what) {
    if (stopped != Stop::None) return nullptr;
    if (position == items.size()) {
        if (session.lastFramePartial && frame + 1 == session.frames.size())
            halt(Stop::CutOff, "the recording stops inside frame " + std::to_string(frame));
        else
            halt(Stop::Diverged, "frame " + std::to_string(frame) + ": the game asked for " + what +
                                     " the recording does not hold");
        return nullptr;
    }
    const SessionItem& item = items[position];
    if (std::string(kindName(item.kind)) != what) {
        halt(Stop::Diverged, "frame " + std::to_string(frame) + ": the game asked for " + what +
                                 " where the recording holds " + kindName(item.kind));
        return nullptr;
    }
    ++position;
    return &item;
}

GameInput SessionReplay::input(sf::Window* window, bool closable) {
    GameInput replayed;
    replayed.pollEvent = [this, window, closable](sf::Event& event) {
        sf::Event own;
        // Runs before next(), so a close request is still seen once the replay has stopped.
        while (window != nullptr && window->pollEvent(own))
            if (own.type == sf::Event::Closed && closable) window->close();
        const SessionItem* item = next("an event");
        // A recorded NoEvent is used up as well, which ends the game's polling where it ended in
        // the recording.
        if (item == nullptr || item->kind == SessionItem::NoEvent) return false;
        event = item->toEvent();
        return true;
    };
    replayed.isKeyPressed = [this](sf::Keyboard::Key key) {
        const SessionItem* item = next("a key state");
        if (item == nullptr) return false;
        if (item->key != key) {
            halt(Stop::Diverged, "frame " + std::to_string(frame) + ": the game asked for key " +
                                     std::to_string(key) + " where the recording holds key " +
                                     std::to_string(item->key));
            return false;
        }
        return item->kind == SessionItem::KeyDown;
    };
    return replayed;
}

std::function<sf::Time()> SessionReplay::clock() {
    return [this] {
        // Once the replay has stopped, the last reading is repeated.
        if (const SessionItem* item = next("a time reading")) lastTime = sf::microseconds(item->micros);
        return lastTime;
    };
}

void SessionReplay::beginFrame(std::size_t index) {
    // Frames are played in order; time readings are steps from the frame before.
    if (index + 1 != decoded) {
        // Going back means decoding again from frame 0. With 5 frames decoded, index 2 resets the
        // count and decodes 0, 1 and 2, leaving `decoded` at 3; index 4 is already in `items` and
        // is just rewound.
        if (index < decoded) {
            decoded = 0;
            lastMicros = 0;
        }
        while (decoded <= index) session.frames.decode(decoded++, items, lastMicros);
    }
    frame = index;
    position = 0;
}

void SessionReplay::endFrame() {
    const std::size_t held = items.size();
    if (position != held)
        halt(Stop::Diverged, "frame " + std::to_string(frame) + ": the game took " + std::to_string(position) +
                                 " of the " + std::to_string(held) + " things recorded");
}
