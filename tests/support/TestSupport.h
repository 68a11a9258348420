#pragma once

#include <SFML/Graphics.hpp>

#include <string>
#include <vector>

class AssetStore;

// One asset store for the whole test program, as the game's start-up keeps
// one for the whole run: pictures are decoded once per process.
AssetStore& testAssets();

// The game's font from the generated assets (loaded once).
const sf::Font& gameFont();

// Path of a file under the game's run folder (images/, sounds/, fonts/).
std::string runPath(const std::string& relative);

// City table rows with no block at all: 7 text levels x 148 rows of 148 '.'.
std::vector<std::string> emptyCityRows();
// Puts a block ('#') at map level `level` (1..7) of cell (x, y) in such rows.
void putBlock(std::vector<std::string>& rows, int x, int y, int level);
