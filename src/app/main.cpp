#include <cstdlib>
#include <ctime>

#include "app/DisplayCheck.h"
#include "app/Game.h"

#ifdef _WIN32
// Ask hybrid-graphics drivers for the faster graphics processor.
extern "C" {
__declspec(dllexport) unsigned long NvOptimusEnablement = 1;
__declspec(dllexport) int AmdPowerXpressRequestHighPerformance = 1;
}
#endif

int main(int, char**) {
    std::srand(static_cast<unsigned int>(std::time(nullptr)));
    if (!displayReachable()) return 1;
    Game game;
    if (!game.start()) return -1;
    while (game.isOpen()) game.step();
    return 0;
}
