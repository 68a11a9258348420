#pragma once

#include <SFML/Window/Window.hpp>

#include <stdexcept>

#include "app/GameInput.h"
#include "app/SessionFile.h"

// The game asked the recording for something it does not hold at this point:
// this build plays the session differently from the one that recorded it.
struct ReplayDiverged : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// The recording stops inside this frame (the recording game died here).
struct ReplayCutOff : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Feeds a recorded session back to the game, frame by frame, in place of the
// window's events, the keyboard and the clock. The real window's own events
// are only looked at for a close request.
class SessionReplay {
public:
    explicit SessionReplay(const RecordedSession& session);
    SessionReplay(const SessionReplay&) = delete;
    SessionReplay& operator=(const SessionReplay&) = delete;
    ~SessionReplay();

    // The recorded events and key states. `window` is drained of its own events;
    // a close request there closes it when `closable`.
    GameInput input(sf::Window& window, bool closable);
    std::size_t frameCount() const { return session.frames.size(); }
    // Starts handing out the items of frame `index`.
    void beginFrame(std::size_t index);
    // Throws ReplayDiverged when the frame holds items the game did not take.
    void endFrame();

private:
    const SessionItem& next(const char* what);

    const RecordedSession& session;
    std::size_t frame = 0;
    std::size_t position = 0;
};
