#pragma once

#include "main/CommandLine.h"

class AssetStore;
class PlayerFiles;
class WaitingGames;

// `--record FILE`: plays as usual, a real game that starts from the player's
// kept settings and keeps its changes and best game in `files`, and writes the session. Returns the exit
// status: 0, 2 when the file cannot be created, 4 (ExitStatus::RecordingStopped)
// when a write failed or the file was removed, and the file holds the session cut short.
int recordSession(const CommandLineOptions& options, AssetStore& assets, PlayerFiles files, WaitingGames& waiting);
// `--replay FILE` (with --fast or --check): plays the session back, whatever
// the player's files hold, and touches none of them. Returns the
// exit status: 0 at the end of the session or when the window is closed, 2 for
// a file that cannot be played, 3 when this game plays the session differently.
int replaySession(const CommandLineOptions& options, AssetStore& assets);
