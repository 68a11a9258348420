/*
 * Places a strip and two texts once, at construction. Each draw rewrites only the mode text, then
 * paints the strip before the texts, which it would otherwise cover.
 */
#include "overlay/PlaybackBanner.h"

#include "base/ShapeSetup.h"

namespace {

// Below the HUD's panel (y 384 to 456): the picture's last 22 rows, black in play.
constexpr float kBandTop = 458.f;
const sf::Color kYellow(255, 255, 0, 255);
const sf::Color kGrey(192, 192, 192, 255);

}  // namespace

PlaybackBanner::PlaybackBanner(const sf::Font& font) {
    setRect(band, 640.f, 22.f, sf::Color::Black, 0.f, kBandTop);
    setText(mode, font, "", 12, kYellow, 8.f, kBandTop + 4.f);
    setText(keys, font, "SPACE FAST  P PAUSE  ESC BACK", 12, kGrey, 270.f, kBandTop + 4.f);
}

void PlaybackBanner::draw(sf::RenderTarget& target, bool paused, bool fast) {
    // Pause wins over fast: with both set, the text reads PLAYBACK PAUSED.
    mode.setString(paused ? "PLAYBACK PAUSED" : fast ? "PLAYBACK FAST" : "PLAYBACK");
    target.draw(band);
    target.draw(mode);
    target.draw(keys);
}
