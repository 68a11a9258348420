// One frame of play and the pauses around it: the movers run, the timer
// counts, and the states the movers leave turn into messages, score and the
// next game state.
#include "actors/PlayInput.h"
#include "base/GameKeys.h"
#include "game/Frame.h"
#include "game/Game.h"

namespace {

using namespace EventMessage;

// The inner square of the city: a hostage beyond it is out.
bool insideCity(int x, int y) { return x >= 10 && x <= 138 && y >= 10 && y <= 138; }

// A key press that ends the pause: any, but by the guided rule not a modifier
// alone (the Alt of Alt+Enter, a Shift).
bool goesOn(const sf::Event& event, InputRule rule) {
    if (event.type != sf::Event::KeyPressed) return false;
    if (rule < InputRule::Guided) return true;
    return !isModifierKey(event.key.code);
}

}  // namespace

void Game::writeHudValues() {
    hud->ammo = player.ammo;
    hud->heroHealth = player.health;
    hud->hostageHealth = hostage.health;
    hud->setScanLit(player.scanLit);
}

void Game::drawHud() {
    window.setView(panelView);
    hud->drawPanel(window);
    window.setView(statusView);
    hud->drawStatus(window);
}

void Game::showMessage(int n) {
    if (drawing)
        messages->show(window, n);
    else
        messages->showUnseen(n);
}

void Game::drawMovers() {
    if (drawing)
        roster.draw(city, window, settings.outlines);
    else
        roster.placeUnseen(city);
}

void Game::forgetHeldKeys() { player.forwardHeld = player.jumpHeld = player.throwHeld = player.turnHeld = false; }

int Game::playing() {
    const PlayRequest request = readPlayInput(window.get(), input, bindings, heldBy(player), pad, inputRule);
    holdControls(player, request.held);
    if (request.pause || request.focusLost) {
        // Play stops at once: nothing moves in this frame.
        if (request.focusLost) windowFocused = false;
        startPause();
        return paused();
    }
    int next = GameState::Playing;
    if (request.options) next = GameState::Options;
    helpAsked = helpAsked || request.help;
    if (request.view >= 0) roster.turnView(city, request.view);

    player.update();
    letGo(player, request.letGoAfter);
    grenade.update();
    hostage.update();
    for (Ant& ant : ants) ant.update();
    scent.decay(ants.front().scentDecayPercent);
    guideFrame();

    if (secondClock.getElapsedTime().asSeconds() >= 1.0f) {
        missionTimer -= 1;
        hud->timeLeft = missionTimer;
        secondClock.restart();
    }

    // The camera trails the hero by a frame: the sprite was placed by the last draw.
    gameView.setCenter(player.sprite.getPosition());

    drawPlay();
    std::vector<int> said;  // the messages of this frame, shown over the city in this order
    next = playOutcome(next, said);
    for (int message : said) showMessage(message);
    return next;
}

void Game::drawPlay() {
    writeHudValues();
    if (drawing) {
        beginFrame(window, panelView);
        drawHud();
        window.setView(gameView);
        roster.draw(city, window, settings.outlines, guideMarks());
        drawGuideSigns();
    } else {
        roster.placeUnseen(city);
    }
}

int Game::playOutcome(int next, std::vector<int>& said) {
    // What happened this frame, in this order; the last state written wins.
    if (hostage.state != HostageState::Waiting && greetingPending) {
        greetingPending = false;
        said.push_back(Greeting);
        next = GameState::HostageFound;
    }
    if (player.state == PlayerState::Eaten) {
        said.push_back(HeroEaten);
        next = GameState::Caught;
    } else if (player.state == PlayerState::Bitten) {
        said.push_back(HeroBitten);
    }
    if (hostage.state == HostageState::Eaten) {
        said.push_back(HostageEaten);
        next = GameState::Caught;
    } else if (hostage.state == HostageState::Bitten) {
        said.push_back(HostageBitten);
    }
    for (Ant& ant : ants) {
        if (ant.state == AntState::Stomped) {
            said.push_back(AntParalysed);
            ant.state = AntState::StompedCounted;
            paralysedThisAttempt += 1;
        } else if (ant.state == AntState::Blasted) {
            said.push_back(GoodShot);
            ant.state = AntState::BlastedCounted;
            paralysedThisAttempt += 1;
        }
    }
    if (missionTimer == 0) {
        // The game is over: ants paralysed in this last attempt still count.
        gameScore += 10 * paralysedThisAttempt;
        screens->livesSaved = rescuedCount;
        screens->timeLeft = missionTimer;
        screens->totalScore = gameScore;
        addBestGame();
        next = GameState::TimeUp;
    } else if (!insideCity(hostage.x, hostage.y)) {
        said.push_back(RescueBlink);
        gameScore += missionTimer + 10 * paralysedThisAttempt;
        hud->score = gameScore;
        paralysedThisAttempt = 0;
        rescuedCount += 1;
        next = GameState::Rescued;
    }
    return next;
}

void Game::drawPaused() {
    gameView.setCenter(player.sprite.getPosition());
    if (drawing) beginFrame(window, gameView);
    drawMovers();
    writeHudValues();
    if (!drawing) return;
    drawHud();
    window.setView(menuView);
    pauseNotice->draw(window, windowFocused);
}

void Game::startPause() {
    time.standStill();
    forgetHeldKeys();
}

int Game::paused() {
    bool goOn = false;
    sf::Event event;
    while (input.pollEvent(event)) {
        switch (event.type) {
            case sf::Event::GainedFocus: windowFocused = true; break;
            case sf::Event::LostFocus:
                windowFocused = false;
                if (guided()) goOn = false;  // pressed, then gone at once: still away
                break;
            default:
                // Only a press with the window in focus goes on; it does nothing else.
                // By the guided rule, not a modifier alone (the Alt of Alt+Enter).
                if ((goesOn(event, inputRule) || isPadButton(pad.last().press())) && windowFocused)
                    goOn = true;
                break;
        }
    }
    drawPaused();
    if (!goOn) return GameState::Paused;
    time.goOn();
    return GameState::Playing;
}

void Game::drawMessageScreen(int state) {
    gameView.setCenter(player.sprite.getPosition());
    if (drawing) beginFrame(window, gameView);
    drawMovers();
    switch (state) {
        case GameState::HostageFound: showMessage(Greeting); break;
        case GameState::Caught:
            if (player.state == PlayerState::Eaten) showMessage(HeroEaten);
            if (hostage.state == HostageState::Eaten) showMessage(HostageEaten);
            break;
        case GameState::TryAgain: showMessage(TryAgainBlink); break;
        case GameState::Rescued: showMessage(RescueBlink); break;
        default: break;
    }
    writeHudValues();
    if (drawing) drawHud();
}

int Game::pause() {
    const int state = gameState;
    drainEvents(input);
    drawMessageScreen(state);

    if (state == GameState::HostageFound) {
        // The hero must not walk on by itself when play resumes.
        player.state = PlayerState::Standing;
        forgetHeldKeys();
    }

    const int limit = (state == GameState::Caught || state == GameState::TryAgain) ? 5 : 10;
    if (!timedStateOver(limit)) return state;
    switch (state) {
        case GameState::HostageFound: return GameState::Playing;
        case GameState::Caught:
            paralysedThisAttempt = 0;
            setUpMission();
            return GameState::TryAgain;
        case GameState::TryAgain: return GameState::Playing;
        case GameState::Rescued:
            screens->timeLeft = missionTimer;
            screens->totalScore = gameScore;
            screens->livesSaved = rescuedCount;
            hud->rescued = rescuedCount;
            return GameState::ScoreCard;
        default: return state;
    }
}
