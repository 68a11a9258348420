#pragma once

#include <string>
#include <vector>

#include "base/GameSettings.h"
#include "base/KeyBindings.h"
#include "base/WindowPlace.h"

// Everything the settings file keeps for the player from one run to the next.
struct PlayerSettings {
    GameSettings game;
    KeyBindings keys;
    WindowPlace window;

    PlayerSettings() { keys.resetToDefaults(); }
};

// The settings file's text: "name = value" lines and "#" comments, meant to
// be read and edited by hand.
std::string settingsText(const PlayerSettings& settings);

// Reads such a text over `settings` (the defaults, as a rule). Every line it
// can use is taken; a line it cannot (an unknown name, a name given twice, a
// value off its steps, a key that another line already bound, a line that is
// no "name = value" at all) is left out, and its number, counted from 1, is
// in the list returned.
std::vector<int> readSettingsText(const std::string& text, PlayerSettings& settings);

// The settings as the file keeps them, `onDisk`, with the settings this game
// changed from `before` to `now` put over them: another game's choices
// stand. The keys count as one setting (a key is never bound twice), and so
// do the window's place and size.
PlayerSettings mergeSettings(const PlayerSettings& onDisk, const PlayerSettings& before, const PlayerSettings& now);
