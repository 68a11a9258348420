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
    // Where and why the recording stopped before its end ("frame 12: No space
    // left on device"; a write failed, or the file reached kMaxSessionBytes);
    // empty while it goes on. The file then holds
    // the frames written before, without its end mark: a session cut short.
    const std::string& stopReason() const { return stopped; }

    // Writes the unfinished frame; safe in a signal handler.
    void writeUnfinishedFrame();

private:
    void add(const SessionItem& item);
    bool writeAll(const char* data, std::size_t size);
    // Writes one whole record, or stops the recording with the file cut back
    // to the records before it.
    void writeRecord(const std::string& record, uint64_t frameNumber);

    bool opened = false;  // from open() to finish()
    int fd = -1;           // -1 also once the recording stopped
    uint64_t written = 0;  // bytes of whole records in the file
    std::string stopped;
    std::string frame;
    int64_t lastMicros = 0;
    uint64_t frames = 0;
};
