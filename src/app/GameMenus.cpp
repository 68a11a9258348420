// The options and controls screens as states of the game loop.
#include "app/Frame.h"
#include "app/Game.h"
#include "app/GameState.h"
#include "app/WindowIcon.h"
#include "screens/OptionsInput.h"

void Game::options() {
    sf::Event event;
    // A new gameState does not leave this loop: the remaining events are still handled as options
    // input, and this screen is drawn once more before the next state runs.
    while (input.pollEvent(event)) {
        if (event.type == sf::Event::Closed) window.close();
        switch (handleOptionsEvent(*screens, input)) {
            case OptionsOutcome::OpenControls: gameState = GameState::Controls; break;
            case OptionsOutcome::ApplyAndPlay: applySettings(); break;
            case OptionsOutcome::Exit: window.close(); break;
            case OptionsOutcome::Stay: break;
        }
    }
    beginFrame(window, menuView);
    screens->drawOptions(window);
}

void Game::applySettings() {
    const GameSettings& settings = screens->settings;
    music.setVolume(static_cast<float>(settings.volume));
    // Indexed by antCount, so ants must hold at least that many.
    for (int i = 0; i < antCount; ++i) ants[i].biteDamage = settings.damage;
    grenade.blastRadius = settings.radius;
    // Every RETURN re-creates the window, changed or not.
    if (settings.fullscreen)
        window.create(sf::VideoMode(1280, 960, 32), "Zorbelline", sf::Style::Fullscreen);
    else
        window.create(sf::VideoMode(640, 480, 32), "Zorbelline", sf::Style::Default);
    // The icon belongs to the window just replaced, so it has to be set again after create().
    setWindowIcon(window);
    window.setFramerateLimit(10);
    gameState = GameState::Playing;
}

void Game::controlsScreen() {
    // Cleared once before the loop, so a guard set by one event can reach later events of this
    // frame but not the next frame.
    controls.frameGuard = false;
    sf::Event event;
    while (input.pollEvent(event)) {
        if (event.type == sf::Event::Closed) window.close();
        if (handleControlsEvent(*screens, bindings, controls, event, input) == ControlsOutcome::BackToOptions)
            gameState = GameState::Options;
    }
    beginFrame(window, menuView);
    // Drawing gets a const copy and so cannot change the real bindings through it.
    const KeyBindings shown = bindings;
    screens->drawControls(window, shown, controls.waiting);
}
