#include "main/KeptPlay.h"

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <deque>
#include <random>

#include "base/PlayerFiles.h"
#include "base/Report.h"
#include "game/Game.h"
#include "game/GameWindow.h"
#include "main/BestGameWatch.h"
#include "main/ExitStatus.h"
#include "main/WaitingGames.h"
#include "main/StopSignals.h"
#include "session/KeptGames.h"
#include "session/SessionRecorder.h"
#include "session/SessionReplay.h"

namespace {

const char* const kGameVersion = ZORB_GAME_VERSION;
// A restore that takes longer than this shows how far it is.
constexpr float kProgressAfterSeconds = 0.5f;
// ... and shows it this often: each showing waits for the screen.
constexpr float kProgressEverySeconds = 0.05f;

// Where a game takes its input and time from. A restored game takes them from
// its recording, then, from the hand-over on, from the window and the clock.
struct InputSwitch {
    GameInput input;
    std::function<sf::Time()> clock;

    GameInput seam() {
        return {[this](sf::Event& event) { return input.pollEvent(event); },
                [this](sf::Keyboard::Key key) { return input.isKeyPressed(key); }};
    }
    std::function<sf::Time()> clockSeam() {
        return [this] { return clock(); };
    }
};

// The recorded input without its close requests: the game they closed is
// the one restored.
GameInput withoutCloseRequests(GameInput from) {
    from.pollEvent = [poll = from.pollEvent](sf::Event& event) {
        while (poll(event))
            if (event.type != sf::Event::Closed) return true;
        return false;
    };
    return from;
}

// The window's input, after the events given first (the hand-over's).
GameInput after(std::vector<sf::Event> first, GameInput from) {
    from.pollEvent = [first = std::move(first), next = std::size_t(0), poll = from.pollEvent](sf::Event& event) mutable {
        if (next < first.size()) {
            event = first[next++];
            return true;
        }
        return poll(event);
    };
    return from;
}

sf::Event keyPress(sf::Keyboard::Key key) {
    sf::Event event{};
    event.type = sf::Event::KeyPressed;
    event.key.code = key;
    return event;
}

// How a game of the run ended.
enum class Ended { Closed, TimeUpLeft, ContinueChosen, NoFont };

// One run of the game: its window, the player's files and the games played in it.
class KeptRun {
public:
    KeptRun(AssetStore& assets, PlayerFiles files, KeptGames& kept, StopSignals& stopSignals, WaitingGames& waiting)
        : assets(assets), files(std::move(files)), games(kept), stopSignals(stopSignals), waiting(waiting) {
        settings = this->files.loadSettings();
    }

    int run() {
        Ended ended = playNew();
        for (;;) {
            switch (ended) {
                case Ended::Closed: return signal == 0 ? ExitStatus::Ok : ExitStatus::EndedBySignal + signal;
                case Ended::NoFont: return ExitStatus::NoFont;
                case Ended::TimeUpLeft: ended = playNew(); break;
                case Ended::ContinueChosen:
                    if (!playContinued(ended)) ended = playNew();
                    break;
            }
        }
    }

private:
    GameSeams seamsOfAGame() {
        GameSeams seams;
        seams.handedWindow = &window;
        seams.watchOffered = true;
        seams.keepBestGame = [this](PlayerFiles& playerFiles, BestGame game, std::vector<BestGame>& table) {
            return games.gameEnded(playerFiles, std::move(game), table);
        };
        return seams;
    }

    // A new game, from its intro on.
    Ended playNew() {
        GameSeams seams = seamsOfAGame();
        SessionHeader header;
        header.gameVersion = kGameVersion;
        header.randSeed = static_cast<uint32_t>(std::time(nullptr));
        header.unitSeed = std::random_device{}();
        header.settings = settings.game;
        header.keys = settings.keys;
        header.inputRule = seams.inputRule;
        SessionRecorder recorder;
        std::string error;
        const bool recording = games.keeping() && recorder.open(games.startingPath(), header, error);
        if (games.keeping() && !recording) reportProblem(games.startingPath() + ": " + error + "; this game is not kept");
        std::srand(header.randSeed);

        const sf::Clock realClock;
        std::function<sf::Time()> clock = [&realClock] { return realClock.getElapsedTime(); };
        seams.clock = recording ? recorder.clock(clock) : clock;
        seams.unitSeed = header.unitSeed;
        seams.kept = settings;
        seams.files = files;
        seams.continueOffered = games.hasUnfinished();
        Game game(assets, GameInput(), std::move(seams));
        const GameInput fromWindow = heldBackFirst(windowInput(window));
        game.setInput(recording ? recorder.input(fromWindow) : fromWindow);
        if (!game.start()) return Ended::NoFont;
        if (recording) endFrame(recorder);
        return playOn(game, recording ? &recorder : nullptr, true);
    }

    // The last game, restored from its recording, then played on. False when
    // its recording does not restore: that is said in one line and the
    // recording kept aside.
    bool playContinued(Ended& ended) {
        const std::string path = games.unfinishedPath();
        auto refuse = [&](const std::string& why) {
            reportProblem(path + ": the last game cannot be continued (" + why + "); kept aside as " +
                          games.badPath() + ", a new game starts");
            games.keepAside();
            return false;
        };
        RecordedSession session;
        std::string error;
        if (!loadSession(path, session, error)) return refuse(error);
        const SessionHeader& header = session.header;
        if (header.gameVersion != kGameVersion)
            return refuse("recorded by version " + header.gameVersion + " of the game, this is " + kGameVersion);

        // The continued game is recorded from its first frame: the frames
        // replayed, then those played on.
        SessionRecorder recorder;
        const bool recording = recorder.open(games.continuedPath(), header, error);
        if (!recording) reportProblem(games.continuedPath() + ": " + error + "; the continued game is not kept");
        std::srand(header.randSeed);
        SessionReplay replay(session);
        // Frame 0 is the game's start-up: the game is made in it.
        replay.beginFrame(0);
        sf::Time lastReading;
        InputSwitch from;
        from.input = withoutCloseRequests(replay.input(&window, true));
        from.clock = [&lastReading, clock = replay.clock()] { return lastReading = clock(); };

        GameSeams seams = seamsOfAGame();
        seams.clock = recording ? recorder.clock(from.clockSeam()) : from.clockSeam();
        seams.unitSeed = header.unitSeed;
        seams.inputRule = header.inputRule;
        seams.kept = settings;
        seams.kept.game = header.settings;
        seams.kept.keys = header.keys;
        Game game(assets, GameInput(), std::move(seams));
        game.setInput(recording ? recorder.input(from.seam()) : from.seam());

        // Restored unseen: the rules only, as fast as they go. A restore that
        // takes long shows how far it is, a few times a second.
        const std::size_t frames = replay.frameCount();
        std::size_t frame = 0;
        const sf::Clock restoring;
        float shownAt = -1.f;
        game.setDrawing(false);
        if (!game.start()) return (ended = Ended::NoFont), true;
        window.setFramerateLimit(0);
        replay.endFrame();
        if (recording) endFrame(recorder);
        while (replay.stop() == SessionReplay::Stop::None && frame + 1 < frames && game.isOpen()) {
            // The frame the game was closed in is played without its close
            // request, except where the game asks the keyboard about every
            // event: there it is left out.
            const int state = game.state();
            if (frame + 2 == frames &&
                (state == GameState::ChooseHero || state == GameState::Options || state == GameState::Controls))
                break;
            ++frame;
            replay.beginFrame(frame);
            game.step();
            replay.endFrame();
            if (recording) endFrame(recorder);
            if (signal == 0 && (signal = stopSignals.taken()) != 0) game.leave();
            const float seconds = restoring.getElapsedTime().asSeconds();
            if (seconds >= kProgressAfterSeconds && seconds - shownAt >= kProgressEverySeconds) {
                shownAt = seconds;
                game.showRestoreProgress(static_cast<float>(frame + 1) / static_cast<float>(frames));
            }
        }
        window.setFramerateLimit(kFramesPerSecond);
        if (replay.stop() == SessionReplay::Stop::Diverged) {
            recorder.finish();
            ::unlink(games.continuedPath().c_str());
            return refuse(replay.stopReason());
        }
        if (!game.isOpen()) {
            // Closed while restoring: the last game stays as it was, to be continued.
            recorder.finish();
            ::unlink(games.continuedPath().c_str());
            ended = Ended::Closed;
            return true;
        }
        if (recording) games.continuedInPlace();

        // The hand-over: the player's time goes on from the game's last reading;
        // play stands paused (a press of the pause key, recorded as the
        // player's), and the window has the focus it has.
        game.keepFilesIn(files, settings);
        const sf::Time handOver = lastReading;
        const sf::Clock live;
        from.clock = [&live, handOver] { return handOver + live.getElapsedTime(); };
        std::vector<sf::Event> first;
        if (game.state() == GameState::Playing) {
            KeyBindings keys = game.keysOfNewGames();
            first.push_back(keyPress(keys.keyOf(Action::Pause)));
        }
        if (window.hasFocus()) {
            sf::Event focus{};
            focus.type = sf::Event::GainedFocus;
            first.push_back(focus);
        }
        from.input = heldBackFirst(after(std::move(first), windowInput(window)));
        game.setDrawing(true);
        ended = playOn(game, recording ? &recorder : nullptr, false);
        return true;
    }

    // Plays `game` until it is closed, its time-up screen is left or, on the
    // question screen, the last game is chosen to be continued.
    Ended playOn(Game& game, SessionRecorder* recorder, bool starting) {
        Ended ended = Ended::Closed;
        while (game.isOpen()) {
            const int before = game.state();
            game.step();
            if (recorder) endFrame(*recorder);
            if (!game.watchAsked().empty()) watch(game);
            waiting.afterFrame();
            // A signal that asks the game to end closes it as the window's close
            // does: the recording whole, the game left to be continued.
            if (signal == 0 && (signal = stopSignals.taken()) != 0) game.leave();
            if (starting && recorder && before == GameState::ChooseHero && game.state() == GameState::Story) {
                // A game begins with the hero's choice: from here it is the one to continue.
                starting = false;
                games.gameBegan();
            }
            // C counts while the question stands: a hero chosen in the same frame goes first.
            if (game.continueChosen() && game.state() == GameState::ChooseHero) {
                ended = Ended::ContinueChosen;
                break;
            }
            if ((before == GameState::TimeUp || before == GameState::TimeUpWait) && game.state() == GameState::Intro) {
                ended = Ended::TimeUpLeft;
                break;
            }
        }
        if (recorder) {
            recorder->finish();
            tellWhenStopped(*recorder);
        }
        files = game.playerFiles();
        settings = game.keptSettingsNow();
        return ended;
    }

    // The events held back from the game while it waited: they come first.
    GameInput heldBackFirst(GameInput from) {
        from.pollEvent = [this, poll = from.pollEvent](sf::Event& event) {
            if (heldBack.empty()) return poll(event);
            event = heldBack.front();
            heldBack.pop_front();
            return true;
        };
        return from;
    }

    // Plays back the kept game the player chose on a table of the best games,
    // while `game` waits on that table; then hands it back, told what it
    // missed (the focus, a close request) and why the playback failed, if it did.
    void watch(Game& game) {
        BestGameWatch watching(assets, window, windowInput(window));
        std::string problem;
        if (watching.start(games.recordingPath(game.watchAsked()), kGameVersion, problem)) {
            while (watching.frame())
                if (signal == 0 && (signal = stopSignals.taken()) != 0) break;
            problem = watching.problem();
        }
        for (const sf::Event& event : watching.takeEventsForTheGame()) heldBack.push_back(event);
        game.watchOver(problem);
        if (signal != 0) game.leave();
    }

    void endFrame(SessionRecorder& recorder) {
        recorder.endFrame();
        tellWhenStopped(recorder);
    }

    // Says once a run that a recording stopped; the game plays on.
    void tellWhenStopped(const SessionRecorder& recorder) {
        if (stopTold || recorder.stopReason().empty()) return;
        reportProblem(games.unfinishedPath() + ": the game's recording stopped at " + recorder.stopReason() +
                      "; the game plays on, the file keeps the frames before");
        stopTold = true;
    }

    AssetStore& assets;
    PlayerFiles files;
    PlayerSettings settings;  // what the settings file holds
    KeptGames& games;
    StopSignals& stopSignals;
    // Best games that waited for the table's lock, added once it is free.
    WaitingGames& waiting;
    int signal = 0;  // the signal that ended the run, or 0
    sf::RenderWindow window;  // every game of the run plays in it
    bool stopTold = false;
    // Events the window had for a game while it waited (see watch).
    std::deque<sf::Event> heldBack;
};

}  // namespace

int playKeptGames(AssetStore& assets, PlayerFiles files, KeptGames& kept, StopSignals& stopSignals,
                  WaitingGames& waiting) {
    return KeptRun(assets, std::move(files), kept, stopSignals, waiting).run();
}
