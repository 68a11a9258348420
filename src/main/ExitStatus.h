#pragma once

// How the program ends; the README and the manual page list the same table.
namespace ExitStatus {
enum Value : int {
    Ok = 0,              // the window was closed, or a replay reached its end
    NoDisplay = 1,       // no X display could be opened
    BadInput = 2,        // a bad command line, or a session file that cannot be recorded or played
    ReplayDiverged = 3,  // this game plays the recorded session differently
    RecordingStopped = 4,  // the recording stopped early (a failed write, a size limit): the file holds the session cut short
    EndedBySignal = 128,   // plus the signal's number: SIGTERM, SIGHUP or SIGINT ended the game (what it chose is kept)
    NoFont = 255,        // the font could not be loaded ("Couldn't load font")
};
}
