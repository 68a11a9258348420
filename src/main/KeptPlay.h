#pragma once

class AssetStore;
class KeptGames;
class PlayerFiles;
class StopSignals;
class WaitingGames;

// Plays the player's games one after another in one window. Each game is a
// game of its own from its intro on (a new one starts after a time-up), and
// each is recorded to the player's state folder (`kept`) as it is played.
// When the last game was closed before its time-up, the question screen
// offers to continue it (C): its recording is replayed unseen, and at its
// last frame the game is handed over to the player, paused. Returns the exit
// status (ExitStatus). A signal taken from `stopSignals` closes the game as
// the window's close does (it stays to be continued); the run then ends.
int playKeptGames(AssetStore& assets, PlayerFiles files, KeptGames& kept, StopSignals& stopSignals,
                  WaitingGames& waiting);
