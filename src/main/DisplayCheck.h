#pragma once

#include <memory>
#include <streambuf>

struct _XDisplay;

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
    // stream saying which display could not be opened.
    bool open();

private:
    _XDisplay* display = nullptr;
    std::unique_ptr<std::streambuf> watch;  // SFML's error stream, passed through and read
    std::streambuf* sfmlErrors = nullptr;   // what it wrote to before
};
