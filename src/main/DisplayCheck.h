#pragma once

#include <memory>
#include <streambuf>
#include <string>

struct _XDisplay;

// The fewest bits of colour the game can draw with.
constexpr int kLeastDisplayDepth = 15;

// Why a display of `depth` bits whose default depth has (or lacks) a
// true-colour visual cannot show the game; empty when it can.
std::string unusableDisplayColours(int depth, bool trueColour);

// The game draws in an X window; without a display SFML would abort inside
// the first texture or window it makes. This connection is opened before the
// game starts and held until it ends: when the game is the server's only
// client, closing a first connection would let the server reset just as SFML
// opens its own, which then fails (and SFML aborts).
//
// Should SFML still fail to open the display (the server went away meanwhile),
// it reports so on its error stream and then aborts; while the connection is
// held, that report ends the game with one line and status 1 instead.
class DisplayConnection {
public:
    DisplayConnection();
    DisplayConnection(const DisplayConnection&) = delete;
    DisplayConnection& operator=(const DisplayConnection&) = delete;
    ~DisplayConnection();

    // Connects to the display in DISPLAY; false with one line on the error
    // stream saying which display could not be opened, or that its colours
    // cannot show the game (8-bit). From then on, a connection to the display
    // that breaks ends the game with one line and status 1, and SFML's word
    // that it cannot set the vertical sync is kept off the terminal (passed on
    // with `passNoise`, as --verbose asks).
    bool open(bool passNoise = false);

private:
    _XDisplay* display = nullptr;
    std::unique_ptr<std::streambuf> watch;  // SFML's error stream, passed through and read
    std::streambuf* sfmlErrors = nullptr;   // what it wrote to before
};
