#pragma once

#include <string>
#include <vector>

#include "base/BestGames.h"

class PlayerFiles;

// The player's state folder ($XDG_STATE_HOME/zorbelline): the recordings of
// the games played, in the session format. What it keeps:
//   game-....session    the recording of each game in the best-games table,
//                       named in its line of the table;
//   unfinished.session  the last game closed before its time-up;
//   aside.session       the unfinished game the player did not continue,
//                       kept until the next game ends;
//   unfinished.session.bad  a recording that did not restore.
// While a game starts (up to the hero's choice) it records to starting.session:
// a game closed on the question screen is no game to continue. A continued
// game records to continued.session until that holds every frame of the game
// it continues, then takes the unfinished one's place. Every other recording
// is removed when its game leaves the table, so the folder never grows
// without bound. One running game keeps its games in the folder at a time:
// it holds a lock on the folder while it runs; another plays unkept.
class KeptGames {
public:
    // Keeps nothing (no folder: a replay, --defaults, no HOME).
    KeptGames() = default;
    explicit KeptGames(std::string folder);
    KeptGames(const KeptGames&) = delete;
    KeptGames& operator=(const KeptGames&) = delete;
    ~KeptGames();

    // Makes the folder and takes it for this run. False, with `problem` in one
    // line, when it cannot: the folder cannot be made, or another running
    // game keeps its games there.
    bool open(std::string& problem);
    bool keeping() const { return lockFd >= 0; }

    std::string startingPath() const { return path(kStarting); }
    std::string continuedPath() const { return path(kContinued); }
    std::string unfinishedPath() const { return path(kUnfinished); }
    std::string asidePath() const { return path(kAside); }
    std::string badPath() const { return path(kUnfinished) + ".bad"; }
    // Where the kept recording named in the table (`name`) is; empty when the
    // folder is not kept or the name is not a recording's.
    std::string recordingPath(const std::string& name) const {
        return isRecordingName(name) ? path(name.c_str()) : "";
    }
    // Whether a game was closed before its time-up, to be offered for continuing.
    bool hasUnfinished() const;

    // The hero is chosen: the starting game becomes the unfinished one, and
    // the unfinished one before it goes aside.
    void gameBegan();
    // The continued game's recording holds every frame of the game it
    // continues: it takes the unfinished one's place.
    void continuedInPlace();
    // The unfinished game's recording did not restore: kept aside as
    // unfinished.session.bad for the player to look at.
    void keepAside();
    // The unfinished game reached its time-up: its recording gets a name of
    // its own and a line in the table (through `files`, under the table's
    // lock), or is removed when the game did not make the table. Recordings
    // of games no longer in the table and the game set aside are removed.
    // Returns the game's place, as PlayerFiles::addBestGame does.
    int gameEnded(PlayerFiles& files, BestGame game, std::vector<BestGame>& table);

private:
    static constexpr const char* kStarting = "starting.session";
    static constexpr const char* kContinued = "continued.session";
    static constexpr const char* kUnfinished = "unfinished.session";
    static constexpr const char* kAside = "aside.session";

    std::string path(const char* name) const { return folder.empty() ? "" : folder + "/" + name; }
    // A name no recording in the folder has yet.
    std::string newRecordingName() const;
    // Moves `from` to `to` (replacing it); says one line when it fails.
    bool move(const std::string& from, const std::string& to) const;
    void remove(const std::string& file) const;
    void removeUnlisted(const std::vector<BestGame>& table) const;

    std::string folder;
    int lockFd = -1;
};
