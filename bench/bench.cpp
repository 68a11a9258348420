// Prints how fast the game starts and draws, and how much memory it takes:
// the time from start to the first frame, the median time of one city draw
// plus display in the 640 x 480 window, and the peak resident memory.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/Game.h"
#include "app/GameState.h"
#include "app/MissionSetup.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 100;
    std::srand(1);

    const Clock::time_point launched = Clock::now();
    GameInput noInput;
    noInput.pollEvent = [](sf::Event&) { return false; };
    noInput.isKeyPressed = [](sf::Keyboard::Key) { return false; };
    Game game(noInput);
    if (!game.start()) return 1;
    game.step();
    const double firstFrame = millisecondsSince(launched);

    // A mission in the first view, the camera on the hero in the gate.
    game.window.setFramerateLimit(0);
    game.heroIsGirl = true;
    setUpMission(game.city, game.grenade, game.player, game.hostage, game.ants, game.antStartCells, game.antCount,
                 true, 0, game.greetingPending);
    game.gameView.setCenter(game.city.isoPosition(62, 137, 1));

    std::vector<double> drawTimes, playTimes;
    for (int i = 0; i < frames; ++i) {
        const Clock::time_point start = Clock::now();
        game.window.clear();
        game.window.setView(game.gameView);
        game.city.draw(game.window);
        game.window.display();
        drawTimes.push_back(millisecondsSince(start));
    }
    gameState = GameState::Playing;
    for (int i = 0; i < frames; ++i) {
        const Clock::time_point start = Clock::now();
        game.step();
        playTimes.push_back(millisecondsSince(start));
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("start to first frame:        %8.1f ms\n", firstFrame);
    std::printf("city draw + display, median: %8.1f ms (%d frames; %.1f frames/s possible)\n", median(drawTimes),
                frames, 1000.0 / median(drawTimes));
    std::printf("whole play frame, median:    %8.1f ms (%d frames)\n", median(playTimes), frames);
    std::printf("peak resident memory:        %8.1f MiB\n", usage.ru_maxrss / 1024.0);
    return 0;
}
