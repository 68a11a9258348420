/*
 * Shows short numbered messages as text on coloured boxes, placed in the target's current view.
 * The constructor builds the panels once from a table, and show() looks up which panels a message
 * uses, moves them and draws them. The part that changes state without drawing is kept in
 * showUnseen(), which show() calls first, so drawn and undrawn games stay alike. The blinking
 * colours live in the panels and last from frame to frame, while the list of shown messages is
 * emptied by beginFrame().
 */
#include "overlay/EventMessages.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct PanelLook {
    const char* text;
    sf::Color textColour;
    sf::Color boxColour;
    int heightInLines;
};

const sf::Color black(0, 0, 0, 255);
const sf::Color yellow(192, 192, 0, 255);
const sf::Color cyan(0, 192, 192, 255);
const sf::Color red(192, 0, 0, 255);
const sf::Color grey(192, 192, 192, 255);
const sf::Color green(0, 192, 0, 255);

// The order is fixed: placementsOf() and the blinking code pick panels by index, and the
// constructor reads one entry for each panel. The spaces in a text count towards the width of its
// box.
const PanelLook looks[11] = {
    {" BITTEN! ", black, yellow, 1},
    {" EATEN ALIVE ", black, cyan, 1},
    {" PARALYSED AN ANT ! ", black, yellow, 1},
    {" Have another go! ", black, yellow, 3},
    {" \"THEY GOT ME\" ", black, yellow, 1},
    {" IVE BEEN EATEN ALIVE ", black, cyan, 1},
    {" GOOD SHOT! ", black, cyan, 1},
    {" \"MY HERO!\"       ", red, grey, 1},
    {" \"TAKE ME AWAY    ", red, grey, 1},
    {" FROM ALL THIS !\" ", red, grey, 1},
    {" CONGRATULATIONS ! ", grey, green, 1},
};

// Where a panel's line goes, measured in the current view.
enum class Row { Bottom, Top3, Top5, Centre4 };

struct Placement {
    int panel;
    Row row;
};

// Message and panel numbers part ways after 7: Greeting (7) uses panels 7, 8 and 9, so RescueBlink
// (8) uses panel 10. An unknown number gives an empty list.
std::vector<Placement> placementsOf(int n) {
    switch (n) {
    case EventMessage::HeroBitten: return {{0, Row::Bottom}};
    case EventMessage::HeroEaten: return {{1, Row::Bottom}};
    case EventMessage::AntParalysed: return {{2, Row::Bottom}};
    case EventMessage::TryAgainBlink: return {{3, Row::Centre4}};
    case EventMessage::HostageBitten: return {{4, Row::Top3}};
    case EventMessage::HostageEaten: return {{5, Row::Top3}};
    case EventMessage::GoodShot: return {{6, Row::Bottom}};
    case EventMessage::Greeting: return {{7, Row::Bottom}, {8, Row::Top3}, {9, Row::Top5}};
    case EventMessage::RescueBlink: return {{10, Row::Bottom}};
    default: return {};
    }
}

// With `from` 192 this turns 0 into 192 and 192 into 0, so applying it twice gives the first
// colour back.
sf::Uint8 distance(int component, int from) { return static_cast<sf::Uint8>(std::abs(component - from)); }

// "Have another go!": yellow and black trade places at every showing.
sf::Color blinkTryAgain(const sf::Color& c) { return sf::Color(distance(c.r, 192), distance(c.g, 192), 0, 255); }
// "CONGRATULATIONS !": green and grey trade places at every showing.
sf::Color blinkCongratulations(const sf::Color& c) {
    // Green stays at 192 because both colours have it: (192, 192, 192) and (0, 192, 0) differ only
    // in red and blue.
    return sf::Color(distance(c.r, 192), 192, distance(c.b, 192), 255);
}

} // namespace

EventMessages::EventMessages(const sf::Font& gameFont, float scale) : font(&gameFont), characterSize(16) {
    characterSize = static_cast<int>(16 * scale);
    const float cs = static_cast<float>(characterSize);
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const PanelLook& look = looks[i];
        Panel& panel = panels[i];
        panel.text.setFont(gameFont);
        panel.text.setString(look.text);
        panel.text.setCharacterSize(static_cast<unsigned>(characterSize));
        panel.text.setFillColor(look.textColour);
        // Each character is counted as one character size wide: the nine of " BITTEN! " at size 16
        // make a box 144 wide.
        const float width = static_cast<float>(panel.text.getString().getSize()) * cs;
        panel.box.setSize({width, cs * static_cast<float>(look.heightInLines)});
        panel.box.setFillColor(look.boxColour);
    }
}

void EventMessages::showUnseen(int n) {
    // Noted for every number, even one that has no panel and draws nothing.
    shown.push_back(n);
    if (n == EventMessage::TryAgainBlink) {
        Panel& panel = panels[3];
        panel.box.setFillColor(blinkTryAgain(panel.box.getFillColor()));
        panel.text.setFillColor(blinkTryAgain(panel.text.getFillColor()));
    } else if (n == EventMessage::RescueBlink) {
        Panel& panel = panels[10];
        panel.box.setFillColor(blinkCongratulations(panel.box.getFillColor()));
        panel.text.setFillColor(blinkCongratulations(panel.text.getFillColor()));
    }
}

void EventMessages::show(sf::RenderTarget& target, int n) {
    // The colours trade before drawing, so the first "Have another go!" already appears as yellow
    // text on black.
    showUnseen(n);
    const std::vector<Placement> placements = placementsOf(n);
    if (placements.empty()) return;

    const sf::View& view = target.getView();
    const float cx = view.getCenter().x;
    const float cy = view.getCenter().y;
    const float h = view.getSize().y;
    const float cs = static_cast<float>(characterSize);

    for (const Placement& place : placements) {
        Panel& panel = panels[static_cast<std::size_t>(place.panel)];
        // Half a character is dropped for odd lengths: the 13 of " EATEN ALIVE " start 6
        // characters left of the centre, which puts the box half a character to the right.
        const int halfChars = static_cast<int>(panel.text.getString().getSize()) / 2;
        const float x = cx - cs * static_cast<float>(halfChars);
        float y = 0;
        switch (place.row) {
        // Measured from the view's edges, so the message follows the view. With a centre of 240, a
        // height of 480 and size 16, this gives 448.
        case Row::Bottom: y = cy + h / 2 - 2 * cs; break;
        case Row::Top3: y = cy - h / 2 + 3 * cs; break;
        case Row::Top5: y = cy - h / 2 + 5 * cs; break;
        case Row::Centre4: y = cy - 4 * cs; break;
        }
        panel.text.setPosition(x, y);
        // The three-line box of "Have another go!" starts a line above its text.
        panel.box.setPosition(x, place.row == Row::Centre4 ? y - cs : y);
    }

    for (const Placement& place : placements) {
        const Panel& panel = panels[static_cast<std::size_t>(place.panel)];
        target.draw(panel.box);
        target.draw(panel.text);
    }
}
