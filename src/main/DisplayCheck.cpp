#include "main/DisplayCheck.h"

#include <SFML/System/Err.hpp>
#include <X11/Xlib.h>

#include <cstdlib>
#include <string>

#include "base/Report.h"
#include "main/ExitStatus.h"

namespace {

// What SFML writes just before it aborts for want of a display.
const char kSfmlNoDisplay[] = "Failed to open X11 display";

// Passes every line on to `next`; at SFML's word that the display cannot be
// opened, says so in the game's own words and ends with status 1.
class DisplayLossWatch : public std::streambuf {
public:
    explicit DisplayLossWatch(std::streambuf* next) : next(next) {}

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
        next->sputn(line.data(), static_cast<std::streamsize>(line.size()));
        line.clear();
    }

    std::streambuf* next;
    std::string line;
};

}  // namespace

DisplayConnection::DisplayConnection() = default;

DisplayConnection::~DisplayConnection() {
    if (sfmlErrors != nullptr) {
        sf::err().flush();
        sf::err().rdbuf(sfmlErrors);
    }
    if (display != nullptr) XCloseDisplay(display);
}

bool DisplayConnection::open() {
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
    sfmlErrors = sf::err().rdbuf();
    watch = std::make_unique<DisplayLossWatch>(sfmlErrors);
    sf::err().rdbuf(watch.get());
    return true;
}
