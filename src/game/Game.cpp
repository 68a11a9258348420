#include "game/Game.h"

#include "base/AssetFile.h"
#include "base/Report.h"
#include "base/SoundDevice.h"
#include "game/Frame.h"
#include "game/GameWindow.h"
#include "game/Letterbox.h"
#include "game/MissionSetup.h"

namespace {

constexpr float kGameZoom = 13.f;

// Where each view shows in the 640 x 480 picture.
const sf::FloatRect kMenuViewport(0.f, 0.f, 1.f, 1.f);
const sf::FloatRect kGameViewport(0.05f, 0.1f, 0.9f, 0.65f);
const sf::FloatRect kPanelViewport(0.05f, 0.8f, 0.9f, 0.15f);
const sf::FloatRect kStatusViewport(0.05f, 0.f, 0.9f, 0.1f);

std::vector<Ant> fiveAnts(AssetStore& assets, const GameTime& time) {
    std::vector<Ant> ants;
    ants.reserve(101);
    const Ant first(assets, time), second(assets, time), third(assets, time), fourth(assets, time), fifth(assets, time);
    for (const Ant* ant : {&first, &second, &third, &fourth, &fifth}) ants.push_back(*ant);
    return ants;
}

}  // namespace

Game::Game(AssetStore& assets, GameInput input, GameSeams seams)
    : assets(assets),
      time(std::move(seams.clock)),
      random(seams.unitSeed),
      city(148, 148, assets),
      grenade(assets),
      player(assets),
      hostage(assets),
      ants(fiveAnts(assets, time)),
      antStartCells{{60, 103, 1}, {61, 103, 1}, {62, 103, 1}, {63, 103, 1}, {64, 103, 1}},
      secondClock(time),
      soundConnected(seams.soundConnected ? std::move(seams.soundConnected) : soundDeviceConnected),
      soundReturned(seams.soundReturned ? std::move(seams.soundReturned) : soundDeviceFound),
      window(seams.window, seams.handedWindow),
      input(std::move(input)),
      inputRule(seams.inputRule),
      pad(seams.inputRule >= InputRule::Fair) {
    files = std::move(seams.files);
    keptSettings = seams.kept;
    settings = keptSettings.game;
    startingBindings = keptSettings.keys;
    bindings = startingBindings;
    windowedPlace = keptSettings.window;
    keepBestGame = std::move(seams.keepBestGame);
    // Offered by the guided rule: a session of an older rule plays its question screen as it did.
    continueOffered = seams.continueOffered && inputRule >= InputRule::Guided;
    watchOffered = seams.watchOffered && inputRule >= InputRule::Guided;
    playback = seams.playback;
}

bool Game::start() {
    if (window.hasWindow()) {
        // A window handed on by the game before is played in as it is.
        if (!window.isOpen()) openGameWindow(window, settings.fullscreen, windowedPlace);
        playingFullscreen = settings.fullscreen;
        // Where the window opened counts as kept: a game that ends with it there changes nothing.
        if (!playingFullscreen) windowedPlace = keptSettings.window = placeOf(window);
        if (!input.pollEvent) input = windowInput(window);
    }
    // Every event the game takes, wherever it takes it, passes the pump first.
    input.pollEvent = [poll = input.pollEvent, this](sf::Event& event) {
        while (poll(event))
            if (passOn(event)) return true;
        return false;
    };

    if (!isRegularAssetFile("fonts/zxspectr.ttf") || !font.loadFromFile("fonts/zxspectr.ttf")) {
        reportFontMissing();
        return false;
    }

    // The 640 x 480 picture, whatever size the window opened at (full screen, a kept size).
    const sf::View picture(sf::FloatRect(0.f, 0.f, 640.f, 480.f));
    menuView = picture;
    gameView = picture;
    gameView.setSize(576.f, 312.f);
    gameView.setViewport(kGameViewport);
    gameView.zoom(kGameZoom);

    hud = std::make_unique<Hud>(font);
    hud->setHeroSex(true);

    panelView = picture;
    panelView.move(-55.f, -55.f);
    panelView.setSize(530.f, 370.f);
    panelView.setViewport(kPanelViewport);
    statusView = panelView;
    statusView.setViewport(kStatusViewport);

    screens = std::make_unique<MenuScreens>(font, assets, settings);
    screens->controlsActionRows = inputRule >= InputRule::Fair ? Action::Count : Action::ClassicCount;
    screens->scaleAndOutlinesLines = inputRule >= InputRule::Fair;
    screens->guideOption = inputRule >= InputRule::Guided;
    screens->continueOffered = continueOffered;
    screens->bestGamesOption = inputRule >= InputRule::Guided;
    screens->watchOffered = watchOffered;
    helpCard = std::make_unique<HelpCard>(font);
    messages = std::make_unique<EventMessages>(font, kGameZoom);
    pauseNotice = std::make_unique<PauseNotice>(font);

    openMusic();
    applyRules();
    music.play();

    fitViewsToWindow();
    secondClock.restart();
    return true;
}

void Game::fitViewsToWindow() {
    const sf::Vector2u size = window.getSize();
    const bool whole = settings.wholeScale;
    menuView.setViewport(letterboxed(kMenuViewport, size, whole));
    gameView.setViewport(letterboxed(kGameViewport, size, whole));
    panelView.setViewport(letterboxed(kPanelViewport, size, whole));
    statusView.setViewport(letterboxed(kStatusViewport, size, whole));
}

bool Game::timedStateOver(int limit) {
    frameCounter += 1;
    if (frameCounter <= limit) return false;
    frameCounter = 0;
    return true;
}

MissionCast Game::missionCast() {
    return {assets, time, city, roster, scent, random, grenade, player, hostage, ants, antStartCells};
}

void Game::setUpMission() {
    ::setUpMission(missionCast(), heroIsGirl, rescuedCount, greetingPending);
    guideMissionStarted();
}

int Game::intro() {
    drainEvents(input);
    if (drawing) {
        beginFrame(window, menuView);
        screens->drawIntroFrame(window);
    }
    if (!timedStateOver(33)) return GameState::Intro;
    bindings = startingBindings;
    gameScore = 0;
    rescuedCount = 0;
    paralysedThisAttempt = 0;
    missionTimer = 999;
    hud->score = 0;
    hud->rescued = 0;
    return GameState::ChooseHero;
}

int Game::chooseHero() {
    int next = GameState::ChooseHero;
    sf::Event event;
    GameInput offering = inputOfferingContinue();
    while (offering.pollEvent(event)) {
        // On a pad, X is the girl, B the boy. By the guided rule a G or B
        // pressed since the last frame picks, even when let go already; by
        // the older rules the keyboard decides, whatever the event: G wins over B.
        const PadControl padPress = pad.last().press();
        const bool press = event.type == sf::Event::KeyPressed;
        int girl = -1;
        if (padPress == PadControl::X || padPress == PadControl::B)
            girl = padPress == PadControl::X;
        else if (guided())
            girl = !press ? -1 : event.key.code == sf::Keyboard::G ? 1 : event.key.code == sf::Keyboard::B ? 0 : -1;
        else if (input.isKeyPressed(sf::Keyboard::G))
            girl = 1;
        else if (input.isKeyPressed(sf::Keyboard::B))
            girl = 0;
        if (girl < 0) continue;
        heroIsGirl = girl == 1;
        setUpMission();
        hud->setHeroSex(heroIsGirl);
        next = GameState::Story;
    }
    if (drawing) {
        beginFrame(window, menuView);
        screens->drawQuestion(window);
    }
    return next;
}

int Game::takeKeyPresses() {
    int presses = 0;
    sf::Event event;
    while (input.pollEvent(event)) {
        // A pad button counts as a key; the stick and D-pad do not.
        if (event.type == sf::Event::KeyPressed || isPadButton(pad.last().press())) ++presses;
    }
    return presses;
}

int Game::promptScreen(bool waiting, void (MenuScreens::*drawScreen)(sf::RenderTarget&), int waitingState,
                       int& presses) {
    presses = 0;
    if (waiting)
        presses = takeKeyPresses();
    else
        drainEvents(input);  // keys pressed before the prompt shows are lost
    if (drawing) {
        beginFrame(window, menuView);
        ((*screens).*drawScreen)(window);
        if (waiting) screens->drawPrompt(window);
    }
    if (!waiting && timedStateOver(10)) return waitingState;
    return gameState;
}

int Game::story(bool waiting) {
    int presses = 0;
    const int next = promptScreen(waiting, &MenuScreens::drawStory, GameState::StoryWait, presses);
    return presses > 0 ? GameState::Playing : next;
}

int Game::scoreCard(bool waiting) {
    int presses = 0;
    int next = promptScreen(waiting, &MenuScreens::drawScoreCard, GameState::ScoreCardWait, presses);
    // Every key press sets up the next mission: two in one frame set it up twice.
    for (; presses > 0; --presses) {
        setUpMission();
        missionTimer = 999;
        next = GameState::Playing;
    }
    return next;
}

int Game::timeUp(bool waiting) {
    if (waiting && timeUpOffersWatching()) return timeUpChoosing();
    int presses = 0;
    const int next = promptScreen(waiting, &MenuScreens::drawTimeUp, GameState::TimeUpWait, presses);
    return presses > 0 ? GameState::Intro : next;
}
