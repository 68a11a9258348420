#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "app/AssetStore.h"
#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/DisplayCheck.h"
#include "app/Game.h"
#include "app/SessionRun.h"
#include "app/SoundDevice.h"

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
            std::cerr << "zorbelline: " << *path << ": cannot tell where it is (the working folder is gone?): "
                      << error.message() << std::endl;
            return 2;
        }
        *path = full.string();
    }
    enterInstalledDataFolder();
    DisplayConnection display;  // held until the game ends
    if (!display.open()) return 1;
    assetStore().setSoundDevice(soundDeviceOpens());
    if (!options.recordFile.empty()) return recordSession(options);
    if (!options.replayFile.empty()) return replaySession(options);

    std::srand(static_cast<unsigned int>(std::time(nullptr)));
    Game game;
    if (!game.start()) return -1;
    while (game.isOpen()) game.step();
    return 0;
}
