#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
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
    DisplayConnection display;  // held until the game ends
    if (!display.open()) return ExitStatus::NoDisplay;
    // Every picture and sound, decoded once and shared; it outlives the game.
    AssetStore assets(soundDeviceOpens());
    if (!options.recordFile.empty()) return recordSession(options, assets, std::move(files));
    if (!options.replayFile.empty()) return replaySession(options, assets);

    // Every game the player plays is kept in the player's state folder.
    KeptGames kept(stateFolder);
    std::string problem;
    if (!stateFolder.empty() && !kept.open(problem)) reportProblem(problem);
    if (!options.defaults) return playKeptGames(assets, std::move(files), kept);

    std::srand(static_cast<unsigned int>(std::time(nullptr)));
    GameSeams seams;
    seams.kept = files.loadSettings();
    seams.files = std::move(files);
    Game game(assets, GameInput(), std::move(seams));
    if (!game.start()) return ExitStatus::NoFont;
    while (game.isOpen()) game.step();
    return ExitStatus::Ok;
}
