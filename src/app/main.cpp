#include <cstdlib>
#include <ctime>
#include <iostream>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/SessionRun.h"

#ifdef _WIN32
// Ask hybrid-graphics drivers for the faster graphics processor.
extern "C" {
__declspec(dllexport) unsigned long NvOptimusEnablement = 1;
__declspec(dllexport) int AmdPowerXpressRequestHighPerformance = 1;
}
#endif

int main(int argc, char** argv) {
    const CommandLine options = parseCommandLine(argc, argv);
    if (!options.error.empty()) {
        std::cerr << "zorbelline: " << options.error << std::endl;
        printUsage(std::cerr);
        return 2;
    }
    if (options.help) {
        printUsage(std::cout);
        return 0;
    }
    if (!options.recordFile.empty()) return recordSession(options);
    if (!options.replayFile.empty()) return replaySession(options);

    std::srand(static_cast<unsigned int>(std::time(nullptr)));
    Game game;
    if (!game.start()) return -1;
    while (game.isOpen()) game.step();
    return 0;
}
