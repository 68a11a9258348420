/*
 * Discards queued input events, and starts a frame on opaque black with its view.
 */
#include "game/Frame.h"

void drainEvents(GameInput& input) {
    sf::Event event;
    while (input.pollEvent(event)) {
    }
}

void beginFrame(sf::RenderTarget& target, const sf::View& view) {
    target.clear(sf::Color(0, 0, 0, 255));
    target.setView(view);
}
