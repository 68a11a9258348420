// The game flow, one frame at a time. Every event first passes the pump
// (GamePump.cpp), which does what every state shares: closing, focus, the
// full-screen keys, F1. The current state's step takes the rest, draws its
// frame and returns the state to go to; changeState is the one place where
// the state changes.
//
//   Intro -> ChooseHero -> Story -> StoryWait -> Playing
//   Playing -> HostageFound | Caught -> TryAgain | Rescued -> ScoreCard(Wait) -> Playing
//   Playing -> TimeUp -> TimeUpWait -> Intro
//   Playing <-> Paused, Playing <-> Options <-> Controls
//   Playing, Paused, Story, Options -> Help -> back where it was opened
//   Options <-> BestGames (guided rule); a game chosen on it or on the time-up
//   table is played back by the game's owner (watchAsked)
#include "game/Frame.h"
#include "game/Game.h"

void Game::step() {
    if (drawing) assets.handOverDecoded();  // pictures decoded meanwhile become textures
    fitViewsToWindow();  // the window may have been resized since the last frame
    checkSoundDevice();
    messages->beginFrame();
    helpAsked = false;
    changeState(runState());
    if (!window.isOpen()) keepChosenSettings();  // the game ends: however, nothing chosen is lost
    if (!drawing) return;
    if (frameDrawn) frameDrawn();
    window.display();
}

int Game::runState() {
    switch (gameState) {
        case GameState::Intro: return intro();
        case GameState::ChooseHero: return chooseHero();
        case GameState::Story: return story(false);
        case GameState::StoryWait: return story(true);
        case GameState::Playing: return playing();
        case GameState::TryAgain:
        case GameState::Rescued:
        case GameState::Caught:
        case GameState::HostageFound: return pause();
        case GameState::ScoreCard: return scoreCard(false);
        case GameState::ScoreCardWait: return scoreCard(true);
        case GameState::Options: return options();
        case GameState::Controls: return controlsScreen();
        case GameState::TimeUp: return timeUp(false);
        case GameState::TimeUpWait: return timeUp(true);
        case GameState::Paused: return paused();
        case GameState::Help: return help();
        case GameState::BestGames: return bestGamesTable();
        default: drainEvents(input); return gameState;
    }
}

void Game::changeState(int next) {
    // F1 in this frame: the card shows over the state the frame ended in.
    if (helpAsked) {
        helpReturnState = next;
        helpKeyDown = true;
        time.standStill();
        next = GameState::Help;
    }
    // Play never starts or goes on without the player: away now, or away
    // since the last key pressed in the window, it comes back paused.
    if (guided() && next == GameState::Playing && (!windowFocused || awaySinceLastKey)) {
        startPause();
        next = GameState::Paused;
    }
    if (next == GameState::Playing || next == GameState::Paused) awaySinceLastKey = false;
    if (next == GameState::Playing && gameState != GameState::Playing) forgetHeldKeys();
    gameState = next;
    // Away from play, the music steps back.
    music.setHushed(gameState == GameState::Paused || gameState == GameState::Help);
}
