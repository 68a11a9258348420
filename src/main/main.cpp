#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>

#include "base/AssetStore.h"
#include "game/Game.h"
#include "main/CommandLine.h"
#include "main/DataFolder.h"
#include "main/DisplayCheck.h"
#include "main/ExitStatus.h"
#include "main/SessionRun.h"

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
    for (std::string* path : {&options.recordFile, &options.replayFile, &options.shotsFolder})
        if (!path->empty()) *path = std::filesystem::absolute(*path).string();
    enterInstalledDataFolder();
    if (!displayReachable()) return ExitStatus::NoDisplay;
    // Every picture and sound, decoded once and shared; it outlives the game.
    AssetStore assets;
    if (!options.recordFile.empty()) return recordSession(options, assets);
    if (!options.replayFile.empty()) return replaySession(options, assets);

    std::srand(static_cast<unsigned int>(std::time(nullptr)));
    Game game(assets);
    if (!game.start()) return ExitStatus::NoFont;
    while (game.isOpen()) game.step();
    return ExitStatus::Ok;
}
