#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>

#include "base/AssetStore.h"
#include "base/PlayerFiles.h"
#include "base/Report.h"
#include "game/Game.h"
#include "main/CommandLine.h"
#include "main/DataFolder.h"
#include "main/DisplayCheck.h"
#include "main/ExitStatus.h"
#include "main/KeptPlay.h"
#include "main/SessionRun.h"
#include "main/StopSignals.h"
#include "main/WaitingGames.h"
#include "session/KeptGames.h"
#include "base/SoundDevice.h"

#ifdef _WIN32
// Ask hybrid-graphics drivers for the faster graphics processor.
extern "C" {
__declspec(dllexport) unsigned long NvOptimusEnablement = 1;
__declspec(dllexport) int AmdPowerXpressRequestHighPerformance = 1;
}
#endif

int main(int argc, char** argv) {
    CommandLineOptions options;
    const CommandLineOutcome outcome =
        parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), options, std::cout, std::cerr);
    if (!outcome.runGame) return outcome.exitStatus;
    // A game played (not recorded, not replayed) takes SIGTERM, SIGHUP and
    // SIGINT as a request to end, at the next frame, keeping what the player
    // chose; asked for before any thread starts. A recording keeps its own way:
    // the frame in hand is written and the game ends at once.
    std::optional<StopSignals> stopSignals;
    if (options.recordFile.empty() && options.replayFile.empty()) stopSignals.emplace();
    // Files named on the command line are where the player meant, before the
    // installed game moves into its data folder.
    // A working folder that was deleted has no path to start from.
    for (std::string* path : {&options.recordFile, &options.replayFile, &options.shotsFolder}) {
        if (path->empty()) continue;
        std::error_code error;
        const std::filesystem::path full = std::filesystem::absolute(*path, error);
        if (error) {
            reportProblem(*path + ": cannot tell where it is (the working folder is gone?): " + error.message());
            return ExitStatus::BadInput;
        }
        *path = full.string();
    }
    // The player's files, found once; a replay and --defaults keep none.
    PlayerFiles files;
    std::string stateFolder;
    if (!options.defaults && options.replayFile.empty()) {
        std::string problem;
        const PlayerPaths paths = resolvePlayerPaths(std::getenv, problem);
        files = PlayerFiles(paths);
        stateFolder = paths.stateFolder;
        if (!problem.empty()) reportProblem(problem);
    }
    enterInstalledDataFolder();
    // An unseen replay needs no display: it has no window and no picture.
    const bool unseen = playsUnseen(options);
    DisplayConnection display;  // held until the game ends
    if (!unseen && !display.open(options.verbose)) return ExitStatus::NoDisplay;
    if (!options.verbose) quietSoundLibraries();
    // Every picture and sound, decoded once and shared; it outlives the game.
    AssetStore assets(!unseen && soundDeviceOpens(), !unseen);
    if (!options.replayFile.empty()) return replaySession(options, assets);
    WaitingGames waiting(files);
    if (!options.recordFile.empty()) return recordSession(options, assets, std::move(files), waiting);

    // Every game the player plays is kept in the player's state folder.
    KeptGames kept(stateFolder);
    std::string problem;
    if (!stateFolder.empty() && !kept.open(problem)) reportProblem(problem);
    if (!options.defaults) return playKeptGames(assets, std::move(files), kept, *stopSignals, waiting);

    std::srand(static_cast<unsigned int>(std::time(nullptr)));
    GameSeams seams;
    seams.kept = files.loadSettings();
    seams.files = std::move(files);
    Game game(assets, GameInput(), std::move(seams));
    if (!game.start()) return ExitStatus::NoFont;
    int signal = 0;
    while (game.isOpen()) {
        game.step();
        waiting.afterFrame();
        if (signal == 0 && (signal = stopSignals->taken()) != 0) game.leave();
    }
    return signal == 0 ? ExitStatus::Ok : ExitStatus::EndedBySignal + signal;
}
