// The help card as a state of the game loop: F1 from play, the story or the
// options opens it over the state the frame ended in; any key goes back there.
// The game's time stands still while it shows. Only by the fair input rule:
// a session of the classic rule plays its F1 presses as it did.
#include "game/Frame.h"
#include "game/Game.h"

GameInput Game::inputOfferingHelp() {
    GameInput offering = input;
    offering.pollEvent = [this](sf::Event& event) {
        while (input.pollEvent(event)) {
            // Read from the key's event, never by asking the keyboard: a new
            // question would change what every recorded session holds.
            const bool helpKey =
                inputRule >= InputRule::Fair && event.type == sf::Event::KeyPressed && event.key.code == sf::Keyboard::F1;
            if (!helpKey) return true;
            helpAsked = true;
        }
        return false;
    };
    return offering;
}

void Game::openHelpIfAsked() {
    if (!helpAsked) return;
    helpReturnState = gameState;
    helpKeyDown = true;
    time.standStill();
    gameState = GameState::Help;
}

void Game::help() {
    sf::Event event;
    while (input.pollEvent(event)) {
        if (event.type == sf::Event::Closed) window.close();
        if (event.type == sf::Event::KeyReleased && event.key.code == sf::Keyboard::F1) helpKeyDown = false;
        const bool keyPress =
            event.type == sf::Event::KeyPressed && !(helpKeyDown && event.key.code == sf::Keyboard::F1);
        if (gameState == GameState::Help && (keyPress || isPadButton(pad.last().press()))) {
            time.goOn();
            gameState = helpReturnState;
        }
    }
    beginFrame(window, menuView);
    helpCard->draw(window, bindings);
}
