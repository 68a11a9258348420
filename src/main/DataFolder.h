#pragma once

// An installed game keeps its pictures, sounds and font in a data folder at
// a fixed place relative to the program (for example /usr/games/zorbelline
// and /usr/share/games/zorbelline). When that folder exists, it becomes the
// working directory, so that the game's relative paths ("images/...",
// "sounds/...", "fonts/...") find the files from wherever it was started.
// In the build folder there is no such folder beside the program, and the
// game reads its files from the working directory as it always has.
// Returns whether the working directory was changed.
bool enterInstalledDataFolder();
