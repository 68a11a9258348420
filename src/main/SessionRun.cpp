/*
 * Runs one session from the command line, either recording a live game or playing a recorded one
 * back, and turns how it went into an exit status. Recording settles the seeds, settings and keys
 * in a header, builds the game on the recorder's clock and input, and closes each frame with
 * endFrame(). Replaying loads the session, lets ReplayedGame drive the game to its end, then reads
 * why the replay stopped to choose the message. The picture hook and the state printout serve
 * both, following a frame counter that the callers keep.
 */
#include "main/SessionRun.h"

#include <cstdlib>
#include <ctime>
#include <iostream>
#include <random>

#include "base/PlayerFiles.h"
#include "base/Report.h"
#include "game/Game.h"
#include "game/GameReport.h"
#include "main/ExitStatus.h"
#include "session/SessionRecorder.h"
#include "main/ReplayedGame.h"
#include "session/SessionReplay.h"

namespace {

// Written into each recording's header and compared on replay, where a difference is told but does
// not stop the session from being played.
const char* const kGameVersion = ZORB_GAME_VERSION;

void complain(const std::string& path, const std::string& message) { reportProblem(path + ": " + message); }

// Saves the frames asked for with --shots, as drawn, before they are shown.
void saveShots(Game& game, const CommandLineOptions& options, const long& frame) {
    if (options.shotsFolder.empty()) return;
    game.onFrameDrawn([&game, &options, &frame] {
        // The callback holds the game, the options and the counter by reference, so it sees the
        // number of the frame being drawn, and all three must live as long as frames are drawn.
        if (options.shotFrames.count(frame) == 0) return;
        const sf::RenderWindow& window = game.renderWindow();
        sf::Texture picture;
        if (!picture.create(window.getSize().x, window.getSize().y)) return;
        // The texture must be at least as large as the window for this copy, which is why it is
        // created at the window's size for each picture.
        picture.update(window);
        picture.copyToImage().saveToFile(options.shotsFolder + "/frame-" + std::to_string(frame) + ".png");
    });
}

// Says once that the recording stopped; the game plays on.
void tellWhenStopped(const SessionRecorder& recorder, const std::string& path, bool& told) {
    // `told` limits the message to one per session, and recordSession() reads it again at the end
    // to choose its exit status.
    if (told || recorder.stopReason().empty()) return;
    complain(path, "the recording stopped at " + recorder.stopReason() +
                       "; the game plays on, the file keeps the frames before (exit status " +
                       std::to_string(ExitStatus::RecordingStopped) + ")");
    told = true;
}

// Why a session without its end mark ends where it does, as far as the file can tell.
std::string whereTheRecordingEnds(const RecordedSession& session, long lastFrame) {
    const std::string last = std::to_string(lastFrame);
    // The order of the cases matters: a frame cut in the middle is named first, then a marked
    // stop, then any other known reason. Only when none of these is set does the general
    // explanation apply.
    if (session.lastFramePartial)
        return "the recording stops inside frame " + last +
               ", where the recording game was killed or crashed; the replay got through it";
    if (session.stopMark) return session.shortEnd + "; the replay played every frame before it";
    if (!session.shortEnd.empty()) return session.shortEnd + "; the replay stops after frame " + last + ", the last whole one";
    return "the recording ends after frame " + last +
           " without its end mark: the recording game stopped writing there (it was killed or crashed, or its disk was full)";
}

// The opening frame counts as 0, so a start followed by ten steps prints "frames 10".
void printState(const Game& game, long frame) {
    std::cout << "frames " << frame << "\n" << describeGameState(game) << std::flush;
}

}  // namespace

int recordSession(const CommandLineOptions& options, AssetStore& assets, PlayerFiles files) {
    const PlayerSettings kept = files.loadSettings();
    SessionHeader header;
    // A real game: it starts from the player's settings and keys, and the session holds them.
    header.settings = kept.game;
    header.keys = kept.keys;
    header.gameVersion = kGameVersion;
    // Narrowed once, here, so that the header and srand() below get the very same number.
    header.randSeed = static_cast<uint32_t>(std::time(nullptr));
    header.unitSeed = std::random_device{}();
    SessionRecorder recorder;
    std::string error;
    // The header has to be complete by now, as open() takes it. Opening before the game is built
    // means that a bad path ends the run with no window made.
    if (!recorder.open(options.recordFile, header, error)) {
        complain(options.recordFile, error);
        return ExitStatus::BadInput;
    }
    // Seeded before the game is built, so that whatever it draws from rand(), even while being
    // built, follows the seed in the header.
    std::srand(header.randSeed);

    long frame = 0;
    const sf::Clock realClock;
    GameSeams seams;
    // The game reads time through the recorder, which wraps the real clock. The inner function
    // refers to `realClock`, declared before the game so that it outlives it.
    seams.clock = recorder.clock([&realClock] { return realClock.getElapsedTime(); });
    seams.unitSeed = header.unitSeed;
    seams.kept = kept;
    seams.files = std::move(files);
    Game game(assets, GameInput(), std::move(seams));
    // Set only now because the real input reads the game's own window, which exists once the game
    // is built.
    game.setInput(recorder.input(windowInput(game.renderWindow())));
    if (!game.start()) return ExitStatus::NoFont;
    saveShots(game, options, frame);
    bool told = false;
    // Closes frame 0, the one start() played; each step below closes its own.
    recorder.endFrame();
    tellWhenStopped(recorder, options.recordFile, told);
    while (game.isOpen()) {
        // Counted before the step, so that a picture saved while drawing carries the number of the
        // frame in hand.
        ++frame;
        game.step();
        recorder.endFrame();
        tellWhenStopped(recorder, options.recordFile, told);
    }
    recorder.finish();
    // Asked once more because a stop first noticed in finish() must still be told and change the
    // exit status.
    tellWhenStopped(recorder, options.recordFile, told);
    if (options.check) printState(game, frame);
    return told ? ExitStatus::RecordingStopped : ExitStatus::Ok;
}

int replaySession(const CommandLineOptions& options, AssetStore& assets) {
    const std::string& path = options.replayFile;
    RecordedSession session;
    std::string error;
    if (!loadSession(path, session, error)) {
        complain(path, error);
        return ExitStatus::BadInput;
    }
    if (session.header.gameVersion != kGameVersion)
        complain(path, "recorded by version " + session.header.gameVersion + " of the game, this is " + kGameVersion);

    // --check plays unseen: the rules only, no window, nothing drawn, shown or waited for.
    const bool unseen = playsUnseen(options);
    ReplayedGame replayed(session, assets, !unseen);
    Game& game = replayed.game();
    game.setDrawing(!unseen);
    // A plain replay can be closed and runs at the game's own rate. --fast lifts the rate, and
    // --check lifts it too but ignores close requests, so that the check reaches the session's
    // end.
    if (!replayed.start(!options.check, options.fast || options.check)) return ExitStatus::NoFont;
    if (options.check) game.renderWindow().setVisible(false);
    // A reference, not a copy: playOn() moves the counter, and both the picture hook and the
    // messages below need its current value.
    const long& frame = replayed.frame();
    saveShots(game, options, frame);
    replayed.playOn();
    const SessionReplay& replay = replayed.replay();
    // playOn() returns alike for a finished, stopped or closed replay, so the cause is told apart
    // here. Only a divergence changes the exit status, and it returns before the state is printed.
    switch (replay.stop()) {
        case SessionReplay::Stop::Diverged:
            complain(path, "this game plays the session differently: " + replay.stopReason());
            return ExitStatus::ReplayDiverged;
        case SessionReplay::Stop::CutOff:
            complain(path, replay.stopReason() + ", where the recording game was killed or crashed");
            break;
        case SessionReplay::Stop::None:
            // A damaged end is told even when the game closed in the last frame.
            if (!session.ended && (game.isOpen() || !session.shortEnd.empty()))
                complain(path, whereTheRecordingEnds(session, frame));
            break;
    }
    if (options.check) printState(game, frame);
    return ExitStatus::Ok;
}
