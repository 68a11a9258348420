// Watching a best game again: on the time-up table (and on the table opened
// from the options screen) the arrows choose a game with a recording, and
// Return asks the game's owner to play it back. The game waits on its table
// meanwhile and takes no frame; the owner hands it back with watchOver.
//
// What the tables do never depends on which games they hold where a
// recording of this game could replay it: the table is the player's file,
// not in the recording. So the options' table leaves only by Escape, and
// the time-up table chooses only when the owner offers to watch.
#include "game/Frame.h"
#include "game/Game.h"
#include "screens/MenuScreens.h"

namespace {

// The key an event pressed, a pad's button or direction as its menu key.
sf::Keyboard::Key pressedKey(const sf::Event& event, const PadReader& pad) {
    if (event.type == sf::Event::KeyPressed) return event.key.code;
    return menuKeyOf(pad.last().press());
}

}  // namespace

bool Game::timeUpOffersWatching() const { return watchOffered && nextRecordedGame(screens->bestGames, -1, 1) >= 0; }

bool Game::tookChoosingKey(const sf::Event& event) {
    const sf::Keyboard::Key key = pressedKey(event, pad);
    if (key == sf::Keyboard::Up || key == sf::Keyboard::Down) {
        if (!watchOffered) return true;
        const int chosen = nextRecordedGame(screens->bestGames, screens->watchChoice, key == sf::Keyboard::Down ? 1 : -1);
        if (chosen != screens->watchChoice) screens->watchProblem.clear();
        screens->watchChoice = chosen;
        return true;
    }
    if (key == sf::Keyboard::Return && screens->watchChoice >= 0 && watchOffered) {
        watchWanted = screens->bestGames[static_cast<std::size_t>(screens->watchChoice)].recording;
        return true;
    }
    return false;
}

int Game::timeUpChoosing() {
    int presses = 0;
    sf::Event event;
    while (input.pollEvent(event)) {
        if (tookChoosingKey(event)) continue;
        // Any other key (Return with no game chosen too) leaves, as without the choice.
        if (event.type == sf::Event::KeyPressed || isPadButton(pad.last().press())) ++presses;
    }
    if (drawing) {
        beginFrame(window, menuView);
        screens->drawTimeUp(window);
        screens->drawPrompt(window);
    }
    return presses > 0 ? GameState::Intro : GameState::TimeUpWait;
}

void Game::openBestGames() {
    screens->bestGames = files.bestGames();
    screens->watchChoice = -1;
    screens->watchProblem.clear();
}

int Game::bestGamesTable() {
    int next = GameState::BestGames;
    sf::Event event;
    while (input.pollEvent(event)) {
        if (tookChoosingKey(event)) continue;
        if (pressedKey(event, pad) == sf::Keyboard::Escape) next = GameState::Options;
    }
    if (drawing) {
        beginFrame(window, menuView);
        screens->drawBestGamesScreen(window);
    }
    return next;
}

void Game::watchOver(const std::string& problem) {
    watchWanted.clear();
    screens->watchProblem = problem;
}
