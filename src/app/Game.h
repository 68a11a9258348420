#pragma once

#include <SFML/Audio.hpp>
#include <SFML/Graphics.hpp>

#include <functional>
#include <memory>
#include <vector>

#include "actors/Ant.h"
#include "actors/Grenade.h"
#include "actors/Hostage.h"
#include "actors/Player.h"
#include "app/GameClock.h"
#include "app/GameInput.h"
#include "app/GameWindow.h"
#include "app/KeyBindings.h"
#include "app/PadInput.h"
#include "city/CityMap.h"
#include "overlay/EventMessages.h"
#include "overlay/Hud.h"
#include "screens/ControlsInput.h"
#include "screens/MenuScreens.h"

// The whole game: every long-lived object, created once in this order and
// destroyed in reverse, and the loop body that runs one frame of the current
// state. main() drives it; tests step it frame by frame.
class Game {
public:
    // Takes events and keyboard state from the window unless `input` is given.
    explicit Game(GameInput input = GameInput());
    // Lets the background picture decoding finish before the game goes.
    ~Game();

    // Opens the window, loads the font and the music, builds the views and
    // screens. False when the font cannot be loaded (nothing is drawn then).
    bool start();
    // One pass of the loop: the current state's branch, then the frame is shown.
    void step();
    bool isOpen() const { return window.isOpen(); }

    KeyBindings bindings;
    CityMap city;
    Grenade grenade;
    Player player;
    Hostage hostage;
    std::vector<Ant> ants;
    std::vector<sf::Vector3i> antStartCells;
    sf::RenderWindow window;
    sf::Font font;
    sf::View menuView;
    sf::View gameView;
    std::unique_ptr<Hud> hud;
    sf::View panelView;
    sf::View statusView;
    // The windowed window's place, kept while the game plays in full screen.
    WindowPlace windowedPlace;
    bool playingFullscreen = false;
    std::unique_ptr<MenuScreens> screens;
    std::unique_ptr<EventMessages> messages;
    sf::Music music;
    GameClock secondClock;

    GameInput input;
    // The gamepads' state, moved by every event the game takes.
    PadReader pad;
    // Called when a frame is drawn, just before it is shown (a recorded
    // session takes its screenshots here); empty in normal play.
    std::function<void()> frameDrawn;

    // Game-flow variables.
    int frameCounter = 0;
    int missionTimer = 999;
    int gameScore = 0;
    int rescuedCount = 0;
    int paralysedThisAttempt = 0;
    int antCount = 5;
    bool heroIsGirl = false;
    bool greetingPending = true;
    ControlsInputState controls;

    // The event messages drawn in the last frame, in the order shown.
    std::vector<int> messagesShown;

private:
    // Counts a frame of a timed state; true (and the counter back at 0) when
    // the state has run for limit + 1 frames.
    bool timedStateOver(int limit);
    void setUpMission();
    // Takes every pending event; returns how many were key presses.
    int takeKeyPresses();
    // A screen shown for 11 frames, then with the "PRESS ANY KEY" prompt:
    // returns the key presses taken while the prompt shows.
    int promptScreen(bool waiting, void (MenuScreens::*drawScreen)(sf::RenderTarget&), int waitingState);
    void writeHudValues();
    void showMessage(int n);
    // Play resumes after a state that took the key events: the releases it
    // took never reached the hero, so no key counts as held any more.
    void forgetHeldKeys();

    void intro();
    void chooseHero();
    void story(bool waiting);
    void playing();
    void pause();
    void scoreCard(bool waiting);
    void timeUp(bool waiting);
    void options();
    void controlsScreen();
    void applySettings();
    // Letterboxes every view into the window as it is now.
    void fitViewsToWindow();
};
