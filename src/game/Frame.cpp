#include "game/Frame.h"

void pumpEvents(GameScreen& window, GameInput& input) {
    sf::Event event;
    while (input.pollEvent(event)) {
        if (event.type == sf::Event::Closed) window.close();
    }
}

void beginFrame(sf::RenderTarget& target, const sf::View& view) {
    target.clear(sf::Color(0, 0, 0, 255));
    target.setView(view);
}
