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
// frame, 'P' the frame the game was in when it died, 'X' the end (frame count).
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
constexpr int kSessionFormatVersion = 3;
constexpr int kOldestSessionFormatVersion = 1;
// The largest session file: some 20 hours of play at the usual 200 bytes a
// second. The recorder stops there, and a larger file is refused unread.
constexpr uint64_t kMaxSessionBytes = 16ull << 20;
// The largest time reading in a session (microseconds; about four years).
constexpr int64_t kMaxSessionMicros = int64_t(1) << 47;

struct SessionHeader {
    std::string gameVersion;
    uint32_t randSeed = 0;  // seeds rand(): mission set-up, bite chances
    uint32_t unitSeed = 0;  // seeds randomUnit(): the ants' choices
    GameSettings settings;  // the settings the session started with
    InputRule inputRule = InputRule::Fair;        // how play read the keys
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

struct RecordedSession {
    SessionHeader header;
    std::vector<SessionFrame> frames;
    bool ended = false;          // the end mark is there: the session was closed normally
    bool lastFramePartial = false;  // the recording game died inside its last frame
};

// Reads and checks a whole session file. False with a one-line reason
// (without the path) when it is missing, not a regular file, larger than
// kMaxSessionBytes, empty, truncated, of another format version, corrupt, or
// holds what the game can never record (settings off their steps, unknown
// keys or events, time readings out of range); nothing of such a file is ever played.
bool loadSession(const std::string& path, RecordedSession& session, std::string& error);
// The same for the bytes of a session file.
bool readSession(const std::string& bytes, RecordedSession& session, std::string& error);

// Building the bytes of a session file.
namespace sessionBytes {
std::string fileStart();
// The header as format `version` holds it.
std::string header(const SessionHeader& header, int version = kSessionFormatVersion);
// Appends one item of a frame's payload; `lastMicros` is the previous time reading.
void appendItem(std::string& payload, const SessionItem& item, int64_t& lastMicros);
std::string record(char tag, const std::string& payload);
std::string end(uint64_t frameCount);
uint32_t checksum(char tag, const char* payload, std::size_t size);
}  // namespace sessionBytes
