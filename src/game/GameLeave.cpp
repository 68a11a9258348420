// However the player leaves (EXIT, the window closed, a signal that ends the
// game), what was chosen on the options screen is kept.
#include "base/SettingsText.h"
#include "game/Game.h"

void Game::keepChosenSettings() {
    PlayerSettings chosen = keptSettings;
    chosen.game = settings;
    // Compared as the file would hold them: every setting, however many there are.
    if (settingsText(chosen) == settingsText(keptSettings)) return;
    keptSettings = chosen;
    keepSettings();
}

void Game::leave() {
    keepWindowPlace();
    window.close();
    keepChosenSettings();
}
