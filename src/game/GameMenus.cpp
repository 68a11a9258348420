// The options and controls screens as states of the game loop.
#include "game/Frame.h"
#include "game/Game.h"
#include "game/GameWindow.h"
#include "screens/OptionsInput.h"

void Game::options() {
    sf::Event event;
    while (input.pollEvent(event)) {
        if (event.type == sf::Event::Closed) window.close();
        switch (handleOptionsEvent(*screens, input, pad.last().press())) {
            case OptionsOutcome::OpenControls: gameState = GameState::Controls; break;
            case OptionsOutcome::ApplyAndPlay: applySettings(); break;
            case OptionsOutcome::Exit: window.close(); break;
            case OptionsOutcome::Stay: break;
        }
    }
    beginFrame(window, menuView);
    screens->drawOptions(window);
}

void Game::useSettings(const GameSettings& chosen, const KeyBindings& keys) {
    settings = chosen;
    startingBindings = keys;
    music.setVolume(static_cast<float>(settings.volume));
}

void Game::applySettings() {
    music.setVolume(static_cast<float>(settings.volume));
    for (Ant& ant : ants) ant.biteDamage = settings.damage;
    grenade.blastRadius = settings.radius;
    // Every RETURN re-creates the window, changed or not; a window comes back
    // where and as large as the player left it.
    if (!playingFullscreen) windowedPlace = placeOf(window);
    openGameWindow(window, settings.fullscreen, windowedPlace);
    playingFullscreen = settings.fullscreen;
    fitViewsToWindow();
    gameState = GameState::Playing;
}

void Game::controlsScreen() {
    controls.frameGuard = false;
    sf::Event event;
    while (input.pollEvent(event)) {
        if (event.type == sf::Event::Closed) window.close();
        if (handleControlsEvent(*screens, bindings, controls, event, input, pad.last().press()) ==
            ControlsOutcome::BackToOptions)
            gameState = GameState::Options;
    }
    beginFrame(window, menuView);
    const KeyBindings shown = bindings;
    screens->drawControls(window, shown, controls.waiting);
}
