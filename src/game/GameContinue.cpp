// Continuing a game closed before its time-up: the question screen offers it
// (C), and a game restored by replaying its recording goes on as the player's.
#include "game/Frame.h"
#include "game/Game.h"
#include "overlay/RestoreProgress.h"

GameInput Game::inputOfferingContinue() {
    if (!continueOffered) return input;
    GameInput offering = input;
    offering.pollEvent = [this](sf::Event& event) {
        while (input.pollEvent(event)) {
            // Read from the key's event: a question to the keyboard would be one
            // the recordings of the question screen do not hold.
            const bool continueKey = gameState == GameState::ChooseHero && event.type == sf::Event::KeyPressed &&
                                     event.key.code == sf::Keyboard::C;
            if (!continueKey) return true;
            continueAsked = true;
        }
        return false;
    };
    return offering;
}

void Game::keepFilesIn(PlayerFiles playerFiles, const PlayerSettings& kept) {
    files = std::move(playerFiles);
    keptSettings = kept;
}

void Game::showRestoreProgress(float done) {
    // The restore plays unseen, so no frame of its own shows this: it is shown here.
    if (!window.hasWindow()) return;
    beginFrame(window, menuView);
    RestoreProgress(font).draw(window, done);
    window.display();
}
