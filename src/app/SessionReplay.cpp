/*
 * Hands recorded items back to the game in place of the clock, the events and the keyboard. All
 * three kinds of request go through next() and share one position in the current frame, so asking
 * in another order throws. Each frame needs beginFrame() before its requests and endFrame() after
 * them. The session is held by reference and must outlive this object.
 */
#include "app/SessionReplay.h"

#include "app/GameClock.h"

namespace {

// Both answers to one question share a name, so next() accepts either KeyUp or KeyDown when a key
// state is asked for.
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

SessionReplay::SessionReplay(const RecordedSession& recorded) : session(recorded) {
    // The global time source now points at this object, so the destructor has to remove it.
    setGameTimeSource([this] { return sf::microseconds(next("a time reading").micros); });
}

SessionReplay::~SessionReplay() { setGameTimeSource(nullptr); }

const SessionItem& SessionReplay::next(const char* what) {
    const SessionFrame& items = session.frames.at(frame);
    if (position == items.size()) {
        // Only the last frame of a partial recording may run short as a cut-off; anywhere else it
        // is a divergence.
        if (session.lastFramePartial && frame + 1 == session.frames.size())
            throw ReplayCutOff("the recording stops inside frame " + std::to_string(frame));
        throw ReplayDiverged("frame " + std::to_string(frame) + ": the game asked for " + what +
                             " the recording does not hold");
    }
    const SessionItem& item = items[position];
    const bool fits = std::string(kindName(item.kind)) == what;
    if (!fits)
        throw ReplayDiverged("frame " + std::to_string(frame) + ": the game asked for " + what +
                             " where the recording holds " + kindName(item.kind));
    ++position;
    return item;
}

GameInput SessionReplay::input(sf::Window& window, bool closable) {
    GameInput replayed;
    replayed.pollEvent = [this, &window, closable](sf::Event& event) {
        sf::Event own;
        // The real queue is emptied first, so a close request works without using up a recorded
        // item.
        while (window.pollEvent(own))
            if (own.type == sf::Event::Closed && closable) window.close();
        const SessionItem& item = next("an event");
        // A recorded NoEvent ends the game's polling loop: two events and a NoEvent answer true,
        // true, false.
        if (item.kind == SessionItem::NoEvent) return false;
        event = item.toEvent();
        return true;
    };
    replayed.isKeyPressed = [this](sf::Keyboard::Key key) {
        const SessionItem& item = next("a key state");
        if (item.key != key)
            throw ReplayDiverged("frame " + std::to_string(frame) + ": the game asked for key " +
                                 std::to_string(key) + " where the recording holds key " + std::to_string(item.key));
        return item.kind == SessionItem::KeyDown;
    };
    return replayed;
}

void SessionReplay::beginFrame(std::size_t index) {
    frame = index;
    position = 0;
}

void SessionReplay::endFrame() {
    const std::size_t held = session.frames.at(frame).size();
    // Leftovers count as divergence too: taking 3 of 5 items throws.
    if (position != held)
        throw ReplayDiverged("frame " + std::to_string(frame) + ": the game took " + std::to_string(position) +
                             " of the " + std::to_string(held) + " things recorded");
}
