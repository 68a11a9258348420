// Prints how fast the game starts and draws, and how much memory it takes,
// each beside the figure that bounds it:
//  - the city painted the plain way (a sprite per cell) and the game's way,
//    median CPU ms of clear + draw + display with 101 ants, in each view;
//  - the game's city draw with hidden movers outlined and without, the hero
//    where blocks hide it in one view, in each view;
//  - a bare 640 x 480 window that clears, draws one picture over the whole
//    window and displays: the floor of any frame;
//  - a whole play frame with 5 and with 101 ants;
//  - start to first frame of the game and of the bare window (fresh processes);
//  - peak memory with 5 and with 101 ants (fresh processes);
//  - one mission set-up at 101 ants, and the frames that take 40 queued events
//    with G held at the question and 10 key presses at the score card;
//  - a play frame without a sound device (OpenAL's ALSA backend on a device
//    that does not exist) beside one on OpenAL's null device (fresh processes);
//  - with a long recorded session (bench/run.sh records a whole game): frames
//    a second of its replay drawn (as --check played before) and unseen (as
//    --check plays now), and the wall time of restoring the whole game unseen
//    as `--replay --check` does (fresh processes); frames a second of unseen
//    play with 101 ants.
// CPU time counts every thread of the process (the software rasteriser's too).
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/AssetStore.h"
#include "main/ReplayedGame.h"
#include "session/SessionFile.h"
#include "base/PlayerFiles.h"
#include "game/Game.h"
#include "game/GameState.h"
#include "game/MissionSetup.h"
#include "base/SoundDevice.h"
#include "support/TestGame.h"
#include "support/LiteralDraw.h"
#include "support/ScriptedInput.h"

namespace {

using Clock = std::chrono::steady_clock;

double cpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double wallMillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// Median CPU ms of `frames` runs of `work`.
double medianCpu(int frames, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        const double start = cpuMilliseconds();
        work();
        times.push_back(cpuMilliseconds() - start);
    }
    return median(times);
}

double peakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// A game whose keyboard and events the bench controls, started, intro shown.
struct BenchGame {
    // `soundDevice` false: as the game starts on a machine without one.
    explicit BenchGame(bool soundDevice = true) : assets(soundDevice) {
        if (!started) return;
        game.step();
        game.window.setFramerateLimit(0);
    }
    ScriptedInput keys;
    AssetStore assets;
    TestGame game{assets, keys.input()};
    bool started = game.start();
    // A mission of 5 * (rescued + 1) ants (101 at most) that cannot bite.
    void mission(int rescued) {
        game.heroIsGirl = true;
        game.rescuedCount = rescued;
        setUpMission(game.missionCast(), true, rescued, game.greetingPending);
        for (Ant& ant : game.ants) ant.biteDamage = 0;
        game.gameState = GameState::Playing;
    }
};

// --- modes run in a fresh process -------------------------------------------

int startGame() {
    const Clock::time_point launched = Clock::now();
    const double cpu = cpuMilliseconds();
    // As the game starts: the player's files found and the settings read.
    std::string problem;
    PlayerFiles files(resolvePlayerPaths(std::getenv, problem));
    GameSeams seams;
    seams.kept = files.loadSettings();
    seams.files = std::move(files);
    AssetStore assets;
    Game game(assets, GameInput(), std::move(seams));
    if (!game.start()) return 1;
    game.step();
    std::printf("%.2f %.2f %.1f\n", wallMillisecondsSince(launched), cpuMilliseconds() - cpu, peakMiB());
    return 0;
}

int startBareWindow() {
    const Clock::time_point launched = Clock::now();
    const double cpu = cpuMilliseconds();
    sf::RenderWindow window(sf::VideoMode(640, 480, 32), "Zorbelline", sf::Style::Default);
    sf::Texture picture;
    picture.loadFromFile("images/intro_white.png");
    window.clear();
    window.draw(sf::Sprite(picture));
    window.display();
    std::printf("%.2f %.2f %.1f\n", wallMillisecondsSince(launched), cpuMilliseconds() - cpu, peakMiB());
    return 0;
}

int memoryAt(int rescued) {
    BenchGame bench;
    if (!bench.started) return 1;
    bench.mission(rescued);
    for (int i = 0; i < 40; ++i) bench.game.step();
    std::printf("%.1f %zu\n", peakMiB(), bench.game.ants.size());
    return 0;
}

// Mean CPU ms per play frame, 5 ants, counting every thread (the music's
// stream too), as the game starts: the sound device looked for first.
int playFrames(int frames) {
    const bool device = soundDeviceOpens();
    BenchGame bench(device);
    if (!bench.started) return 1;
    bench.mission(0);
    const double start = cpuMilliseconds();
    for (int i = 0; i < frames; ++i) {
        bench.game.gameState = GameState::Playing;
        bench.game.step();
    }
    std::printf("%.3f %d\n", (cpuMilliseconds() - start) / frames, device ? 1 : 0);
    return 0;
}

// Replays the session in FILE, drawn or unseen, as `--replay FILE --check`
// sets up its game; prints frames a second of the frames played (at most
// `frames`, all when 0), the wall ms from the start of the process to the
// last frame, and the frames played.
int replayFrames(const std::string& path, bool drawn, long frames) {
    const Clock::time_point launched = Clock::now();
    RecordedSession session;
    std::string error;
    if (!loadSession(path, session, error)) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
        return 1;
    }
    AssetStore assets(drawn, drawn);
    ReplayedGame replayed(session, assets, drawn);
    replayed.game().setDrawing(drawn);
    if (!replayed.start(false)) return 1;
    if (!drawn) replayed.game().renderWindow().setVisible(false);
    const Clock::time_point first = Clock::now();
    while ((frames == 0 || replayed.frame() < frames) && replayed.playFrame()) {
    }
    const double playMs = wallMillisecondsSince(first);
    std::printf("%.1f %.1f %ld\n", replayed.frame() / (playMs / 1e3), wallMillisecondsSince(launched),
                replayed.frame());
    return 0;
}

// Frames a second of unseen play with 5 * (rescued + 1) ants that cannot
// bite, and the ants in play.
int unseenPlay(int rescued, int frames) {
    BenchGame bench;
    if (!bench.started) return 1;
    bench.mission(rescued);
    bench.game.setDrawing(false);
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < frames; ++i) {
        bench.game.gameState = GameState::Playing;
        bench.game.step();
    }
    std::printf("%.1f %zu\n", frames / (wallMillisecondsSince(start) / 1e3), bench.game.ants.size());
    return 0;
}

// Runs this program in a mode `runs` times (with `environment` set before it);
// the medians of the numbers it prints.
std::array<double, 3> inFreshProcesses(const std::string& mode, int runs, const std::string& environment = "") {
    std::vector<double> first, second, third;
    for (int i = 0; i < runs; ++i) {
        const std::string command =
            environment + " /proc/" + std::to_string(getpid()) + "/exe " + mode + " 2>/dev/null";
        FILE* child = popen(command.c_str(), "r");
        double a = 0, b = 0, c = 0;
        if (child != nullptr && std::fscanf(child, "%lf %lf %lf", &a, &b, &c) >= 2) {
            first.push_back(a);
            second.push_back(b);
            third.push_back(c);
        }
        if (child != nullptr) pclose(child);
    }
    return {median(first), median(second), median(third)};
}

// --- the figures ------------------------------------------------------------

int figures(int frames, const std::string& longSession) {
    const auto gameStart = inFreshProcesses("start-game", 5);
    const auto bareStart = inFreshProcesses("start-bare", 5);
    const auto memory5 = inFreshProcesses("memory 0", 1);
    const auto memory101 = inFreshProcesses("memory 20", 1);
    // No sound device: ALSA on a device that is not there, as on a machine without a card.
    const std::string noDeviceConf = "/tmp/zorbelline-bench-no-sound.conf";
    std::ofstream(noDeviceConf) << "[alsa]\ndevice = zorbelline-no-such-device\n";
    const std::string playMode = "play-frames " + std::to_string(frames * 3);
    const auto nullDevice = inFreshProcesses(playMode, 3, "ALSOFT_DRIVERS=null");
    const auto noDevice = inFreshProcesses(playMode, 3, "ALSOFT_DRIVERS=alsa ALSOFT_CONF=" + noDeviceConf);
    std::remove(noDeviceConf.c_str());

    BenchGame bench;
    if (!bench.started) return 1;
    TestGame& game = bench.game;
    sf::RenderWindow& window = game.window;

    // The floor: one picture over the whole window.
    const sf::Texture& cover = game.assets.ready("images/intro_white.png");
    const double bareFrame = medianCpu(frames, [&] {
        window.clear();
        window.setView(window.getDefaultView());
        window.draw(sf::Sprite(cover));
        window.display();
    });

    bench.mission(20);
    std::printf("city draw, clear + draw + display, %zu ants, median CPU ms over %d frames:\n", game.ants.size(),
                frames);
    std::printf("  view   plain walk   game's draw   ratio\n");
    double worstRatio = 0;
    for (int view = 0; view < 4; ++view) {
        game.roster.turnView(game.city, view);
        game.gameView.setCenter(game.city.isoPosition(game.player.x, game.player.y, game.player.level));
        const LiteralDraw plain(game.city, game.assets);
        auto frame = [&](const std::function<void()>& paint) {
            return medianCpu(frames, [&] {
                window.clear();
                window.setView(game.gameView);
                paint();
                window.display();
            });
        };
        const double literal = frame([&] { plain.draw(game.city, game.roster, window); });
        const double lean = frame([&] { game.roster.draw(game.city, window); });
        worstRatio = std::max(worstRatio, lean / literal);
        std::printf("  %d     %8.2f     %8.2f      %.3f\n", view, literal, lean, lean / literal);
    }
    game.city.resetView();

    // The same draw with the hidden movers outlined: the hero five steps from
    // the gate, where a stack of blocks hides it in the third view, a dozen
    // ants around it within the outlines' reach.
    bench.mission(20);
    game.player.x = 58;
    game.player.y = 136;
    int near = 0;
    for (int dy = -5; dy <= 5 && near < 12; dy += 2)
        for (int dx = -5; dx <= 5 && near < 12; dx += 2) {
            const int x = 58 + dx, y = 136 + dy;
            if (game.city.kindAt(x, y, 1) == TileKind::Block || (dx == 0 && dy == 0)) continue;
            Ant& ant = game.ants[near++];
            ant.x = x;
            ant.y = y;
            ant.level = 1;
        }
    std::printf("city draw with outlines / without, %zu ants (%d near the hero), median CPU ms over %d frames:\n",
                game.ants.size(), near, frames);
    std::printf("  view   without   with outlines   ratio\n");
    double worstOutlineRatio = 0;
    for (int view = 0; view < 4; ++view) {
        game.roster.turnView(game.city, view);
        game.gameView.setCenter(game.city.isoPosition(game.player.x, game.player.y, game.player.level));
        // Frames with and without taken in turns, after a few unmeasured
        // ones, so that neither meets the machine in another mood.
        std::vector<double> times[2];
        for (int i = -4; i < 2 * frames; ++i) {
            const bool outlines = i % 2 != 0;
            const double start = cpuMilliseconds();
            window.clear();
            window.setView(game.gameView);
            game.roster.draw(game.city, window, outlines);
            window.display();
            if (i >= 0) times[outlines].push_back(cpuMilliseconds() - start);
        }
        const double without = median(times[0]);
        const double with = median(times[1]);
        worstOutlineRatio = std::max(worstOutlineRatio, with / without);
        std::printf("  %d     %8.2f     %8.2f      %.3f\n", view, without, with, with / without);
    }
    game.city.resetView();

    std::vector<double> playFrames;
    for (int rescued : {0, 20}) {
        bench.mission(rescued);
        playFrames.push_back(medianCpu(frames, [&] {
            game.gameState = GameState::Playing;
            game.step();
        }));
    }

    std::vector<double> setUps;
    for (int i = 0; i < frames; ++i) {
        const double start = cpuMilliseconds();
        bench.mission(20);
        setUps.push_back(cpuMilliseconds() - start);
    }

    // The question with G held and 40 pointer moves queued: 40 set-ups in one frame.
    game.rescuedCount = 20;
    game.gameState = GameState::ChooseHero;
    bench.keys.held.insert(sf::Keyboard::G);
    for (int i = 0; i < 40; ++i) {
        sf::Event move;
        move.type = sf::Event::MouseMoved;
        move.mouseMove = {100 + i, 100};
        bench.keys.events.push_back(move);
    }
    Clock::time_point start = Clock::now();
    game.step();
    const double questionFrame = wallMillisecondsSince(start);
    bench.keys.held.clear();

    // The score card with 10 key presses queued: 10 set-ups in one frame.
    game.rescuedCount = 20;
    game.gameState = GameState::ScoreCardWait;
    for (int i = 0; i < 10; ++i) bench.keys.events.push_back(ScriptedInput::keyEvent(sf::Event::KeyPressed, sf::Keyboard::A));
    start = Clock::now();
    game.step();
    const double scoreCardFrame = wallMillisecondsSince(start);

    const auto unseen5 = inFreshProcesses("unseen-play 0 " + std::to_string(frames * 20), 3);
    const auto unseen101 = inFreshProcesses("unseen-play 20 " + std::to_string(frames * 20), 3);

    std::printf("bare window frame (clear, one 640 x 480 picture, display): %8.2f ms CPU\n", bareFrame);
    std::printf("whole play frame, 5 ants:                 %8.2f ms CPU  (%.2f x bare frame)\n", playFrames[0],
                playFrames[0] / bareFrame);
    std::printf("whole play frame, 101 ants:               %8.2f ms CPU  (%.2f x bare frame)\n", playFrames[1],
                playFrames[1] / bareFrame);
    std::printf("game's draw / plain walk, worst view:     %8.3f\n", worstRatio);
    std::printf("city draw with outlines / without, worst: %8.3f\n", worstOutlineRatio);
    std::printf("start to first frame, game:               %8.1f ms wall, %8.1f ms CPU (median of 5)\n", gameStart[0],
                gameStart[1]);
    std::printf("start to first frame, bare window:        %8.1f ms wall, %8.1f ms CPU (median of 5)\n", bareStart[0],
                bareStart[1]);
    std::printf("  game / bare:                            %8.2f wall, %.2f CPU\n", gameStart[0] / bareStart[0],
                gameStart[1] / bareStart[1]);
    std::printf("peak memory at the first frame, game:     %8.1f MiB; bare window: %.1f MiB\n", gameStart[2],
                bareStart[2]);
    std::printf("peak memory, 5 ants:                      %8.1f MiB\n", memory5[0]);
    std::printf("peak memory, 101 ants:                    %8.1f MiB  (%+.1f MiB)\n", memory101[0],
                memory101[0] - memory5[0]);
    std::printf("mission set-up, 101 ants, median:         %8.3f ms CPU\n", median(setUps));
    std::printf("question frame, G held, 40 events queued: %8.1f ms wall\n", questionFrame);
    std::printf("score card frame, 10 key presses queued:  %8.1f ms wall\n", scoreCardFrame);
    std::printf("play frame, 5 ants, no sound device:      %8.2f ms CPU (%s); null device: %.2f ms CPU (%.2f x)\n",
                noDevice[0], noDevice[1] == 0 ? "none found" : "a device was found!", nullDevice[0],
                noDevice[0] / nullDevice[0]);
    std::printf("unseen play, %3.0f ants:                    %8.0f frames a second\n", unseen5[1], unseen5[0]);
    std::printf("unseen play, %3.0f ants:                    %8.0f frames a second (a 22,400-frame game: %.2f s)\n",
                unseen101[1], unseen101[0], 22400 / unseen101[0]);
    if (longSession.empty()) return 0;
    // Drawn: the first 1000 frames (a drawn whole game takes minutes).
    const auto drawn = inFreshProcesses("replay " + longSession + " drawn 1000", 3);
    const auto unseen = inFreshProcesses("replay " + longSession + " unseen 0", 3);
    std::printf("replay of %s (%.0f frames), median of 3 fresh processes:\n", longSession.c_str(), unseen[2]);
    std::printf("  drawn (--check before):                 %8.0f frames a second\n", drawn[0]);
    std::printf("  unseen (--check now):                   %8.0f frames a second (%.0f x)\n", unseen[0],
                unseen[0] / drawn[0]);
    std::printf("  restore of the whole game, unseen:      %8.0f ms wall, process start to its last frame\n",
                unseen[1]);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "start-game") return startGame();
    if (mode == "start-bare") return startBareWindow();
    if (mode == "memory") return memoryAt(argc > 2 ? std::atoi(argv[2]) : 0);
    if (mode == "play-frames") return playFrames(argc > 2 ? std::max(1, std::atoi(argv[2])) : 300);
    if (mode == "unseen-play" && argc > 3) return unseenPlay(std::atoi(argv[2]), std::max(1, std::atoi(argv[3])));
    if (mode == "replay" && argc > 4) return replayFrames(argv[2], std::string(argv[3]) == "drawn", std::atol(argv[4]));
    std::srand(1);
    return figures(argc > 1 ? std::max(5, std::atoi(argv[1])) : 100, argc > 2 ? argv[2] : "");
}
