// The help card as a state of the game loop: F1 from play, the story, the
// options or (guided rule) the pause opens it over the state the frame ended
// in (the pump takes the key, GamePump.cpp); any key goes back there. The
// game's time stands still while it shows. Only by the fair input rule and
// later: a session of the classic rule plays its F1 presses as it did.
#include "game/Frame.h"
#include "game/Game.h"

int Game::help() {
    int next = GameState::Help;
    sf::Event event;
    while (input.pollEvent(event)) {
        if (event.type == sf::Event::KeyReleased && event.key.code == sf::Keyboard::F1) helpKeyDown = false;
        const bool keyPress =
            event.type == sf::Event::KeyPressed && !(helpKeyDown && event.key.code == sf::Keyboard::F1);
        if (next == GameState::Help && (keyPress || isPadButton(pad.last().press()))) {
            // Back to the pause (guided rule), time still stands still.
            if (helpReturnState != GameState::Paused) time.goOn();
            next = helpReturnState;
        }
    }
    if (drawing) {
        beginFrame(window, menuView);
        helpCard->draw(window, bindings);
    }
    return next;
}
