// The options and controls screens as states of the game loop.
#include "game/Frame.h"
#include "game/Game.h"
#include "game/GameWindow.h"
#include "screens/OptionsInput.h"

void Game::options() {
    GameInput offering = inputOfferingHelp();
    sf::Event event;
    while (offering.pollEvent(event)) {
        if (event.type == sf::Event::Closed) window.close();
        switch (handleOptionsEvent(*screens, input, pad.last().press())) {
            case OptionsOutcome::OpenControls: gameState = GameState::Controls; break;
            case OptionsOutcome::ApplyAndPlay: applySettings(); break;
            case OptionsOutcome::Exit:
                keepWindowPlace();
                window.close();
                break;
            case OptionsOutcome::Stay: break;
        }
    }
    beginFrame(window, menuView);
    screens->drawOptions(window);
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
    if (!playingFullscreen) {
        windowedPlace = placeOf(window);
        windowFrame = frameOf(window);
    }
    openGameWindow(window, settings.fullscreen, windowedPlace, windowFrame);
    playingFullscreen = settings.fullscreen;
    fitViewsToWindow();
    keptSettings.game = settings;
    keptSettings.window = windowedPlace;
    keepSettings();
    gameState = GameState::Playing;
}

void Game::controlsScreen() {
    controls.frameGuard = false;
    sf::Event event;
    while (input.pollEvent(event)) {
        if (event.type == sf::Event::Closed) window.close();
        const std::map<int, sf::Keyboard::Key> before = bindings.keys;
        if (handleControlsEvent(*screens, bindings, controls, event, input, pad.last().press()) ==
            ControlsOutcome::BackToOptions)
            gameState = GameState::Options;
        // A new key (or RESET) is kept, and every new game starts with it
        // (a session recorded before: with the keys it started with).
        if (bindings.keys != before) {
            keptSettings.keys = bindings;
            keepSettings();
            if (inputRule >= InputRule::Fair) startingBindings = bindings;
        }
    }
    beginFrame(window, menuView);
    const KeyBindings shown = bindings;
    screens->drawControls(window, shown, controls.waiting);
}

void Game::keepSettings() { files.saveSettings(keptSettings); }

void Game::keepWindowPlace() {
    if (!window.isOpen()) return;
    if (!playingFullscreen) windowedPlace = placeOf(window);
    const WindowPlace& kept = keptSettings.window;
    if (kept.placed == windowedPlace.placed && kept.position == windowedPlace.position &&
        kept.size == windowedPlace.size)
        return;  // where it was: nothing to write
    keptSettings.window = windowedPlace;
    // Not a setting the player chose: a settings file found damaged stays as it is.
    files.saveSettings(keptSettings, false);
}

bool Game::switchedFullscreen(const sf::Event& event) {
    if (inputRule < InputRule::Fair || event.type != sf::Event::KeyPressed) return false;
    const bool altEnter = event.key.code == sf::Keyboard::Return && event.key.alt;
    if (!altEnter && event.key.code != sf::Keyboard::F11) return false;
    if (!playingFullscreen) windowedPlace = placeOf(window);
    settings.fullscreen = !playingFullscreen;
    openGameWindow(window, settings.fullscreen, windowedPlace);
    playingFullscreen = settings.fullscreen;
    fitViewsToWindow();
    keptSettings.game.fullscreen = settings.fullscreen;
    keptSettings.window = windowedPlace;
    keepSettings();
    return true;
}

void Game::addBestGame() {
    const BestGame game{gameScore, rescuedCount, heroIsGirl, "", ""};
    screens->newBestPlace = keepBestGame ? keepBestGame(files, game, screens->bestGames)
                                         : files.addBestGame(game, screens->bestGames);
}
