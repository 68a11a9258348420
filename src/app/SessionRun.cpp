/*
 * Runs a whole game around one kind of loop, either writing its input to a session file or feeding
 * the input of such a file back in. Both ways seed std::rand and randomUnit() with the header's
 * seeds before the Game is made, so that recording and replay draw the same random numbers. Frame
 * 0 is the game's start() and frame n its n-th step(), each closed by endFrame(). With
 * options.check both print the frame count and game state in the same form, so the two outputs can
 * be compared. The value returned becomes the program's exit status.
 */
#include "app/SessionRun.h"

#include <cstdlib>
#include <ctime>
#include <iostream>
#include <memory>
#include <random>

#include "app/Game.h"
#include "app/GameReport.h"
#include "app/SessionRecorder.h"
#include "app/SessionReplay.h"

namespace {

const char* const kGameVersion = ZORB_GAME_VERSION;

void complain(const std::string& path, const std::string& message) {
    std::cerr << "zorbelline: " << path << ": " << message << std::endl;
}

// Says once that the recording stopped; the game plays on.
void tellWhenStopped(const SessionRecorder& recorder, const std::string& path, bool& told) {
    // The caller passes the same `told` after each frame, so a stop found in frame 5 is not
    // reported again in frame 6.
    if (told || recorder.stopReason().empty()) return;
    complain(path, "the recording stopped at " + recorder.stopReason() +
                       "; the game plays on, the file keeps the frames before (exit status " +
                       std::to_string(kRecordingStopped) + ")");
    told = true;
}

// Saves the frames asked for with --shots, as drawn, before they are shown.
void saveShots(Game& game, const CommandLineOptions& options, const long& frame) {
    if (options.shotsFolder.empty()) return;
    // The callback outlives this call and holds references, so the caller's options and counter
    // must last as long as the game draws. A copy of `frame` would stay at 0.
    game.frameDrawn = [&game, &options, &frame] {
        if (options.shotFrames.count(frame) == 0) return;
        sf::Texture picture;
        if (!picture.create(game.window.getSize().x, game.window.getSize().y)) return;
        picture.update(game.window);
        picture.copyToImage().saveToFile(options.shotsFolder + "/frame-" + std::to_string(frame) + ".png");
    };
}

}  // namespace

int recordSession(const CommandLineOptions& options) {
    SessionHeader header;
    header.gameVersion = kGameVersion;
    header.randSeed = static_cast<uint32_t>(std::time(nullptr));
    header.unitSeed = std::random_device{}();  // what randomUnit() would be seeded with anyway
    SessionRecorder recorder;
    std::string error;
    // Opened before a Game exists, so a file that cannot be created ends the run before any play.
    if (!recorder.open(options.recordFile, header, error)) {
        complain(options.recordFile, error);
        return 2;
    }
    std::srand(header.randSeed);
    seedRandomUnit(header.unitSeed);

    long frame = 0;
    Game game;
    game.input = recorder.input(windowInput(game.window));
    if (!game.start()) return -1;
    saveShots(game, options, frame);
    bool told = false;
    recorder.endFrame();
    tellWhenStopped(recorder, options.recordFile, told);
    while (game.isOpen()) {
        ++frame;
        game.step();
        recorder.endFrame();
        tellWhenStopped(recorder, options.recordFile, told);
    }
    recorder.finish();
    // Asked once more, so that a stop that shows only in finish() still changes the exit status.
    tellWhenStopped(recorder, options.recordFile, told);
    if (options.check) std::cout << "frames " << frame << "\n" << describeGameState(game) << std::flush;
    return told ? kRecordingStopped : 0;
}

int replaySession(const CommandLineOptions& options) {
    const std::string& path = options.replayFile;
    RecordedSession session;
    std::string error;
    if (!loadSession(path, session, error)) {
        complain(path, error);
        return 2;
    }
    if (session.header.gameVersion != kGameVersion)
        complain(path, "recorded by version " + session.header.gameVersion + " of the game, this is " + kGameVersion);
    std::srand(session.header.randSeed);
    seedRandomUnit(session.header.unitSeed);

    SessionReplay replay(session);
    // Declared outside the try, so that the game survives a ReplayCutOff and its state can still
    // be printed; it stays null when the exception comes before it is made.
    std::unique_ptr<Game> game;
    long frame = 0;
    try {
        replay.beginFrame(0);
        game = std::make_unique<Game>();
        game->input = replay.input(game->window, !options.check);
        if (!game->start()) return -1;
        replay.endFrame();
        game->screens->settings = session.header.settings;
        game->music.setVolume(static_cast<float>(session.header.settings.volume));
        if (options.check) game->window.setVisible(false);
        saveShots(*game, options, frame);
        const bool unlimited = options.fast || options.check;
        // Frame 0 is already played: with a frameCount() of 3 the loop steps frames 1 and 2, then
        // stops.
        while (frame + 1 < static_cast<long>(replay.frameCount()) && game->isOpen()) {
            ++frame;
            // Lifted before each step, so that a limit set during one step does not slow the next.
            if (unlimited) game->window.setFramerateLimit(0);
            replay.beginFrame(static_cast<std::size_t>(frame));
            game->step();
            replay.endFrame();
        }
        if (!session.ended && game->isOpen() && session.lastFramePartial)
            complain(path, "the recording stops inside frame " + std::to_string(frame) +
                               ", where the recording game was killed or crashed; the replay got through it");
        else if (!session.ended && game->isOpen())
            complain(path, "the recording ends after frame " + std::to_string(frame) +
                               " without its end mark (the recording game was killed or crashed there)");
    } catch (const ReplayCutOff& cut) {
        complain(path, std::string(cut.what()) + ", where the recording game was killed or crashed");
    } catch (const ReplayDiverged& diverged) {
        complain(path, std::string("this game plays the session differently: ") + diverged.what());
        // Unlike a cut-off recording, which goes on to the printout and returns 0, a diverged
        // replay prints no state.
        return 3;
    }
    if (options.check && game) std::cout << "frames " << frame << "\n" << describeGameState(*game) << std::flush;
    return 0;
}
