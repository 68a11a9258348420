#pragma once

#include "app/CommandLine.h"

// The exit status of a game whose recording stopped before the game ended
// (the disk filled up): the file holds a session cut short.
constexpr int kRecordingStopped = 4;

// `--record FILE`: plays as usual and writes the session. Returns the exit
// status: 0, 2 when the file cannot be created, kRecordingStopped.
int recordSession(const CommandLineOptions& options);
// `--replay FILE` (with --fast or --check): plays the session back. Returns the
// exit status: 0 at the end of the session or when the window is closed, 2 for
// a file that cannot be played, 3 when this game plays the session differently.
int replaySession(const CommandLineOptions& options);
