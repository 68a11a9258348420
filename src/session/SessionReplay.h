#pragma once

#include <SFML/Window/Window.hpp>

#include <functional>
#include <string>

#include "base/GameInput.h"
#include "session/SessionFile.h"

// Feeds a recorded session back to the game, frame by frame, in place of the
// window's events, the keyboard and the clock. The real window's own events
// are only looked at for a close request.
//
// When the game asks for something the recording does not hold, the replay
// stops: from then on it answers "no event", "key up" and "no time passed",
// the frame runs to its end, and whoever drives the replay looks at `stop()`.
class SessionReplay {
public:
    // Why a replay stopped before the end of the session.
    enum class Stop {
        None,
        CutOff,    // the recording stops inside this frame: the recording game died here
        Diverged,  // this build plays the session differently from the one that recorded it
    };

    explicit SessionReplay(const RecordedSession& session);
    SessionReplay(const SessionReplay&) = delete;
    SessionReplay& operator=(const SessionReplay&) = delete;

    // The recorded events and key states. `window` (if any) is drained of its
    // own events; a close request there closes it when `closable`.
    GameInput input(sf::Window* window, bool closable);
    // The recorded time readings.
    std::function<sf::Time()> clock();
    std::size_t frameCount() const { return session.frames.size(); }
    // Starts handing out the items of frame `index`.
    void beginFrame(std::size_t index);
    // Stops the replay as diverged when the frame holds items the game did not take.
    void endFrame();

    Stop stop() const { return stopped; }
    // What made the replay stop, in one line.
    const std::string& stopReason() const { return reason; }

private:
    // The next item when it is of the kind asked for; nullptr once the replay has stopped.
    const SessionItem* next(const char* what);
    void halt(Stop why, const std::string& line);

    const RecordedSession& session;
    std::size_t frame = 0;
    SessionFrame items;      // frame `frame`, decoded
    std::size_t decoded = 0;  // the frames decoded so far, in order
    int64_t lastMicros = 0;   // the last time reading of those frames
    std::size_t position = 0;
    sf::Time lastTime;
    Stop stopped = Stop::None;
    std::string reason;
};
