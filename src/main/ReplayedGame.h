#pragma once

#include <functional>
#include <memory>

#include "base/GameInput.h"
#include "game/Game.h"
#include "session/SessionReplay.h"

// A game that plays a recorded session back: built as the recording game was
// (its seeds, input rule, settings and keys), fed the recorded events, keys and
// time readings frame by frame. Unseen (the game's setDrawing(false)) it runs
// the rules only, as fast as they go; drawn, it shows every frame.
//
// Restoring a game is a replay that hands over to the player at its last
// frame: start(), playOn() unseen, then handOver() the real input and clock.
class ReplayedGame {
public:
    // `session` and `assets` outlive the replayed game. Seeds rand() as the
    // recording game seeded it. Without a `window` (an unseen replay where
    // there may be no display) the game is never drawn nor handed over.
    // Played back inside another game (`playedIn`, that game's window): the
    // replay draws in it, takes none of its events and plays no music.
    ReplayedGame(const RecordedSession& session, AssetStore& assets, bool window = true,
                 sf::RenderWindow* playedIn = nullptr);
    ReplayedGame(const ReplayedGame&) = delete;
    ReplayedGame& operator=(const ReplayedGame&) = delete;

    Game& game() { return *played; }
    const SessionReplay& replay() const { return replayed; }
    // The frame played last (0 once started).
    const long& frame() const { return lastFrame; }
    long frameCount() const { return static_cast<long>(replayed.frameCount()); }

    // Opens the window and plays frame 0; a close request on the window
    // closes it when `closable`. With `unlimited`, drawn frames are shown as
    // fast as they come, else at the game's own frame rate. False when the
    // font cannot be loaded.
    bool start(bool closable, bool unlimited = true);
    // Plays the next frame; false (nothing played) once the session's last
    // frame is played, the replay stopped or the game closed.
    bool playFrame();
    // Plays every frame left, calling `progress(frame, frameCount())` after each.
    void playOn(const std::function<void(long frame, long frames)>& progress = {});
    // The player takes over at the frame played last: events and keys come
    // from `input`, the game is drawn, and its time goes on from the last
    // recorded reading as `clock` (by default the real one) runs from now.
    void handOver(GameInput input, std::function<sf::Time()> clock = {});

private:
    sf::Time now() const;

    const RecordedSession& session;
    SessionReplay replayed;
    std::unique_ptr<Game> played;
    long lastFrame = 0;
    bool unlimited = true;
    bool insideAnother = false;
    // After handOver: where time goes on from, and the clock it runs by.
    bool handedOver = false;
    sf::Time handOverTime;
    std::function<sf::Time()> clockAfter;
    std::function<sf::Time()> recordedClock;
};
