#pragma once

#include <SFML/Graphics.hpp>

#include <memory>
#include <string>
#include <vector>

#include "base/GameInput.h"
#include "base/PadInput.h"
#include "overlay/PlaybackBanner.h"
#include "session/SessionFile.h"

class AssetStore;
class ReplayedGame;

// A kept game played back in the window, as it was played: its recording
// replayed drawn, frame by frame at the game's frame rate, HUD and all. The
// viewer's keys only steer the playback (Space or the pad's A held: fast,
// several frames of the game to a drawn one; P: pause; Escape or the pad's B:
// back); the game played back takes its input from its recording alone.
// It ends at Escape, at the recording's end, once the game played back shows
// its time-up score, or when the window is asked to close.
class BestGameWatch {
public:
    // Rule frames to a drawn frame while fast.
    static constexpr int kFastFrames = 8;

    // Plays in `window` (the waiting game's); the viewer's events and keys come from `viewer`.
    BestGameWatch(AssetStore& assets, sf::RenderWindow& window, GameInput viewer);
    ~BestGameWatch();
    BestGameWatch(const BestGameWatch&) = delete;
    BestGameWatch& operator=(const BestGameWatch&) = delete;

    // Loads the recording at `path` and plays its first frame; false when it
    // cannot be played back (missing, damaged, recorded by another `version`
    // of the game), with `problem` saying so in one line for the table (and
    // the file and the cause said on the error stream).
    bool start(const std::string& path, const std::string& version, std::string& problem);
    // One drawn frame of the playback; false once it is over.
    bool frame();

    // The game's frame shown last, counted in the recording.
    long shownFrame() const;
    bool paused() const { return pausedNow; }
    // Why the playback stopped before its end (one line for the table), or empty.
    const std::string& problem() const { return stopProblem; }
    // What the waiting game must still be told: the window asked to close,
    // the focus as it is now. Given once.
    std::vector<sf::Event> takeEventsForTheGame();

private:
    // Over the frame the game played back just drew: the banner; the frame
    // is kept to be shown again while paused.
    void overFrame();
    void showFrozen();
    sf::View pictureView() const;

    AssetStore& assets;
    sf::RenderWindow& window;
    GameInput viewer;
    PadReader pad;
    sf::Font font;
    std::unique_ptr<PlaybackBanner> banner;
    RecordedSession session;
    std::unique_ptr<ReplayedGame> played;
    sf::Texture frozen;
    std::string path;
    std::string stopProblem;
    std::vector<sf::Event> forTheGame;
    bool pausedNow = false;
    bool fastNow = false;
    bool padAHeld = false;
    // As the viewer's events tell: the key that asked for the playback was pressed in the window.
    bool focused = true;
    bool over = false;
};
