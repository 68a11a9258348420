#include <cstdlib>
#include <ctime>
#include <iostream>

#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/Game.h"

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
    enterInstalledDataFolder();
    std::srand(static_cast<unsigned int>(std::time(nullptr)));
    Game game;
    if (!game.start()) return -1;
    while (game.isOpen()) game.step();
    return 0;
}
