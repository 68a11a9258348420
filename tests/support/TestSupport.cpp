/*
 * Shared fixtures for the tests: font and asset store are made on first use and then reused, while
 * each call for city rows returns a fresh table.
 */
#include "support/TestSupport.h"

#include "base/AssetStore.h"

#include <stdexcept>

std::string runPath(const std::string& relative) { return std::string(ZORB_RUN_DIR) + "/" + relative; }

const sf::Font& gameFont() {
    static sf::Font font;
    static bool loaded = false;
    if (!loaded) {
        // A failed load leaves the flag false, so the next call tries again.
        if (!font.loadFromFile(runPath("fonts/zxspectr.ttf"))) throw std::runtime_error("game font missing");
        loaded = true;
    }
    return font;
}

std::vector<std::string> emptyCityRows() { return std::vector<std::string>(7 * 148, std::string(148, '.')); }

// Level 2, y 3 is row 148 + 3 = 151; at() throws outside the table, but y 148 lands on the next
// level.
void putBlock(std::vector<std::string>& rows, int x, int y, int level) { rows.at((level - 1) * 148 + y).at(x) = '#'; }

AssetStore& testAssets() {
    // Never destroyed: static fixtures of the tests point into it until the very end.
    static AssetStore* store = new AssetStore;
    return *store;
}
