#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/BestGames.h"
#include "base/KeptFile.h"
#include "base/SettingsText.h"

// Where the player's files live, resolved once at start.
struct PlayerPaths {
    std::string settingsFolder;  // $XDG_CONFIG_HOME/zorbelline; empty: settings not kept
    std::string scoresFolder;    // $XDG_DATA_HOME/zorbelline; empty: best games not kept
    std::string stateFolder;     // $XDG_STATE_HOME/zorbelline; empty: games' recordings not kept
};

// The folders by the XDG base directory rules, from `environment` (the
// value of a variable, or null when it is not set): $XDG_CONFIG_HOME,
// $XDG_DATA_HOME and $XDG_STATE_HOME when they are absolute paths, else
// ~/.config, ~/.local/share and ~/.local/state. Without an absolute HOME to fall back on, a folder stays
// empty and `problem` says so in one line.
PlayerPaths resolvePlayerPaths(const std::function<const char*(const char*)>& environment, std::string& problem);

// The player's own files: the settings file and the table of the best games.
// Made without paths it keeps nothing, reads nothing and writes nothing (a
// replay, a game started with the defaults). Every problem is said in one
// line naming the file, once a run for each file, and the game plays on.
class PlayerFiles {
public:
    PlayerFiles() = default;
    // `write` is the call the files' bytes go through (a test gives one that
    // fails); `today` gives the date a best game is kept with.
    explicit PlayerFiles(PlayerPaths paths, KeptWriteCall write = {}, std::function<std::string()> today = {});

    std::string settingsPath() const;
    std::string scoresPath() const;

    // The kept settings over the defaults: a missing file gives the defaults
    // silently; a bad entry is left out, the rest taken, and one line names
    // the file and the lines left out.
    PlayerSettings loadSettings();
    // Writes the settings file whole. A file found damaged by loadSettings
    // is first moved aside (settings.bad), never lost; unless the player
    // changed a setting (`chosen` false: the window's place at the end of a
    // game), a damaged file is left as it is.
    void saveSettings(const PlayerSettings& settings, bool chosen = true);

    // Adds a game that ended to the table: read, placed and written under a
    // lock, so that games ending at once all land. A damaged table is moved
    // aside (scores.bad) and a new one started. Returns the game's place in
    // `table` (the table as it is now), or -1 when it did not make the table.
    int addBestGame(BestGame game, std::vector<BestGame>& table);

private:
    // Reads the table; false (and one line said) when it is damaged.
    bool readTable(std::vector<BestGame>& table);
    void tell(bool& told, const std::string& path, const std::string& message);
    bool write(const std::string& path, const std::string& contents, bool& told);

    PlayerPaths paths;
    KeptWriteCall writeCall;
    std::function<std::string()> today;
    bool settingsDamaged = false;
    bool settingsTold = false;
    bool scoresTold = false;
};
