#include "game/GameWindow.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "game/WindowIcon.h"

namespace {

// The window's size along one side (never below `smallest` where the screen
// has room), and where its frame's corner may go.
void keepAlong(unsigned& size, int& position, unsigned screen, int frame, unsigned smallest) {
    const int room = std::max(1, static_cast<int>(screen) - frame);
    size = std::clamp(size, std::min(smallest, static_cast<unsigned>(room)), static_cast<unsigned>(room));
    position = std::clamp(position, 0, std::max(0, room - static_cast<int>(size)));
}

void finishWindow(sf::RenderWindow& window) {
    setWindowIcon(window);
    keepWindowAtLeast(window, {kSmallestWindowWidth, kSmallestWindowHeight});
    window.setFramerateLimit(kFramesPerSecond);
}

}  // namespace

bool windowPlacedByCompositor(const std::function<const char*(const char*)>& environment) {
    const char* wayland = environment("WAYLAND_DISPLAY");
    const char* session = environment("XDG_SESSION_TYPE");
    return (wayland && wayland[0] != '\0') || (session && std::strcmp(session, "wayland") == 0);
}

WindowPlace keptOnScreen(WindowPlace place, sf::Vector2u screen, const WindowFrame& frame) {
    keepAlong(place.size.x, place.position.x, screen.x, frame.left + frame.right, kSmallestWindowWidth);
    keepAlong(place.size.y, place.position.y, screen.y, frame.top + frame.bottom, kSmallestWindowHeight);
    return place;
}

WindowPlace placeOf(const sf::Window& window) {
    WindowPlace place;
    place.size = window.getSize();
    // Under Wayland the place X reports is made up: only the size is the player's.
    place.placed = !windowPlacedByCompositor(std::getenv);
    if (place.placed) place.position = window.getPosition();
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
    } else if (!windowed.placed || windowPlacedByCompositor(std::getenv)) {
        const sf::Vector2u screen(desktop.width, desktop.height);
        WindowPlace fitted = windowed;
        fitted.position = {};
        fitted = keptOnScreen(fitted, screen, frame);
        window.create(sf::VideoMode(fitted.size.x, fitted.size.y, desktop.bitsPerPixel), "Zorbelline",
                      sf::Style::Default);
        // Under Wayland the compositor places every window; it is never asked.
        if (windowPlacedByCompositor(std::getenv)) return finishWindow(window);
        // Where the system put it, unless that reaches past the screen (as it
        // can without a window manager): then centred.
        WindowPlace given = fitted;
        given.position = window.getPosition();
        if (keptOnScreen(given, screen).position != given.position)
            window.setPosition({std::max(0, static_cast<int>(screen.x) - static_cast<int>(given.size.x)) / 2,
                                std::max(0, static_cast<int>(screen.y) - static_cast<int>(given.size.y)) / 2});
    } else {
        const WindowPlace place = keptOnScreen(windowed, {desktop.width, desktop.height}, frame);
        window.create(sf::VideoMode(place.size.x, place.size.y, desktop.bitsPerPixel), "Zorbelline",
                      sf::Style::Default);
        window.setPosition(place.position);
    }
    finishWindow(window);
}
