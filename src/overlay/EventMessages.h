#pragma once

#include <SFML/Graphics.hpp>

#include <array>
#include <vector>

// The messages, by number.
namespace EventMessage {
enum Value : int {
    HeroBitten = 0,
    HeroEaten,
    AntParalysed,
    TryAgainBlink,
    HostageBitten,
    HostageEaten,
    GoodShot,
    Greeting,
    RescueBlink
};
}

// The short messages drawn over the city when something happens.
class EventMessages {
public:
    EventMessages(const sf::Font& font, float scale);

    struct Panel {
        sf::RectangleShape box;
        sf::Text text;
    };

    const sf::Font* font;
    int characterSize;
    std::array<Panel, 11> panels;

    // Places message n (0..8) in the target's current view and draws it;
    // any other number draws nothing.
    void show(sf::RenderTarget& target, int n);
    // What show() changes, nothing drawn: the message counts as shown and
    // the blinking ones trade their colours.
    void showUnseen(int n);
    // The messages shown since the frame began, in the order shown.
    const std::vector<int>& shownThisFrame() const { return shown; }
    // A new frame: nothing shown yet.
    void beginFrame() { shown.clear(); }

private:
    std::vector<int> shown;
};
