#pragma once

#include <SFML/Window/Event.hpp>
#include <SFML/Window/Keyboard.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "base/GameSettings.h"
#include "base/InputRule.h"
#include "base/KeyBindings.h"

// A recorded session: everything that makes one session differ from another,
// frame by frame. The file is binary and small:
//   "ZORBSESS", the format version (varint), then records, each
//   tag byte, payload length (varint), payload, FNV-1a checksum (4 bytes LE)
// of tag and payload. Tags: 'H' header (game version, seeds, settings), 'F' a
// frame, 'P' the frame the game was in when it died, 'X' the end (frame count),
// 'S' the recording stopped (frame count, then the cause: a StopCause byte).
// Frame 0 is the start-up (the game built and its window opened), frame n the
// n-th pass of the loop. A frame payload lists what the game took, in order:
// 1 event (type; for a key event code + 1 and modifier bits), 2 no more
// events, 3/4 key up/down (code + 1), 5 time (zigzag varint microseconds since
// the reading before).
// Version 2 adds the gamepads: an event of a pad (button, axis, plugged in or
// out) holds after its type the pad's number, then for a button its number,
// for an axis the axis and the position (float, 4 bytes LE). Version 1 files
// still play: their pad events, had any been taken, come back from no pad.
// Version 3 adds to the header the input rule the session was played by and
// the keys it started with (their count, then each key code + 1). Files of
// versions 1 and 2 play by the classic rule with the default keys.
// The stop mark came later within version 3: only a recording cut short
// holds one, and it is always the file's last record.
// Version 4 adds the guided input rule (2) and, after the keys, whether the
// guide was on (0 or 1). Older files replay with the guide off.
constexpr int kSessionFormatVersion = 4;
constexpr int kOldestSessionFormatVersion = 1;
// The largest session file: some 20 hours of play at the usual 200 bytes a
// second. The recorder stops there, and a larger file is refused unread.
constexpr uint64_t kMaxSessionBytes = 16ull << 20;
// The largest time reading in a session (microseconds; about four years).
constexpr int64_t kMaxSessionMicros = int64_t(1) << 47;
// The most a frame may hold. A frame of play takes a few dozen items (a few
// hundred when events pile up); more is a file the game did not write, and
// replaying it would hold the game in one frame for seconds.
constexpr std::size_t kMostItemsPerFrame = 10000;
// The longest item in the file: a time step (kind and a 10-byte varint).
constexpr std::size_t kLongestItemBytes = 11;
constexpr std::size_t kLongestFramePayload = kMostItemsPerFrame * kLongestItemBytes;

// Why a recording stopped before the game ended, as its stop mark holds it.
enum class StopCause : uint8_t {
    DiskFull = 1,      // no space left (or the disk quota used up)
    FileSizeLimit,     // the file reached the size limit of the process (ulimit -f)
    SessionSizeLimit,  // the file reached kMaxSessionBytes
    FrameTooFull,      // a frame took more than kMostItemsPerFrame items
    WriteFailed,       // another write error
};
constexpr uint8_t kLastStopCause = static_cast<uint8_t>(StopCause::WriteFailed);
// The cause in words ("the disk was full").
std::string stopCauseWords(StopCause cause);

struct SessionHeader {
    std::string gameVersion;
    uint32_t randSeed = 0;  // seeds rand(): mission set-up, bite chances
    uint32_t unitSeed = 0;  // seeds randomUnit(): the ants' choices
    GameSettings settings;  // the settings the session started with
    InputRule inputRule = kNewestInputRule;       // how play read the keys
    KeyBindings keys = KeyBindings::defaults();   // the keys new games started with
};

// One answer the game got from the outside world.
struct SessionItem {
    enum Kind : uint8_t { Event = 1, NoEvent, KeyUp, KeyDown, Time };
    Kind kind = NoEvent;
    uint8_t eventType = 0;
    int8_t key = 0;         // the key of a key event or key question
    uint8_t modifiers = 0;  // alt 1, control 2, shift 4, system 8
    int64_t micros = 0;     // a time reading (microseconds)
    uint8_t pad = 0;        // the pad of a pad event
    uint8_t padInput = 0;   // its button or axis
    float position = 0;     // its axis position

    sf::Event toEvent() const;
    static SessionItem fromEvent(const sf::Event& event);
};

using SessionFrame = std::vector<SessionItem>;
struct RecordedSession;

// The frames of a session, kept as the file holds them (one to eleven bytes
// an item) and decoded one at a time as they are played: a file of 16 MiB
// never takes more than about twice that in memory.
class SessionFrames {
public:
    std::size_t size() const { return spots.size(); }
    bool empty() const { return spots.empty(); }
    // The items of frame `index`. Time readings are kept as steps from the
    // reading before: `lastMicros` is the last reading of the frames before
    // (0 before frame 0), and is moved on to this frame's last.
    void decode(std::size_t index, SessionFrame& items, int64_t& lastMicros) const;
    // Every frame, decoded: for tests and tools that look at a whole session.
    std::vector<SessionFrame> all() const;

private:
    friend bool readSession(std::string bytes, RecordedSession& session, std::string& error);
    struct Spot {
        uint32_t payload;  // where the frame's payload starts in `bytes`
        uint32_t size;     // its length
    };
    std::string bytes;  // the file
    uint64_t version = 0;
    std::vector<Spot> spots;
};

struct RecordedSession {
    SessionHeader header;
    SessionFrames frames;
    bool ended = false;          // the end mark is there: the session was closed normally
    bool lastFramePartial = false;  // the recording game died inside its last frame
    // Set when the file stops short of an end mark for a reason the reader
    // can tell: the recorder's stop mark, or a last record cut short or
    // damaged (then dropped), in words ("the file ends inside frame 224").
    std::string shortEnd;
    bool stopMark = false;  // the recorder's stop mark is there: it said why it stopped
};

// Reads and checks a whole session file. False with a one-line reason
// (without the path) when it is missing, not a regular file, larger than
// kMaxSessionBytes, empty, truncated before its first whole frame, of
// another format version, corrupt before its last record, or holds what the
// game can never record (settings off their steps, unknown keys or events,
// time readings out of range, a frame of more than kMostItemsPerFrame
// items); nothing of such a file is ever played. A file that ends inside its
// last record, or whose last frame is damaged, is read up to the frame
// before, and `shortEnd` says so.
bool loadSession(const std::string& path, RecordedSession& session, std::string& error);
// The same for the bytes of a session file.
bool readSession(std::string bytes, RecordedSession& session, std::string& error);

// Building the bytes of a session file.
namespace sessionBytes {
std::string fileStart();
// The header as format `version` holds it.
std::string header(const SessionHeader& header, int version = kSessionFormatVersion);
// Puts one item of a frame's payload at `out` (room for kLongestItemBytes)
// and returns its length; `lastMicros` is the previous time reading.
std::size_t encodeItem(char* out, const SessionItem& item, int64_t& lastMicros);
// Appends one item of a frame's payload; `lastMicros` is the previous time reading.
void appendItem(std::string& payload, const SessionItem& item, int64_t& lastMicros);
std::string record(char tag, const std::string& payload);
// A record's tag and length (at most 11 bytes) at `out`; returns their length.
std::size_t recordHead(char* out, char tag, std::size_t payloadSize);
std::string end(uint64_t frameCount);
// The stop mark: the frames written before, and why it stopped.
std::string stop(uint64_t frameCount, StopCause cause);
uint32_t checksum(char tag, const char* payload, std::size_t size);
}  // namespace sessionBytes
