/*
 * Plays a recorded session back through a game that takes its input and time from the recording.
 * The constructor opens frame 0 and start() closes it, so start() must come before playFrame(),
 * which runs one game step per recorded frame. handOver() then switches the same game to other
 * input and a running clock.
 */
#include "main/ReplayedGame.h"

#include <cstdlib>

#include "game/GameWindow.h"

ReplayedGame::ReplayedGame(const RecordedSession& session, AssetStore& assets, bool window,
                           sf::RenderWindow* playedIn)
    : session(session), replayed(session), insideAnother(playedIn != nullptr) {
    std::srand(session.header.randSeed);
    recordedClock = replayed.clock();
    // Frame 0 begins before the game is made: making it reads the clock.
    replayed.beginFrame(0);
    GameSeams seams;
    // Holds this object's address, so the object must not move while the game lives; going through
    // now() lets handOver() change the time source later.
    seams.clock = [this] { return now(); };
    seams.unitSeed = session.header.unitSeed;
    seams.inputRule = session.header.inputRule;
    seams.window = window;
    seams.handedWindow = playedIn;
    seams.playback = insideAnother;
    played = std::make_unique<Game>(assets, GameInput(), std::move(seams));
}

sf::Time ReplayedGame::now() const {
    return handedOver ? handOverTime + clockAfter() : recordedClock();
}

bool ReplayedGame::start(bool closable, bool asFastAsTheyCome) {
    unlimited = asFastAsTheyCome;
    Game& game = *played;
    game.setInput(replayed.input(insideAnother ? nullptr : game.renderWindow().get(), closable));
    if (!game.start()) return false;
    replayed.endFrame();
    game.useSettings(session.header.settings, session.header.keys);
    return true;
}

bool ReplayedGame::playFrame() {
    // With 10 frames the last is frame 9: once lastFrame is 9, 9 + 1 >= 10 ends the playback.
    if (replayed.stop() != SessionReplay::Stop::None || lastFrame + 1 >= frameCount() || !played->isOpen())
        return false;
    ++lastFrame;
    // Set again each frame: the options screen re-creates the window.
    if (unlimited) played->renderWindow().setFramerateLimit(0);
    replayed.beginFrame(static_cast<std::size_t>(lastFrame));
    played->step();
    replayed.endFrame();
    return true;
}

void ReplayedGame::playOn(const std::function<void(long frame, long frames)>& progress) {
    while (playFrame())
        if (progress) progress(lastFrame, frameCount());
}

void ReplayedGame::handOver(GameInput input, std::function<sf::Time()> clock) {
    handOverTime = recordedClock();
    // Starts at zero here, because now() adds it to handOverTime: 2 s after a hand-over at 90 s
    // the game reads 92 s.
    if (!clock) clock = [real = sf::Clock()] { return real.getElapsedTime(); };
    clockAfter = std::move(clock);
    handedOver = true;
    played->renderWindow().setFramerateLimit(kFramesPerSecond);
    played->setInput(std::move(input));
    played->setDrawing(true);
}
