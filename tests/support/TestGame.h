#pragma once

#include "game/Game.h"

// The one seam through which tests and the test tools look into a game: its
// parts and flow variables, to arrange a scene and to see what a frame did.
class TestGame : public Game {
public:
    using Game::Game;

    using Game::missionCast;

    using Game::assets;
    using Game::time;
    using Game::random;
    using Game::scent;
    using Game::roster;
    using Game::bindings;
    using Game::city;
    using Game::grenade;
    using Game::player;
    using Game::hostage;
    using Game::ants;
    using Game::antStartCells;
    using Game::window;
    using Game::font;
    using Game::menuView;
    using Game::gameView;
    using Game::hud;
    using Game::panelView;
    using Game::statusView;
    using Game::screens;
    using Game::messages;
    using Game::music;
    using Game::secondClock;
    using Game::input;
    using Game::soundLost;

    using Game::gameState;
    using Game::frameCounter;
    using Game::missionTimer;
    using Game::gameScore;
    using Game::rescuedCount;
    using Game::paralysedThisAttempt;
    using Game::heroIsGirl;
    using Game::greetingPending;
    using Game::controls;
    using Game::settings;
    using Game::startingBindings;
    using Game::inputRule;
    using Game::windowFocused;
    using Game::awaySinceLastKey;
    using Game::keptSettings;
    using Game::playingFullscreen;
    using Game::pauseNotice;
    using Game::helpCard;
    using Game::helpReturnState;
};
