// The options and controls screens as states of the game loop.
#include "game/Frame.h"
#include "game/Game.h"
#include "game/GameWindow.h"
#include "screens/OptionsInput.h"

int Game::options() {
    int next = GameState::Options;
    sf::Event event;
    while (input.pollEvent(event)) {
        switch (handleOptionsEvent(*screens, input, pad.last().press())) {
            case OptionsOutcome::OpenControls: next = GameState::Controls; break;
            case OptionsOutcome::ApplyAndPlay:
                applySettings();
                next = GameState::Playing;
                break;
            case OptionsOutcome::Exit:
                keepWindowPlace();
                window.close();
                break;
            case OptionsOutcome::OpenBestGames:
                openBestGames();
                next = GameState::BestGames;
                break;
            case OptionsOutcome::Stay: break;
        }
    }
    // VOLUMEN is heard as it changes; it is kept on RETURN, as the other settings.
    music.setVolume(static_cast<float>(settings.volume));
    if (drawing) {
        beginFrame(window, menuView);
        screens->drawOptions(window);
    }
    return next;
}

void Game::useSettings(const GameSettings& chosen, const KeyBindings& keys) {
    settings = chosen;
    startingBindings = keys;
    applyRules();
}

void Game::applyRules() {
    music.setVolume(static_cast<float>(settings.volume));
    for (Ant& ant : ants) ant.biteDamage = settings.damage;
    grenade.blastRadius = settings.radius;
}

void Game::applySettings() {
    applyRules();
    // Every RETURN re-creates the window, changed or not; a window comes back
    // where and as large as the player left it.
    if (window.hasWindow() && !playback) {
        if (!playingFullscreen) {
            windowedPlace = placeOf(window);
            windowFrame = frameOf(window);
        }
        openGameWindow(window, settings.fullscreen, windowedPlace, windowFrame);
    }
    playingFullscreen = settings.fullscreen;
    fitViewsToWindow();
    keptSettings.game = settings;
    keptSettings.window = windowedPlace;
    keepSettings();
}

int Game::controlsScreen() {
    int next = GameState::Controls;
    controls.frameGuard = false;
    controls.refuseGameKeys = guided();
    sf::Event event;
    while (input.pollEvent(event)) {
        const std::map<int, sf::Keyboard::Key> before = bindings.keys;
        if (handleControlsEvent(*screens, bindings, controls, event, input, pad.last().press()) ==
            ControlsOutcome::BackToOptions)
            next = GameState::Options;
        // A new key (or RESET) is kept, and every new game starts with it
        // (a session recorded before: with the keys it started with).
        if (bindings.keys != before) {
            keptSettings.keys = bindings;
            keepSettings();
            if (inputRule >= InputRule::Fair) startingBindings = bindings;
        }
    }
    if (drawing) {
        beginFrame(window, menuView);
        const KeyBindings shown = bindings;
        screens->drawControls(window, shown, controls.waiting, controls.refused);
    }
    return next;
}

void Game::keepSettings() { files.saveSettings(keptSettings); }

void Game::keepWindowPlace() {
    if (!window.hasWindow() || !window.isOpen()) return;
    if (!playingFullscreen) windowedPlace = placeOf(window);
    const WindowPlace& kept = keptSettings.window;
    if (kept.placed == windowedPlace.placed && kept.position == windowedPlace.position &&
        kept.size == windowedPlace.size)
        return;  // where it was: nothing to write
    keptSettings.window = windowedPlace;
    // Not a setting the player chose: a settings file found damaged stays as it is.
    files.saveSettings(keptSettings, false);
}

void Game::addBestGame() {
    const BestGame game{gameScore, rescuedCount, heroIsGirl, "", ""};
    screens->watchChoice = -1;
    screens->watchProblem.clear();
    screens->newBestPlace = keepBestGame ? keepBestGame(files, game, screens->bestGames)
                                         : files.addBestGame(game, screens->bestGames);
}
