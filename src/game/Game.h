#pragma once

#include <SFML/Audio.hpp>
#include <SFML/Graphics.hpp>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "actors/Ant.h"
#include "actors/Grenade.h"
#include "actors/Hostage.h"
#include "actors/MoverRoster.h"
#include "actors/Player.h"
#include "actors/RandomUnit.h"
#include "actors/ScentGrid.h"
#include "base/AssetStore.h"
#include "base/GameClock.h"
#include "base/GameInput.h"
#include "base/InputRule.h"
#include "base/KeyBindings.h"
#include "base/PadInput.h"
#include "base/PlayerFiles.h"
#include "game/GameWindow.h"
#include "game/MusicTrack.h"
#include "city/CityMap.h"
#include "game/GameState.h"
#include "game/MissionSetup.h"
#include "overlay/EventMessages.h"
#include "overlay/Hud.h"
#include "overlay/PauseNotice.h"
#include "screens/ControlsInput.h"
#include "screens/HelpCard.h"
#include "screens/MenuScreens.h"

// What makes one run differ from another, given from outside: where time is
// read (empty: the real clock; a recorded session or a test gives its own)
// and the seed of the ants' choices.
struct GameSeams {
    std::function<sf::Time()> clock;
    unsigned int unitSeed = std::random_device{}();
    // Whether the sound device is still there (OpenAL asked; a test gives its own).
    std::function<bool()> soundConnected;
    // How play reads the keys: a replay of an older session gives the classic rule.
    InputRule inputRule = kNewestInputRule;
    // The player's files (by default none: nothing is read or written, as in
    // a replay or with --defaults) and the settings, keys and window they held
    // at start.
    PlayerFiles files;
    PlayerSettings kept;
    // The window to play in, opened by a game before this one in the same
    // run (null: the game opens a window of its own).
    sf::RenderWindow* window = nullptr;
    // A game that ends at its time-up goes into the best games through this
    // (with its recording kept), when given; else straight into `files`.
    std::function<int(PlayerFiles&, BestGame, std::vector<BestGame>&)> keepBestGame;
    // The question screen offers to continue the last game, closed before its time-up (C).
    bool continueOffered = false;
};

// The whole game: every long-lived object, created once in this order and
// destroyed in reverse, and the loop body that runs one frame of the current
// state. main() drives it; tests step it frame by frame.
class Game {
public:
    // Pictures and sounds come from `assets`, which outlives the game. Events
    // and keyboard state come from the window unless `input` is given.
    explicit Game(AssetStore& assets, GameInput input = GameInput(), GameSeams seams = GameSeams());

    // Opens the window, loads the font and the music, builds the views and
    // screens. False when the font cannot be loaded (nothing is drawn then).
    bool start();
    // One pass of the loop: the current state's branch, then the frame is shown.
    void step();
    bool isOpen() const { return window.isOpen(); }

    // Where events and keyboard state come from from now on (a recording
    // wraps the window's own; a replay gives the recorded ones).
    void setInput(GameInput source) { input = std::move(source); }
    // The window the game draws in.
    sf::RenderWindow& renderWindow() { return window; }
    // Called when a frame is drawn, just before it is shown (a recorded
    // session takes its screenshots here).
    void onFrameDrawn(std::function<void()> hook) { frameDrawn = std::move(hook); }
    // Starts from the settings and the keys a recorded session began with.
    void useSettings(const GameSettings& settings, const KeyBindings& keys);
    // The keys every new game starts with.
    const KeyBindings& keysOfNewGames() const { return startingBindings; }
    // The state the game is in (GameState).
    int state() const { return gameState; }

    // Continuing a game (GameContinue.cpp). C was pressed on the question
    // screen that offered it: this game goes no further.
    bool continueChosen() const { return continueAsked; }
    // A game restored by replaying its recording goes on as the player's:
    // from now on it keeps the settings, keys and window in `files`.
    void keepFilesIn(PlayerFiles playerFiles, const PlayerSettings& kept);
    // The player's files and what the settings file holds now, for the next game of the run.
    const PlayerFiles& playerFiles() const { return files; }
    const PlayerSettings& keptSettingsNow() const { return keptSettings; }
    // Draws, in place of the frame, how much of a game is restored (`done`,
    // 0 to 1; below 0: a blank frame).
    void drawRestoreProgress(float done);

    // The state a session ends in, as text (see GameReport.h).
    friend std::string describeGameState(const Game& game);

protected:
    // Everything below is the game's own; tests and the test tools look in
    // through one narrow, named seam (TestGame, beside the tests).

    // The movers and what they share, as a mission set-up places them.
    MissionCast missionCast();

    AssetStore& assets;
    GameTime time;
    RandomUnit random;
    ScentGrid scent;
    MoverRoster roster;
    KeyBindings bindings;
    // The keys each new game starts with: the player's kept ones, or those a
    // replayed session began with.
    KeyBindings startingBindings;
    InputRule inputRule;
    CityMap city;
    Grenade grenade;
    Player player;
    Hostage hostage;
    std::vector<Ant> ants;
    std::vector<sf::Vector3i> antStartCells;
    // The window the game draws in: its own, or one handed on by the game before.
    std::unique_ptr<sf::RenderWindow> ownWindow;
    sf::RenderWindow& window;
    sf::Font font;
    sf::View menuView;
    sf::View gameView;
    std::unique_ptr<Hud> hud;
    sf::View panelView;
    sf::View statusView;
    // The windowed window's place, kept while the game plays in full screen.
    WindowPlace windowedPlace;
    // The window manager's frame around the windowed window, as last seen.
    WindowFrame windowFrame;
    bool playingFullscreen = false;
    // What the options screen sets, shown and changed there.
    GameSettings settings;
    // Where the settings, the keys, the window and the best games are kept,
    // and what the settings file holds now.
    PlayerFiles files;
    PlayerSettings keptSettings;
    std::unique_ptr<MenuScreens> screens;
    std::unique_ptr<HelpCard> helpCard;
    std::unique_ptr<EventMessages> messages;
    std::unique_ptr<PauseNotice> pauseNotice;
    MusicTrack music;
    GameClock secondClock;

    GameInput input;
    std::function<bool()> soundConnected;
    bool soundLost = false;  // said once; the music stopped for good
    // The gamepads' state, moved by every event the game takes.
    PadReader pad;
    std::function<void()> frameDrawn;  // empty in normal play
    std::function<int(PlayerFiles&, BestGame, std::vector<BestGame>&)> keepBestGame;
    bool continueOffered = false;
    bool continueAsked = false;

    // Game-flow variables.
    int gameState = GameState::Intro;
    int frameCounter = 0;
    int missionTimer = 999;
    int gameScore = 0;
    int rescuedCount = 0;
    int paralysedThisAttempt = 0;
    bool heroIsGirl = false;
    bool greetingPending = true;
    ControlsInputState controls;
    // Whether the window has the keyboard's focus, as its events tell.
    bool windowFocused = true;
    // F1 pressed in this frame, in a state that offers the card.
    bool helpAsked = false;
    // The state the card goes back to, and whether the F1 that opened it is
    // still down (its key repeats must not close the card at once).
    int helpReturnState = GameState::Playing;
    bool helpKeyDown = false;

private:
    // Counts a frame of a timed state; true (and the counter back at 0) when
    // the state has run for limit + 1 frames.
    bool timedStateOver(int limit);
    void setUpMission();
    // Takes every pending event from `from`; returns how many were key presses.
    int takeKeyPresses(GameInput& from);
    // A screen shown for 11 frames, then with the "PRESS ANY KEY" prompt:
    // returns the key presses taken (from `from`) while the prompt shows.
    int promptScreen(bool waiting, void (MenuScreens::*drawScreen)(sf::RenderTarget&), int waitingState,
                     GameInput from);
    // The game's input with F1 presses taken out (fair rule): each sets `helpAsked`.
    GameInput inputOfferingHelp();
    // The game's input with C taken out on the question screen when it offers
    // to continue the last game: C sets `continueAsked`.
    GameInput inputOfferingContinue();
    // After a frame in which F1 was pressed: the card shows over the state the frame ended in.
    void openHelpIfAsked();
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
    // Play stands still: the time, the movers; every held control let go.
    void startPause();
    void paused();
    void scoreCard(bool waiting);
    void timeUp(bool waiting);
    void options();
    void controlsScreen();
    void help();
    void applySettings();
    // Music volume, bite damage and blast radius as the settings say.
    void applyRules();
    // Writes the settings file: the settings, the start keys and the window.
    void keepSettings();
    // The window's place as the player left it, kept when the game ends.
    void keepWindowPlace();
    // True for a key press that switches full screen (Alt+Enter, F11),
    // wherever the game is: the switch is made and kept.
    bool switchedFullscreen(const sf::Event& event);
    // A game that ended takes its place among the best games, shown on the time-up screen.
    void addBestGame();
    // A sound device lost during play: said once, and the music stopped.
    void checkSoundDevice();
    // Letterboxes every view into the window as it is now.
    void fitViewsToWindow();
};
