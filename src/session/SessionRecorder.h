#pragma once

#include <functional>
#include <string>

#include <SFML/System/Time.hpp>

#include "base/GameInput.h"
#include "session/SessionFile.h"

// Plays as usual and writes down what came through the seam: the window's
// events, the key states the game asked for and every time reading. Each
// frame goes to the file when it ends, so a game that dies keeps the frames
// before it (and, on a fatal signal or a sanitizer's report, the frame it died in).
class SessionRecorder {
public:
    SessionRecorder() = default;
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;
    ~SessionRecorder();

    // Creates the file and writes its header. False with a one-line reason
    // when the file cannot be written.
    bool open(const std::string& path, const SessionHeader& header, std::string& error);
    // What `source` reads (the real clock in play), recorded as the game reads it.
    std::function<sf::Time()> clock(std::function<sf::Time()> source);
    // What `source` answers (the window and keyboard in play), recorded as the game takes it.
    GameInput input(GameInput source);
    // Writes the frame taken so far.
    void endFrame();
    // Writes the end mark and closes the file.
    void finish();

    // Writes the unfinished frame; safe in a signal handler.
    void writeUnfinishedFrame();

private:
    void add(const SessionItem& item);
    bool writeAll(const char* data, std::size_t size);

    int fd = -1;
    std::string frame;
    int64_t lastMicros = 0;
    uint64_t frames = 0;
};
