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
#include "game/GameScreen.h"
#include "game/GameWindow.h"
#include "game/MusicTrack.h"
#include "city/CityMap.h"
#include "game/GameState.h"
#include "game/MissionSetup.h"
#include "game/PlayGuide.h"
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
    // Once it went away: whether a device opens again (OpenAL asked; a test gives its own).
    std::function<bool()> soundReturned;
    // How play reads the keys: a replay of an older session gives the classic rule.
    InputRule inputRule = kNewestInputRule;
    // The player's files (by default none: nothing is read or written, as in
    // a replay or with --defaults) and the settings, keys and window they held
    // at start.
    PlayerFiles files;
    PlayerSettings kept;
    // False: the game has no window at all and is never drawn (setDrawing),
    // as a --check of a recorded session plays where there is no display.
    bool window = true;
    // The window to play in, opened by a game before this one in the same
    // run (null: the game opens a window of its own, if it has one).
    sf::RenderWindow* handedWindow = nullptr;
    // A game that ends at its time-up goes into the best games through this
    // (with its recording kept), when given; else straight into `files`.
    std::function<int(PlayerFiles&, BestGame, std::vector<BestGame>&)> keepBestGame;
    // The question screen offers to continue the last game, closed before its time-up (C).
    bool continueOffered = false;
    // The best games' tables offer to watch a kept game again (guided rule):
    // the game's owner plays the recording asked for (watchAsked).
    bool watchOffered = false;
    // A kept game played back inside another game, in its window: it plays no
    // music (the other plays its own), and the window is the other's, never
    // re-opened or closed by what the recording holds.
    bool playback = false;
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
    // Ends the game as EXIT does, wherever it is (a signal asked it to end):
    // the window's place and the settings chosen are kept, the window closed.
    void leave();

    // Where events and keyboard state come from from now on (a recording
    // wraps the window's own; a replay gives the recorded ones).
    void setInput(GameInput source) { input = std::move(source); }
    // The window the game draws in (or none, see GameSeams::window).
    GameScreen& renderWindow() { return window; }
    // Called when a frame is drawn, just before it is shown (a recorded
    // session takes its screenshots here).
    void onFrameDrawn(std::function<void()> hook) { frameDrawn = std::move(hook); }
    // Unseen (false): each step runs the rules only, and nothing is drawn or
    // shown, so the frame-rate limit never waits. The movers' sprites and
    // frame counters still move as a drawn frame moves them (the camera
    // follows the hero's sprite), so a game played unseen and then drawn
    // looks as if it had been drawn all along. Drawn by default.
    void setDrawing(bool on) { drawing = on; }
    bool isDrawing() const { return drawing; }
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
    // Draws and shows how much of a game is restored (`done`, 0 to 1), while
    // the restore plays unseen (setDrawing(false)).
    void showRestoreProgress(float done);

    // Watching a best game again (GameWatch.cpp). The name of the recording
    // the player chose on a best games' table, to be played back by the
    // game's owner; empty when none is asked for.
    const std::string& watchAsked() const { return watchWanted; }
    // The playback is over: the game is on its table again, the same game
    // chosen; `problem` (when not empty) says in one line why it could not be played back.
    void watchOver(const std::string& problem);

    // The state a session ends in, as text (see GameReport.h).
    friend std::string describeGameState(const Game& game);
    friend std::string describeLook(const Game& game);

protected:
    // Everything below is the game's own; tests and the test tools look in
    // through one narrow, named seam (TestGame, beside the tests).

    // The movers and what they share, as a mission set-up places them.
    MissionCast missionCast();

    // --- The mission: the city, the movers, the time they read. ---
    AssetStore& assets;
    GameTime time;
    RandomUnit random;
    ScentGrid scent;
    MoverRoster roster;
    CityMap city;
    Grenade grenade;
    Player player;
    Hostage hostage;
    std::vector<Ant> ants;
    std::vector<sf::Vector3i> antStartCells;
    GameClock secondClock;
    // The guide to the hostage and out of the city; made with the first mission.
    std::unique_ptr<PlayGuide> guide;
    // How the mission goes: its timer, the score and what counts towards it.
    int missionTimer = 999;
    int gameScore = 0;
    int rescuedCount = 0;
    int paralysedThisAttempt = 0;
    bool heroIsGirl = false;
    bool greetingPending = true;

    // --- The flow: the state each frame runs, and what carries over frames. ---
    int gameState = GameState::Intro;
    int frameCounter = 0;  // frames the timed state has run
    // F1 pressed in this frame, in a state that offers the card.
    bool helpAsked = false;
    // The state the card goes back to, and whether the F1 that opened it is
    // still down (its key repeats must not close the card at once).
    int helpReturnState = GameState::Playing;
    bool helpKeyDown = false;

    // --- The screens: menus, card, messages, HUD, and the views they show in. ---
    sf::Font font;
    sf::View menuView;
    sf::View gameView;
    sf::View panelView;
    sf::View statusView;
    std::unique_ptr<Hud> hud;
    std::unique_ptr<MenuScreens> screens;
    std::unique_ptr<HelpCard> helpCard;
    std::unique_ptr<EventMessages> messages;
    std::unique_ptr<PauseNotice> pauseNotice;
    ControlsInputState controls;
    MusicTrack music;
    std::function<bool()> soundConnected;
    std::function<bool()> soundReturned;
    bool soundLost = false;  // this game lost its sound device, and has not got it back
    int framesSinceSoundLook = 0;

    // --- The player's files: settings, keys, best games, as kept and as changed. ---
    // What the options screen sets, shown and changed there.
    GameSettings settings;
    KeyBindings bindings;
    // The keys each new game starts with: the player's kept ones, or those a
    // replayed session began with.
    KeyBindings startingBindings;
    // Where the settings, the keys, the window and the best games are kept,
    // and what the settings file holds now.
    PlayerFiles files;
    PlayerSettings keptSettings;

    // --- The window and what comes through it. ---
    // The window the game draws in: its own, one handed on by the game before, or none.
    GameScreen window;
    // The windowed window's place, kept while the game plays in full screen.
    WindowPlace windowedPlace;
    // The window manager's frame around the windowed window, as last seen.
    WindowFrame windowFrame;
    bool playingFullscreen = false;
    // Events and key states; every event passes the pump (GamePump.cpp) first.
    GameInput input;
    InputRule inputRule;
    // The gamepads' state, moved by every event the game takes.
    PadReader pad;
    // Whether the window has the keyboard's focus, as its events tell.
    bool windowFocused = true;
    // The focus went away since the player last pressed a key in the window
    // (guided rule): play that comes back then comes back paused.
    bool awaySinceLastKey = false;
    // The full-screen key that switched and is not let go yet (guided rule):
    // its auto-repeated presses switch nothing.
    sf::Keyboard::Key fullscreenKeyDown = sf::Keyboard::Unknown;
    std::function<void()> frameDrawn;  // empty in normal play
    // A game that ends goes into the best games through this when given (its recording kept with it).
    std::function<int(PlayerFiles&, BestGame, std::vector<BestGame>&)> keepBestGame;
    // The question screen offers to continue the last game; C was pressed there.
    bool continueOffered = false;
    bool continueAsked = false;
    bool drawing = true;  // false: an unseen replay, rules only (see setDrawing)
    // Watching a best game again: offered by the owner, and the recording asked for.
    bool watchOffered = false;
    std::string watchWanted;
    bool playback = false;  // see GameSeams::playback

private:
    bool guided() const { return inputRule >= InputRule::Guided; }
    // The game's input with C taken out on the question screen when it offers
    // to continue the last game: C sets `continueAsked` (GameContinue.cpp).
    GameInput inputOfferingContinue();

    // The game flow (GameFlow.cpp): the current state's step, which returns
    // the state to go to, and the one place where the state changes.
    int runState();
    void changeState(int next);

    // The event pump (GamePump.cpp): every event passes here first, in
    // every state; false when it took the event for itself.
    bool passOn(sf::Event& event);
    // A key the game keeps for itself (the full-screen keys, F1 where the
    // card is offered): acted on here; true when the state must not see it.
    bool tookGameKey(const sf::Event& event);
    bool offersHelp(int state) const;
    // Switches between full screen and the window, and keeps the choice.
    void switchFullscreen();

    // Counts a frame of a timed state; true (and the counter back at 0) when
    // the state has run for limit + 1 frames.
    bool timedStateOver(int limit);
    void setUpMission();
    // Takes every pending event; returns how many were key presses.
    int takeKeyPresses();
    // A screen shown for 11 frames, then with the "PRESS ANY KEY" prompt:
    // the state to go to and the key presses taken while the prompt shows.
    int promptScreen(bool waiting, void (MenuScreens::*drawScreen)(sf::RenderTarget&), int waitingState,
                     int& presses);
    // Each timed play screen's picture, in one place (a replay may leave it out one day).
    void drawPlay();
    void drawPaused();
    void drawMessageScreen(int state);
    void writeHudValues();
    // The HUD: the panel below the play area and the status line above it.
    void drawHud();
    // The guide (GameGuide.cpp): on by the settings, under the guided input rule.
    bool guideOn() const;
    // Made the first time a drawn game needs it.
    PlayGuide& madeGuide();
    void guideMissionStarted();
    // After the movers' moves: the route worked out again where it changed.
    void guideFrame();
    // The marks for the city's draw; nullptr where the guide is off.
    GuideMarks* guideMarks();
    // Over the city just drawn in the play view.
    void drawGuideSigns();
    void showMessage(int n);
    // The city and its movers, or unseen only what drawing them changes.
    void drawMovers();
    // Play resumes after a state that took the key events: the releases it
    // took never reached the hero, so no key counts as held any more.
    void forgetHeldKeys();

    // Each state's step: takes its events, draws its frame, returns the next state.
    int intro();
    int chooseHero();
    int story(bool waiting);
    int playing();
    // What the movers did this frame: the messages to show and the next state.
    int playOutcome(int next, std::vector<int>& said);
    int pause();
    // Play stands still: the time, the movers; every held control let go.
    void startPause();
    int paused();
    int scoreCard(bool waiting);
    int timeUp(bool waiting);
    // Watching a best game again (GameWatch.cpp): whether the time-up table
    // takes the arrows and Return to choose a game to watch; the time-up
    // screen's step when it does; the table opened from the options screen.
    bool timeUpOffersWatching() const;
    int timeUpChoosing();
    void openBestGames();
    int bestGamesTable();
    // A key of the tables (arrows, Return, or a pad's): true when it moved the
    // choice or asked for a game to watch.
    bool tookChoosingKey(const sf::Event& event);
    int options();
    int controlsScreen();
    int help();
    void applySettings();
    // Music volume, bite damage and blast radius as the settings say.
    void applyRules();
    // Writes the settings file: the settings, the start keys and the window.
    void keepSettings();
    // The window's place as the player left it, kept when the game ends.
    void keepWindowPlace();
    // Settings changed on the options screen and not yet kept are kept (the
    // game ends without RETURN: EXIT, the window closed, a signal).
    void keepChosenSettings();
    // A game that ended takes its place among the best games, shown on the time-up screen.
    void addBestGame();
    // The sound device (GameSound.cpp). Lost during play: said once, and every
    // sound let go of; then looked for every few seconds, and taken up again
    // when it is back (a sound server restarted).
    void checkSoundDevice();
    void loseSound();
    void takeUpSound();
    // The music opened, looping (without a sound device, or the file, it stays silent).
    void openMusic();
    // Letterboxes every view into the window as it is now.
    void fitViewsToWindow();
};
