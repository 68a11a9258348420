// Draws the time-up screen with a table of best games, the new one a new best,
// into a PNG, as the README shows it; with --watch, the games kept with their
// recordings and the second one chosen for watching:
//   zorb_timeup_shot <out.png> [--watch]     (run in the game's folder, with a display)
#include <SFML/Graphics.hpp>

#include <iostream>
#include <string>

#include "base/AssetStore.h"
#include "base/GameSettings.h"
#include "screens/MenuScreens.h"

int main(int argc, char** argv) {
    const bool watch = argc == 3 && std::string(argv[2]) == "--watch";
    if (argc != 2 && !watch) {
        std::cerr << "usage: zorb_timeup_shot OUT.png [--watch]\n";
        return 2;
    }
    sf::Font font;
    if (!font.loadFromFile("fonts/zxspectr.ttf")) return 1;
    AssetStore assets(false);
    GameSettings settings;
    MenuScreens screens(font, assets, settings);
    screens.totalScore = 1372;
    screens.livesSaved = 3;
    screens.bestGames = {{1372, 3, true, "2026-12-17"}, {1208, 3, false, "2026-12-02"}, {955, 2, true, "2026-11-28"},
                         {640, 1, true, "2026-11-20"},  {412, 1, false, "2026-11-19"}, {96, 0, true, "2026-11-19"}};
    screens.newBestPlace = 0;
    if (watch) {
        // Every game but the one from before recordings were kept has its recording.
        for (std::size_t row = 0; row < screens.bestGames.size(); ++row)
            if (row != 3) screens.bestGames[row].recording = "game-" + std::to_string(row) + ".session";
        screens.watchOffered = true;
        screens.watchChoice = 1;
    }
    sf::RenderTexture canvas;
    if (!canvas.create(640, 480)) return 1;
    canvas.clear();
    screens.drawTimeUp(canvas);
    canvas.display();
    return canvas.getTexture().copyToImage().saveToFile(argv[1]) ? 0 : 1;
}
