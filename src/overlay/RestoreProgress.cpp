/*
 * Sets a centred caption and an empty bar in place once; each draw then only resizes the yellow
 * fill to the fraction given.
 */
#include "overlay/RestoreProgress.h"

#include <algorithm>

namespace {

constexpr float kBarWidth = 400.f;
constexpr float kBarLeft = 320.f - kBarWidth / 2.f;
// Below the middle, where the PAUSED notice of the restored game will show.
constexpr float kBarTop = 300.f;

}  // namespace

RestoreProgress::RestoreProgress(const sf::Font& font) : title("RESTORING THE LAST GAME", font, 16) {
    const sf::FloatRect bounds = title.getLocalBounds();
    title.setOrigin(bounds.left + bounds.width / 2.f, 0.f);
    title.setPosition(320.f, kBarTop - 40.f);
    title.setFillColor(sf::Color::Yellow);
    frame.setSize({kBarWidth, 20.f});
    frame.setPosition(kBarLeft, kBarTop);
    // The frame is drawn over the fill, so an opaque inside would hide it.
    frame.setFillColor(sf::Color::Transparent);
    frame.setOutlineColor(sf::Color::White);
    frame.setOutlineThickness(2.f);
    filled.setPosition(kBarLeft, kBarTop);
    filled.setFillColor(sf::Color::Yellow);
}

void RestoreProgress::draw(sf::RenderTarget& target, float done) {
    // The clamp keeps the fill inside the frame: 0.25 gives a width of 100, 1.5 gives 400.
    filled.setSize({kBarWidth * std::clamp(done, 0.f, 1.f), 20.f});
    target.draw(title);
    target.draw(filled);
    target.draw(frame);
}
