#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/BestGames.h"
#include "base/KeptFile.h"
#include "base/KeptLock.h"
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
    // Writes the settings this game changed since it read or wrote them
    // last: the file is read again under a lock (settings.lock) and only
    // those settings put over it, so that another game's choices stand. A
    // damaged file is first moved aside (settings.bad, the earlier copies
    // numbered), never lost; unless the player changed a setting (`chosen`
    // false: the window's place at the end of a game), a damaged file is
    // left as it is.
    void saveSettings(const PlayerSettings& settings, bool chosen = true);

    // Adds a game that ended to the table: read, placed and written under a
    // lock, so that games ending at once all land. A damaged table keeps its
    // good games; the file is moved aside (scores.bad, the earlier copies
    // numbered). When another game holds the lock longer than
    // KeptLock::kPatienceMs, the game waits beside the table in a file of its
    // own (scores.pending-*), said once, and is added by addWaitingGames.
    // Returns the game's place in `table` (the table as it is now, the game
    // in it), or -1 when it did not make the table.
    int addBestGame(BestGame game, std::vector<BestGame>& table);
    // The table as it is now (a damaged one said once, its good games given).
    std::vector<BestGame> bestGames();
    // Adds the games that waited for the lock (this game's and any other's),
    // each once, waiting for the lock at most `patienceMs`.
    void addWaitingGames(int patienceMs = KeptLock::kPatienceMs);
    // Removes what games killed while writing left behind (settings.new-XXXXXX, ...).
    void removeLeftovers();

private:
    // Under the lock: the table read (damage kept aside), the waiting games
    // and `game` (when given) placed, the table written. The game's place,
    // or -1.
    int updateTable(const BestGame* game, std::vector<BestGame>& table);
    // Reads the table's good games; false (and one line said) when it is damaged.
    bool readTable(std::vector<BestGame>& table, std::vector<std::string>* added = nullptr);
    // Puts `game` beside the table to be added when the lock is free.
    bool keepWaiting(const BestGame& game);
    void tell(bool& told, const std::string& path, const std::string& message);
    bool write(const std::string& path, const std::string& contents, bool& told);

    PlayerPaths paths;
    KeptWriteCall writeCall;
    std::function<std::string()> today;
    // The settings as this game read or wrote them last: what it changed is what differs.
    PlayerSettings known;
    bool settingsTold = false;
    bool scoresTold = false;
};
