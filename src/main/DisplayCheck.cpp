#include "main/DisplayCheck.h"

#include <SFML/System/Err.hpp>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <string>

#include "base/Report.h"
#include "main/ExitStatus.h"

namespace {

// What SFML writes just before it aborts for want of a display.
const char kSfmlNoDisplay[] = "Failed to open X11 display";
// What SFML writes at every window it opens where OpenGL cannot set the
// vertical sync (a virtual display, some drivers): the game never asks for
// it, and the player can do nothing about it.
const char kSfmlNoVerticalSync[] = "Setting vertical sync not supported\n";

// Passes every line on to `next`; at SFML's word that the display cannot be
// opened, says so in the game's own words and ends with status 1.
class DisplayLossWatch : public std::streambuf {
public:
    DisplayLossWatch(std::streambuf* next, bool passNoise) : next(next), passNoise(passNoise) {}

private:
    int overflow(int c) override {
        if (c == traits_type::eof()) return traits_type::not_eof(c);
        line.push_back(static_cast<char>(c));
        if (c == '\n') endLine();
        return c;
    }
    int sync() override {
        endLine();
        return next->pubsync();
    }
    void endLine() {
        if (line.find(kSfmlNoDisplay) != std::string::npos) {
            const char* name = std::getenv("DISPLAY");
            reportProblem(std::string("lost the display \"") + (name != nullptr ? name : "") +
                          "\" while opening the window");
            std::_Exit(ExitStatus::NoDisplay);
        }
        if (!passNoise && line == kSfmlNoVerticalSync) {
            line.clear();
            return;
        }
        next->sputn(line.data(), static_cast<std::streamsize>(line.size()));
        line.clear();
    }

    std::streambuf* next;
    const bool passNoise;
    std::string line;
};

// Xlib calls this when the connection to the server breaks (the server died
// or was killed) and ends the program once it returns: the game says so in
// its own words first. Nothing drawn can be saved, and the library's own
// clean-up would only talk to the dead connection again, so it ends at once.
int onDisplayLost(Display* display) {
    reportProblem(std::string("lost the connection to the display \"") + DisplayString(display) + "\"");
    std::_Exit(ExitStatus::NoDisplay);
}

}  // namespace

std::string unusableDisplayColours(int depth, bool trueColour) {
    // SFML draws through OpenGL, which wants direct colour of 15 bits or
    // more; a palette display (8-bit PseudoColor) makes it crash at the
    // first texture.
    if (depth >= kLeastDisplayDepth && trueColour) return "";
    return "has " + std::to_string(depth) + "-bit colour" + (trueColour ? "" : " without a true-colour visual") +
           "; the game needs true colour of " + std::to_string(kLeastDisplayDepth) + " bits or more";
}

DisplayConnection::DisplayConnection() = default;

DisplayConnection::~DisplayConnection() {
    if (sfmlErrors != nullptr) {
        sf::err().flush();
        sf::err().rdbuf(sfmlErrors);
    }
    if (display != nullptr) XCloseDisplay(display);
}

bool DisplayConnection::open(bool passNoise) {
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') {
        reportProblem("cannot open the display: DISPLAY is not set");
        return false;
    }
    display = XOpenDisplay(name);
    if (display == nullptr) {
        reportProblem(std::string("cannot open the display \"") + name + "\"");
        return false;
    }
    const int screen = DefaultScreen(display);
    const int depth = DefaultDepth(display, screen);
    XVisualInfo visual{};
    const bool trueColour = XMatchVisualInfo(display, screen, depth, TrueColor, &visual) != 0 ||
                            XMatchVisualInfo(display, screen, depth, DirectColor, &visual) != 0;
    const std::string unusable = unusableDisplayColours(depth, trueColour);
    if (!unusable.empty()) {
        reportProblem(std::string("cannot play on the display \"") + name + "\": it " + unusable);
        return false;
    }
    XSetIOErrorHandler(onDisplayLost);
    sfmlErrors = sf::err().rdbuf();
    watch = std::make_unique<DisplayLossWatch>(sfmlErrors, passNoise);
    sf::err().rdbuf(watch.get());
    return true;
}
