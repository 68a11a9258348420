// The event pump: every event the game takes passes here first, whatever the
// state. It does what every state shares (a close request, the focus, the
// full-screen keys, F1 where the card is offered) and hands the rest on to the
// state, one event at a time: a state asks the keyboard between events, and a
// recorded session holds those questions in that order.
#include "base/GameKeys.h"
#include "game/Game.h"
#include "game/GameWindow.h"

bool Game::passOn(sf::Event& event) {
    pad.read(event);
    if (event.type == sf::Event::Closed && !playback) {
        keepWindowPlace();
        window.close();
    }
    if (guided()) {
        if (event.type == sf::Event::LostFocus) windowFocused = false, awaySinceLastKey = true;
        if (event.type == sf::Event::GainedFocus) windowFocused = true;
        const bool keyPress = event.type == sf::Event::KeyPressed && !isModifierKey(event.key.code);
        if ((keyPress || isPadButton(pad.last().press())) && windowFocused) awaySinceLastKey = false;
    }
    return !tookGameKey(event);
}

bool Game::tookGameKey(const sf::Event& event) {
    if (inputRule < InputRule::Fair) return false;
    if (event.type == sf::Event::KeyReleased && event.key.code == fullscreenKeyDown)
        fullscreenKeyDown = sf::Keyboard::Unknown;
    if (event.type != sf::Event::KeyPressed) return false;
    // A key awaited on the controls screen: the screen refuses the game's own keys itself.
    if (guided() && gameState == GameState::Controls && controls.waiting) return false;
    const sf::Keyboard::Key key = event.key.code;
    if (guided() && key != sf::Keyboard::Unknown && key == fullscreenKeyDown) return true;  // the switching key repeats while held
    if (isFullscreenPress(key, event.key.alt)) {
        switchFullscreen();
        if (guided()) fullscreenKeyDown = key;
        return true;
    }
    // Read from the key's event, never by asking the keyboard: a new
    // question would change what every recorded session holds.
    if (key == sf::Keyboard::F1 && offersHelp(gameState)) {
        helpAsked = true;
        return true;
    }
    return false;
}

bool Game::offersHelp(int state) const {
    switch (state) {
        case GameState::Story:
        case GameState::StoryWait:
        case GameState::Options: return true;
        // In play the fair rule reads F1 with the play keys (PlayInput).
        case GameState::Playing:
        case GameState::Paused: return guided();
        default: return false;
    }
}

void Game::switchFullscreen() {
    settings.fullscreen = !playingFullscreen;
    if (window.hasWindow() && !playback) {
        if (!playingFullscreen) windowedPlace = placeOf(window);
        openGameWindow(window, settings.fullscreen, windowedPlace);
    }
    playingFullscreen = settings.fullscreen;
    fitViewsToWindow();
    keptSettings.game.fullscreen = settings.fullscreen;
    keptSettings.window = windowedPlace;
    keepSettings();
}
