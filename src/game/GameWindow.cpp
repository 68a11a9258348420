#include "game/GameWindow.h"

#include <algorithm>

#include "game/WindowIcon.h"

namespace {

// The window's size along one side, and where its frame's corner may go.
void keepAlong(unsigned& size, int& position, unsigned screen, int frame) {
    const int room = std::max(1, static_cast<int>(screen) - frame);
    size = std::clamp(size, 1u, static_cast<unsigned>(room));
    position = std::clamp(position, 0, std::max(0, room - static_cast<int>(size)));
}

}  // namespace

WindowPlace keptOnScreen(WindowPlace place, sf::Vector2u screen, const WindowFrame& frame) {
    keepAlong(place.size.x, place.position.x, screen.x, frame.left + frame.right);
    keepAlong(place.size.y, place.position.y, screen.y, frame.top + frame.bottom);
    return place;
}

WindowPlace placeOf(const sf::Window& window) {
    WindowPlace place;
    place.position = window.getPosition();
    place.size = window.getSize();
    place.placed = true;
    return place;
}

void openGameWindow(sf::RenderWindow& window, bool fullscreen, const WindowPlace& windowed,
                    const WindowFrame& frame) {
    // Every window takes the desktop's own depth: X refuses a window deeper
    // than the display (a 16-bit VNC or remote desktop).
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    if (fullscreen) {
        // The desktop's own mode: a mode of the game's choosing may not exist on
        // this screen; the picture is letterboxed into whatever shape it has.
        window.create(desktop, "Zorbelline", sf::Style::Fullscreen);
    } else if (!windowed.placed) {
        window.create(sf::VideoMode(windowed.size.x, windowed.size.y, desktop.bitsPerPixel), "Zorbelline", sf::Style::Default);
        // Where the system put it, unless that reaches past the screen (as it
        // can without a window manager): then centred.
        const sf::Vector2u screen(desktop.width, desktop.height);
        const WindowPlace given = placeOf(window);
        if (keptOnScreen(given, screen).position != given.position)
            window.setPosition({std::max(0, static_cast<int>(screen.x) - static_cast<int>(given.size.x)) / 2,
                                std::max(0, static_cast<int>(screen.y) - static_cast<int>(given.size.y)) / 2});
    } else {
        const WindowPlace place = keptOnScreen(windowed, {desktop.width, desktop.height}, frame);
        window.create(sf::VideoMode(place.size.x, place.size.y, desktop.bitsPerPixel), "Zorbelline",
                      sf::Style::Default);
        window.setPosition(place.position);
    }
    setWindowIcon(window);
    window.setFramerateLimit(kFramesPerSecond);
}
