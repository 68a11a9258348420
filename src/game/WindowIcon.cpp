/*
 * Checks the icon's file before SFML decodes it, then hands the pixels to the window; a failed
 * step returns false before the window is touched.
 */
#include "game/WindowIcon.h"

#include <SFML/Graphics/Image.hpp>

#include "base/AssetClaims.h"
#include "base/AssetFile.h"

bool setWindowIcon(sf::Window& window, const std::string& path) {
    sf::Image icon;
    if (!isRegularAssetFile(path) || !pictureHoldsWhatItClaims(path) || !icon.loadFromFile(path)) return false;
    const sf::Vector2u size = icon.getSize();
    if (size.x == 0 || size.y == 0) return false;
    window.setIcon(size.x, size.y, icon.getPixelsPtr());
    return true;
}
