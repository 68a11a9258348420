// Draws the time-up screen with a table of best games, the new one a new best,
// into a PNG, as the README shows it:
//   zorb_timeup_shot <out.png>     (run in the game's folder, with a display)
#include <SFML/Graphics.hpp>

#include <iostream>

#include "base/AssetStore.h"
#include "base/GameSettings.h"
#include "screens/MenuScreens.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zorb_timeup_shot OUT.png\n";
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
    sf::RenderTexture canvas;
    if (!canvas.create(640, 480)) return 1;
    canvas.clear();
    screens.drawTimeUp(canvas);
    canvas.display();
    return canvas.getTexture().copyToImage().saveToFile(argv[1]) ? 0 : 1;
}
