#pragma once

#include <pthread.h>

#include <atomic>
#include <csignal>
#include <functional>
#include <memory>
#include <string>

#include <SFML/System/Time.hpp>

#include "base/GameInput.h"
#include "session/SessionFile.h"

// Plays as usual and writes down what came through the seam: the window's
// events, the key states the game asked for and every time reading. Each
// frame goes to the file when it ends, so a game that dies keeps the frames
// before it (and, on a fatal signal or a sanitizer's report, the frame it
// died in, as far as its items are whole). One game records to a file at a
// time: the file is locked while it is written.
class SessionRecorder {
public:
    SessionRecorder() = default;
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;
    ~SessionRecorder();

    // Creates the file and writes its header. False with a one-line reason
    // when the file cannot be written, is not a regular file (a folder, a
    // pipe, a device; /dev/null is taken, to play without keeping the
    // session) or another game is recording to it.
    bool open(const std::string& path, const SessionHeader& header, std::string& error);
    // What `source` reads (the real clock in play), recorded as the game reads it.
    std::function<sf::Time()> clock(std::function<sf::Time()> source);
    // What `source` answers (the window and keyboard in play), recorded as the
    // game takes it. A frame that nears kMostItemsPerFrame items (a stalled
    // display delivering minutes of key repeats at once) is told "no more
    // events": the rest wait in the window's queue for the next frames, and
    // the game sees exactly what the session holds.
    GameInput input(GameInput source);
    // The items a frame may take before its events are held back: room for
    // the questions the game asks after its last event.
    static constexpr std::size_t kItemsBeforeEventsWait = kMostItemsPerFrame - 1000;
    // Writes the frame taken so far. A file removed while it is recorded (its
    // folder deleted) stops the recording: nothing more could ever be read.
    void endFrame();
    // Writes the end mark and closes the file.
    void finish();
    // Where and why the recording stopped before its end ("frame 12: the disk
    // is full (No space left on device)"; a write failed, the file reached
    // kMaxSessionBytes or a frame took more than kMostItemsPerFrame items);
    // empty while it goes on. The file then holds the frames written before
    // and, when there was room for it, a stop mark saying why: a session cut short.
    const std::string& stopReason() const { return stopped; }
    // Whether it stopped because its file was removed: the session is lost.
    bool fileRemoved() const { return removed; }

    // Writes the unfinished frame, as far as its items are whole, and stops
    // the recording; safe in a signal handler, wherever the game was.
    void writeUnfinishedFrame();
    // Whether a signal sent to the process (SIGTERM, SIGINT, SIGHUP, SIGQUIT)
    // that landed on another thread was passed on to the recording thread,
    // which saves its frame where it stands.
    bool passToRecordingThread(int signal) const;
    // Puts back what the game did with `signal` before the recording.
    void restoreSignal(int signal) const;

    // Where a fatal signal may land while a frame is recorded: an item's
    // bytes are in the buffer but do not count yet; a frame is in the file
    // but its buffer is not reset yet. Tests land one there.
    enum class Moment { ItemEncoded, FrameWritten };
    void atMoment(std::function<void(Moment)> hook) { momentHook = std::move(hook); }

private:
    // What a signal handler finds the recorder doing, and so what it may write.
    enum Phase : int {
        Closed,        // nothing more goes to the file
        Open,          // between records: the frame's whole items are in `buffer`
        WritingFrame,  // the frame's record goes to the file at `recordStart`
        FrameOnDisk,   // the frame is in the file; its buffer is not reset yet
        Ending,        // the end or stop mark goes to the file at `recordStart`
    };
    static constexpr int kFatalSignalCount = 9;

    bool enter(Phase from, Phase to);
    void add(const SessionItem& item);
    bool writeAt(uint64_t offset, const char* data, std::size_t size);
    // Tag, length, payload and checksum at `offset`, without allocating.
    bool writeRecordAt(uint64_t offset, char tag, const char* payload, std::size_t size);
    // Takes the disk space for `size` bytes at `offset` and the stop mark
    // after them before they are written: a disk that fills up fails here,
    // and the stop mark still fits in the room taken with the frame before.
    bool takeRoom(uint64_t offset, uint64_t size);
    void cutBack(uint64_t size);
    // Stops the recording at frame `frameNumber`: the file cut back to its
    // whole records, then the stop mark when it fits.
    void stop(uint64_t frameNumber, StopCause cause, int error);
    // Stops writing to a file that is no longer on the disk.
    void abandon(uint64_t frameNumber);
    void catchDeath();
    void releaseDeath();

    bool opened = false;  // from open() to finish()
    int fd = -1;
    bool regularFile = false;  // not /dev/null
    std::atomic<int> phase{Closed};
    uint64_t written = 0;      // bytes of whole records in the file
    uint64_t sizeLimit = kMaxSessionBytes;  // or the file size limit of the process, when lower
    StopCause sizeCause = StopCause::SessionSizeLimit;
    uint64_t recordStart = 0;  // where the record being written begins
    std::unique_ptr<char[]> buffer;       // the unfinished frame, kLongestFramePayload bytes
    std::atomic<std::size_t> filled{0};  // bytes of whole items in `buffer`
    std::size_t items = 0;               // whole items in `buffer`
    int64_t lastMicros = 0;
    uint64_t frames = 0;
    std::string stopped;
    bool removed = false;
    pthread_t recordingThread{};
    struct sigaction previous[kFatalSignalCount + 1] = {};  // the fatal signals', then SIGXFSZ's
    bool caught[kFatalSignalCount] = {};
    std::function<void(Moment)> momentHook;
};
