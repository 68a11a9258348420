/*
 * Turns a recorded session into bytes and back, checking what it reads. A file is the magic, a
 * version and then records, each a tag, a length, a payload and a four-byte checksum: the header
 * first, then the frames, then possibly an end or stop mark. The sessionBytes functions build
 * these pieces; loadSession() reads a file and readSession() walks its records, keeping the bytes
 * and the place of each frame for decode() to unpack later. Times are stored as differences that
 * run on across frames, so writer and reader must both carry lastMicros through the frames in
 * order.
 */
#include "session/SessionFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

const char kMagic[] = "ZORBSESS";
// Leaves out the zero that ends the literal; the file holds the eight letters only.
constexpr std::size_t kMagicSize = 8;

// A varint at `out` (at most 10 bytes); returns its length.
std::size_t putVarintAt(char* out, uint64_t value) {
    // Seven bits go into each byte, lowest first, and the high bit says that more follow: 300
    // becomes 0xAC 0x02.
    std::size_t at = 0;
    while (value >= 0x80) {
        out[at++] = static_cast<char>((value & 0x7f) | 0x80);
        value >>= 7;
    }
    out[at++] = static_cast<char>(value);
    return at;
}

void putVarint(std::string& out, uint64_t value) {
    // Ten bytes are enough for 64 bits at seven bits a byte.
    char bytes[10];
    out.append(bytes, putVarintAt(bytes, value));
}

// Folds the sign into the lowest bit, so that small differences either way stay short as varints:
// 0, -1, 1, -2 become 0, 1, 2, 3.
uint64_t zigzag(int64_t value) { return (static_cast<uint64_t>(value) << 1) ^ static_cast<uint64_t>(value >> 63); }
// The lowest bit becomes a mask of all zeros or all ones that undoes the fold: 3 gives 1 ^ -1,
// which is -2.
int64_t unzigzag(uint64_t value) { return static_cast<int64_t>(value >> 1) ^ -static_cast<int64_t>(value & 1); }

bool isKeyEvent(int type) { return type == sf::Event::KeyPressed || type == sf::Event::KeyReleased; }
// Relies on SFML declaring its five joystick events one after another, from button pressed to
// disconnected.
bool isPadEvent(int type) { return type >= sf::Event::JoystickButtonPressed && type <= sf::Event::JoystickDisconnected; }
bool isPadButtonEvent(int type) {
    return type == sf::Event::JoystickButtonPressed || type == sf::Event::JoystickButtonReleased;
}

// Reads bytes front to back; every read says whether the bytes were there.
struct Reader {
    // Both point into bytes owned elsewhere, which must outlive the reader; `at` moves towards
    // `end` and the two meet when all is read.
    const char* at;
    const char* end;

    std::size_t left() const { return static_cast<std::size_t>(end - at); }
    bool byte(uint8_t& value) {
        if (at == end) return false;
        value = static_cast<uint8_t>(*at++);
        return true;
    }
    bool varint(uint64_t& value) {
        value = 0;
        // The shifts run from 0 to 63, ten bytes at most. False means either that the bytes ran
        // out or that the tenth still asked for more; varintItem() tells these two apart.
        for (int shift = 0; shift < 64; shift += 7) {
            uint8_t b;
            if (!byte(b)) return false;
            value |= static_cast<uint64_t>(b & 0x7f) << shift;
            if ((b & 0x80) == 0) return true;
        }
        return false;
    }
    bool float32(float& value) {
        if (left() < 4) return false;
        uint32_t bits = 0;
        // Put together lowest byte first by shifting, so the result does not depend on the
        // machine's byte order.
        for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(static_cast<uint8_t>(*at++)) << (8 * i);
        std::memcpy(&value, &bits, 4);
        return true;
    }
};

// How far an item could be read.
enum class ItemRead {
    Fine,
    Cut,      // the bytes end inside it
    Bad,      // it holds what the game cannot take
    TooMany,  // the frame holds more than kMostItemsPerFrame items
};

// The same loop as Reader::varint, but running out of bytes is Cut and an overlong number is Bad.
// A frame cut off while being written may be passed over, and that is judged by this difference.
ItemRead varintItem(Reader& in, uint64_t& value) {
    value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        uint8_t b;
        if (!in.byte(b)) return ItemRead::Cut;
        value |= static_cast<uint64_t>(b & 0x7f) << shift;
        if ((b & 0x80) == 0) return ItemRead::Fine;
    }
    return ItemRead::Bad;
}

// A key code as written (code + 1): Unknown (-1) or one of SFML's keys.
ItemRead keyByte(Reader& in, int8_t& key) {
    uint8_t b;
    if (!in.byte(b)) return ItemRead::Cut;
    // KeyCount itself is allowed because codes are stored one higher: 0 is Unknown and KeyCount
    // stands for the last key, KeyCount - 1.
    if (b > sf::Keyboard::KeyCount) return ItemRead::Bad;
    key = static_cast<int8_t>(b - 1);
    return ItemRead::Fine;
}

// A byte below `limit`.
ItemRead byteBelow(Reader& in, uint8_t& value, unsigned limit) {
    if (!in.byte(value)) return ItemRead::Cut;
    return value < limit ? ItemRead::Fine : ItemRead::Bad;
}

// The pad part of a version 2 pad event.
ItemRead readPadEvent(Reader& in, SessionItem& item) {
    // The pad's number comes first, then the button or axis, then the position of a move.
    // Connecting and disconnecting carry the number only. appendPadEvent() writes the same order.
    ItemRead read = byteBelow(in, item.pad, sf::Joystick::Count);
    if (read != ItemRead::Fine) return read;
    if (isPadButtonEvent(item.eventType)) return byteBelow(in, item.padInput, sf::Joystick::ButtonCount);
    if (item.eventType != sf::Event::JoystickMoved) return ItemRead::Fine;
    read = byteBelow(in, item.padInput, sf::Joystick::AxisCount);
    if (read != ItemRead::Fine) return read;
    if (!in.float32(item.position)) return ItemRead::Cut;
    // Written as what is allowed, so a NaN, which fails every comparison, is refused as well.
    return item.position >= -100.f && item.position <= 100.f ? ItemRead::Fine : ItemRead::Bad;
}

void appendPadEvent(char* out, std::size_t& at, const SessionItem& item) {
    out[at++] = static_cast<char>(item.pad);
    if (isPadButtonEvent(item.eventType)) out[at++] = static_cast<char>(item.padInput);
    if (item.eventType != sf::Event::JoystickMoved) return;
    out[at++] = static_cast<char>(item.padInput);
    uint32_t bits;
    // Copies the float's bits unchanged, so the position read back is exactly the one recorded.
    std::memcpy(&bits, &item.position, 4);
    for (int i = 0; i < 4; ++i) out[at++] = static_cast<char>((bits >> (8 * i)) & 0xff);
}

// One item of a frame's payload. Time readings stay within what the game's
// clock can read (0 to kMaxSessionMicros), checked before they are added up,
// so that no sum can overflow.
ItemRead readItem(Reader& in, SessionItem& item, int64_t& lastMicros, uint64_t version) {
    uint8_t kind = 0;
    // The result needs no test: readItems() calls this only while at least one byte is left.
    in.byte(kind);
    item.kind = static_cast<SessionItem::Kind>(kind);
    switch (kind) {
        case SessionItem::Event: {
            // The type is checked before it is used, since it decides which bytes follow it.
            ItemRead read = byteBelow(in, item.eventType, sf::Event::Count);
            if (read != ItemRead::Fine) return read;
            if (isKeyEvent(item.eventType)) {
                read = keyByte(in, item.key);
                if (read == ItemRead::Fine) read = byteBelow(in, item.modifiers, 16);
                if (read != ItemRead::Fine) return read;
            }
            if (!isPadEvent(item.eventType)) return ItemRead::Fine;
            if (version >= 2) return readPadEvent(in, item);
            // sf::Joystick::Count is one past the last pad, so it cannot be taken for a real pad's
            // number.
            item.pad = sf::Joystick::Count;  // no pad data was kept
            return ItemRead::Fine;
        }
        case SessionItem::NoEvent: return ItemRead::Fine;
        case SessionItem::KeyUp:
        case SessionItem::KeyDown: return keyByte(in, item.key);
        case SessionItem::Time: {
            uint64_t raw;
            const ItemRead read = varintItem(in, raw);
            if (read != ItemRead::Fine) return read;
            const int64_t delta = unzigzag(raw);
            // Both limits are written as subtractions from values already in range. With
            // lastMicros at 100, a delta of -100 is taken and gives 0, while -101 is Bad.
            if (delta > kMaxSessionMicros - lastMicros || delta < -lastMicros) return ItemRead::Bad;
            lastMicros += delta;
            item.micros = lastMicros;
            return ItemRead::Fine;
        }
        // An unknown kind has no known length, so nothing after it in the frame could be read
        // either.
        default: return ItemRead::Bad;
    }
}

// A frame's payload, item by item, into `items` when given (checked only
// when not). Stops at the first item that is not fine.
ItemRead readItems(const char* data, std::size_t size, int64_t& lastMicros, uint64_t version, SessionFrame* items) {
    Reader in{data, data + size};
    std::size_t count = 0;
    while (in.left() > 0) {
        // Tested before the next item is read: a frame of exactly kMostItemsPerFrame items is
        // fine, and one more byte after them is too many.
        if (count == kMostItemsPerFrame) return ItemRead::TooMany;
        SessionItem item;
        // lastMicros moves on even when no items are kept, so a pass that only checks still hands
        // the next frame its right starting time.
        const ItemRead read = readItem(in, item, lastMicros, version);
        if (read != ItemRead::Fine) return read;
        if (items != nullptr) items->push_back(item);
        ++count;
    }
    return ItemRead::Fine;
}

// Settings as the options screen sets them: the volume in steps of 10.
bool settingsTheGameCanHave(uint64_t volume, uint64_t damage, uint64_t radius, uint64_t fullscreen) {
    // The same limits that adjustSetting() gives wrapAround() for the options screen: 110 in steps
    // of 10, 21 and 4. Widening a setting there means widening it here, or sessions played with
    // the new values will not load.
    return volume <= 100 && volume % 10 == 0 && damage <= 20 && radius <= 3 && fullscreen <= 1;
}

// A version as the game writes it: a short line of printable characters.
bool plainVersion(const char* text, std::size_t size) {
    if (size > 64) return false;
    for (std::size_t i = 0; i < size; ++i)
        if (text[i] < 0x20 || text[i] > 0x7e) return false;
    return true;
}

// The input rule and the keys of a version 3 header (from version 4, the guided rule too).
bool readRuleAndKeys(Reader& in, SessionHeader& header, uint64_t version) {
    // A version 3 file that names the guided rule is refused, as that rule came with version 4.
    const InputRule newest = version >= 4 ? InputRule::Guided : InputRule::Fair;
    uint64_t rule, count;
    // The keys are stored by position alone, with no action named beside them, so their number
    // must match exactly.
    if (!in.varint(rule) || rule > static_cast<uint64_t>(newest) || !in.varint(count) ||
        count != static_cast<uint64_t>(Action::Count))
        return false;
    header.inputRule = static_cast<InputRule>(rule);
    for (int action = 0; action < Action::Count; ++action) {
        int8_t key;
        if (keyByte(in, key) != ItemRead::Fine) return false;
        header.keys.keyOf(action) = static_cast<sf::Keyboard::Key>(key);
    }
    return true;
}

bool readHeader(const char* data, std::size_t size, SessionHeader& header, uint64_t version) {
    Reader in{data, data + size};
    uint64_t length, randSeed, unitSeed, volume, damage, radius, fullscreen;
    // The length is held against the bytes left before any of the text is looked at, so the check
    // and the copy below stay inside the payload.
    if (!in.varint(length) || length > in.left() || !plainVersion(in.at, static_cast<std::size_t>(length))) return false;
    header.gameVersion.assign(in.at, static_cast<std::size_t>(length));
    in.at += length;
    if (!in.varint(randSeed) || !in.varint(unitSeed) || !in.varint(volume) || !in.varint(damage) ||
        !in.varint(radius) || !in.varint(fullscreen))
        return false;
    // Headers before version 3 hold neither a rule nor keys, so they get the classic rule and the
    // default keys; newer ones overwrite both.
    header.inputRule = InputRule::Classic;
    header.keys = KeyBindings::defaults();
    if (version >= 3 && !readRuleAndKeys(in, header, version)) return false;
    // Stays 0, guide off, for versions that do not store it.
    uint64_t guide = 0;
    if (version >= 4 && (!in.varint(guide) || guide > 1)) return false;
    // The fields must use up the payload exactly; bytes left over mean that the header is not of
    // the version it claims.
    if (in.left() != 0) return false;
    // The numbers are still 64 bits wide here, so one too large is refused rather than cut down to
    // a valid-looking value by the casts below.
    if (randSeed > UINT32_MAX || unitSeed > UINT32_MAX || !settingsTheGameCanHave(volume, damage, radius, fullscreen))
        return false;
    header.randSeed = static_cast<uint32_t>(randSeed);
    header.unitSeed = static_cast<uint32_t>(unitSeed);
    header.settings.volume = static_cast<int>(volume);
    header.settings.damage = static_cast<int>(damage);
    header.settings.radius = static_cast<int>(radius);
    header.settings.fullscreen = fullscreen == 1;
    header.settings.guide = guide == 1;
    return true;
}

// Counted from 0: the first frame of a file is reported as frame 0.
std::string frameName(std::size_t index) { return "frame " + std::to_string(index); }

}  // namespace

sf::Event SessionItem::toEvent() const {
    sf::Event event;
    // The event is a union, so clearing all of it gives the fields not set below a fixed value.
    // The type must be set after this.
    std::memset(&event, 0, sizeof event);
    event.type = static_cast<sf::Event::EventType>(eventType);
    if (isKeyEvent(eventType)) {
        event.key.code = static_cast<sf::Keyboard::Key>(key);
        // One bit each: alt 1, control 2, shift 4, system 8, as fromEvent() packs them. Control
        // and shift together are 6, and all four are 15, which is why readItem() takes modifiers
        // below 16.
        event.key.alt = (modifiers & 1) != 0;
        event.key.control = (modifiers & 2) != 0;
        event.key.shift = (modifiers & 4) != 0;
        event.key.system = (modifiers & 8) != 0;
    }
    if (isPadEvent(eventType)) {
        // Every pad event starts with the pad's number.
        event.joystickButton.joystickId = pad;
        if (isPadButtonEvent(eventType)) event.joystickButton.button = padInput;
        if (eventType == sf::Event::JoystickMoved) {
            event.joystickMove.axis = static_cast<sf::Joystick::Axis>(padInput);
            event.joystickMove.position = position;
        }
    }
    return event;
}

SessionItem SessionItem::fromEvent(const sf::Event& event) {
    SessionItem item;
    item.kind = Event;
    item.eventType = static_cast<uint8_t>(event.type);
    if (isKeyEvent(event.type)) {
        // SFML's key codes, from Unknown at -1 upwards, fit a signed byte.
        item.key = static_cast<int8_t>(event.key.code);
        item.modifiers = static_cast<uint8_t>((event.key.alt ? 1 : 0) | (event.key.control ? 2 : 0) |
                                              (event.key.shift ? 4 : 0) | (event.key.system ? 8 : 0));
    }
    if (isPadEvent(event.type)) {
        // The pad's number is read through joystickButton whatever the pad event, the same way
        // toEvent() writes it.
        item.pad = static_cast<uint8_t>(event.joystickButton.joystickId);
        if (isPadButtonEvent(event.type)) item.padInput = static_cast<uint8_t>(event.joystickButton.button);
        if (event.type == sf::Event::JoystickMoved) {
            item.padInput = static_cast<uint8_t>(event.joystickMove.axis);
            item.position = event.joystickMove.position;
        }
    }
    return item;
}

namespace sessionBytes {

uint32_t checksum(char tag, const char* payload, std::size_t size) {
    // This is 32-bit FNV-1a: each byte is mixed in by xor and then multiplied, with the sum
    // wrapping at 32 bits. Changing any step makes existing files fail their checksums.
    uint32_t hash = 2166136261u;
    auto mix = [&hash](char c) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    };
    // The tag is part of the sum, so a record whose tag was altered does not pass as one of
    // another kind.
    mix(tag);
    for (std::size_t i = 0; i < size; ++i) mix(payload[i]);
    return hash;
}

std::string fileStart() {
    std::string out(kMagic, kMagicSize);
    putVarint(out, kSessionFormatVersion);
    return out;
}

std::string record(char tag, const std::string& payload) {
    // Room for the tag and the longest varint, 1 + 10 bytes.
    char head[11];
    std::string out(head, recordHead(head, tag, payload.size()));
    out += payload;
    const uint32_t sum = checksum(tag, payload.data(), payload.size());
    // Lowest byte first, the order in which readSession() puts the stored sum together again.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((sum >> (8 * i)) & 0xff));
    return out;
}

// Writes the fields in the order readHeader() takes them and stops early for an older `version`:
// rule and keys need 3, the guide needs 4. Fields have no names in the file, so a new one has to
// go at the end under a new version.
std::string header(const SessionHeader& header, int version) {
    std::string payload;
    putVarint(payload, header.gameVersion.size());
    payload += header.gameVersion;
    putVarint(payload, header.randSeed);
    putVarint(payload, header.unitSeed);
    putVarint(payload, static_cast<uint64_t>(header.settings.volume));
    putVarint(payload, static_cast<uint64_t>(header.settings.damage));
    putVarint(payload, static_cast<uint64_t>(header.settings.radius));
    putVarint(payload, header.settings.fullscreen ? 1 : 0);
    if (version < 3) return record('H', payload);
    putVarint(payload, static_cast<uint64_t>(header.inputRule));
    putVarint(payload, Action::Count);
    // keyOf() gives a reference that can be written through, so it is called on a copy and not on
    // the constant header.
    KeyBindings keys = header.keys;
    for (int action = 0; action < Action::Count; ++action)
        payload.push_back(static_cast<char>(keys.keyOf(action) + 1));
    if (version < 4) return record('H', payload);
    putVarint(payload, header.settings.guide ? 1 : 0);
    return record('H', payload);
}

// `out` must have room for the longest item, as the buffer in appendItem() has. Nothing is checked
// here; values out of range are written as they are and refused by readItem() on loading.
std::size_t encodeItem(char* out, const SessionItem& item, int64_t& lastMicros) {
    std::size_t at = 0;
    out[at++] = static_cast<char>(item.kind);
    switch (item.kind) {
        case SessionItem::Event:
            out[at++] = static_cast<char>(item.eventType);
            if (isKeyEvent(item.eventType)) {
                out[at++] = static_cast<char>(item.key + 1);
                out[at++] = static_cast<char>(item.modifiers);
            }
            if (isPadEvent(item.eventType)) appendPadEvent(out, at, item);
            break;
        case SessionItem::KeyUp:
        case SessionItem::KeyDown: out[at++] = static_cast<char>(item.key + 1); break;
        case SessionItem::Time:
            // Only the change since the last reading is written: 1016 after 1000 is a difference
            // of 16, zigzagged to 32, which fits in one byte.
            at += putVarintAt(out + at, zigzag(item.micros - lastMicros));
            lastMicros = item.micros;
            break;
        // NoEvent is its kind byte alone.
        default: break;
    }
    return at;
}

void appendItem(std::string& payload, const SessionItem& item, int64_t& lastMicros) {
    char bytes[kLongestItemBytes];
    payload.append(bytes, encodeItem(bytes, item, lastMicros));
}

// Returns how many bytes of `out` the tag and length took; the payload and its checksum must
// follow directly.
std::size_t recordHead(char* out, char tag, std::size_t payloadSize) {
    out[0] = tag;
    return 1 + putVarintAt(out + 1, payloadSize);
}

std::string end(uint64_t frameCount) {
    std::string payload;
    // The count lets the reader notice whole frames missing from a file whose remaining records
    // are each intact.
    putVarint(payload, frameCount);
    return record('X', payload);
}

std::string stop(uint64_t frameCount, StopCause cause) {
    std::string payload;
    putVarint(payload, frameCount);
    // The cause follows the count as one plain byte, and this is the only difference in layout
    // from the end mark.
    payload.push_back(static_cast<char>(cause));
    return record('S', payload);
}

}  // namespace sessionBytes

namespace {

std::string systemError(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// The whole file, when it is a regular file no larger than a session can be.
// It is opened without waiting (a named pipe with no writer would block) and
// judged by what was opened, so that nothing is read from a pipe, a device
// (/dev/zero never ends) or a folder.
bool readSessionFile(const std::string& path, std::string& bytes, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = systemError("cannot open it");
        return false;
    }
    struct stat info {};
    bool fine = ::fstat(fd, &info) == 0;
    if (!fine) error = systemError("cannot read it");
    if (fine && !S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? "a folder, not a session file" : "not a regular file (a pipe or a device?)";
        fine = false;
    }
    if (fine && static_cast<uint64_t>(info.st_size) > kMaxSessionBytes) {
        error = "larger (" + std::to_string(info.st_size) + " bytes) than any session the game records (" +
                std::to_string(kMaxSessionBytes) + " bytes)";
        fine = false;
    }
    // Read up to one byte beyond the limit: a file that grows meanwhile is refused too.
    bytes.clear();
    // Reserved only after the size passed its check, so an enormous file never leads to an
    // enormous allocation.
    if (fine) bytes.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[1 << 16];
    // A failure clears `fine` instead of returning, so each way out of the loop still reaches the
    // close below.
    while (fine) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        // A signal came before any byte was read; nothing is lost by asking again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = systemError("cannot read it");
            fine = false;
        } else if (got == 0) {
            break;
        } else if (bytes.size() + static_cast<std::size_t>(got) > kMaxSessionBytes) {
            error = "larger than any session the game records (" + std::to_string(kMaxSessionBytes) + " bytes)";
            fine = false;
        } else {
            bytes.append(chunk, static_cast<std::size_t>(got));
        }
    }
    ::close(fd);
    return fine;
}

}  // namespace

bool loadSession(const std::string& path, RecordedSession& session, std::string& error) {
    std::string bytes;
    // readSession() runs only if the file could be read, so `error` tells of the first step that
    // failed. The bytes are handed over without a copy.
    return readSessionFile(path, bytes, error) && readSession(std::move(bytes), session, error);
}

namespace {

// Whether a file that ends inside the record `tag` at `in` (its length
// `length` when it could be read, `lengthRead`) was cut short as it was
// written: what there is of it must be what the recorder could have begun
// to write. A length damaged in the middle of a file would run the record
// over the records after it, whose tags and checksums are no items.
bool cutShortAsWritten(char tag, bool lengthRead, uint64_t length, const Reader& in, int64_t lastMicros,
                       uint64_t version) {
    if (!lengthRead) return in.left() < 10;
    // A mark's payload is at most a ten-byte count and one cause byte; a longer length was not
    // written by the recorder.
    if (tag == 'X' || tag == 'S') return length <= 11;
    // An unfinished header is not passed over, as without it no frame can be played.
    if (tag != 'F' && tag != 'P') return false;
    // When only the checksum was cut, the bytes left may go beyond the payload. The smaller number
    // keeps checksum bytes from being read as items.
    const std::size_t there = std::min<std::size_t>(in.left(), static_cast<std::size_t>(length));
    // lastMicros is this function's own copy, so trying out the unfinished frame does not move the
    // caller's time.
    const ItemRead read = readItems(in.at, there, lastMicros, version, nullptr);
    // Cut is what an interrupted write leaves behind; Fine means that the break fell between two
    // items or in the checksum.
    return read == ItemRead::Fine || read == ItemRead::Cut;
}

}  // namespace

// Takes `bytes` by value, as a good session keeps them. On false, `session` may already hold part
// of the file and should not be used.
bool readSession(std::string bytes, RecordedSession& session, std::string& error) {
    if (bytes.empty()) {
        error = "the file is empty, not a recorded session";
        return false;
    }
    Reader in{bytes.data(), bytes.data() + bytes.size()};
    if (bytes.size() < kMagicSize || bytes.compare(0, kMagicSize, kMagic) != 0) {
        error = "not a Zorbelline session file";
        return false;
    }
    in.at += kMagicSize;
    uint64_t version;
    if (!in.varint(version)) {
        error = "truncated: the file ends in its first bytes";
        return false;
    }
    if (version < static_cast<uint64_t>(kOldestSessionFormatVersion) ||
        version > static_cast<uint64_t>(kSessionFormatVersion)) {
        error = "session format version " + std::to_string(version) + ", this game reads versions " +
                std::to_string(kOldestSessionFormatVersion) + " to " + std::to_string(kSessionFormatVersion);
        return false;
    }

    // Drops whatever an earlier load left behind. The reference to the spots is taken after this
    // and stays good, since the assignment replaces the contents and not the object.
    session = RecordedSession();
    std::vector<SessionFrames::Spot>& spots = session.frames.spots;
    bool headerRead = false;
    int64_t lastMicros = 0;
    std::string tailRefusal;  // what a damaged last record would have been refused for, had it been in the middle
    while (in.left() > 0) {
        const std::size_t offset = static_cast<std::size_t>(in.at - bytes.data());
        // An end mark, a stop mark and a partial frame each close the session, so nothing may
        // follow them.
        if (session.ended || session.lastFramePartial || session.stopMark) {
            error = "corrupt: bytes after the end of the session (byte " + std::to_string(offset) + ")";
            return false;
        }
        uint8_t tag;
        in.byte(tag);
        // strchr also finds the zero that ends its string, so a tag of 0 needs the test of its
        // own.
        if (std::strchr("HFPXS", tag) == nullptr || tag == 0) {
            error = "corrupt: unknown record at byte " + std::to_string(offset);
            return false;
        }
        const bool isFrame = tag == 'F' || tag == 'P';
        const std::string where = tag == 'H'   ? "the header"
                                  : tag == 'X' ? "the end mark"
                                  : tag == 'S' ? "the stop mark"
                                               : frameName(spots.size());
        uint64_t length = 0;
        const bool lengthRead = in.varint(length);
        // This comes before the test for a cut file, so an impossible length is called corrupt and
        // never taken for an interrupted write.
        if (lengthRead && isFrame && length > kLongestFramePayload) {
            error = "corrupt: " + where + " is longer (" + std::to_string(length) + " bytes) than any frame";
            return false;
        }
        // Compared without adding to `length`: a length near 2^64 would wrap round.
        if (!lengthRead || in.left() < 4 || length > in.left() - 4) {
            // With the header read, the frames before the break are still worth playing: the loop
            // ends, and shortEnd says why the session is short.
            if (headerRead && cutShortAsWritten(static_cast<char>(tag), lengthRead, length, in, lastMicros, version)) {
                session.shortEnd = "the file ends inside " + where;
                tailRefusal = "truncated: the file ends inside " + where;
                break;
            }
            error = "truncated: the file ends inside " + where;
            return false;
        }
        const char* payload = in.at;
        in.at += length;
        uint32_t stored = 0;
        for (int i = 0; i < 4; ++i) stored |= static_cast<uint32_t>(static_cast<uint8_t>(*in.at++)) << (8 * i);
        // Worked out after stepping past the checksum, so it is true only when no byte follows
        // this record.
        const bool last = in.left() == 0;
        if (stored != sessionBytes::checksum(static_cast<char>(tag), payload, length)) {
            // Only the last record may be passed over: damage before it is never guessed round.
            if (isFrame && last && headerRead) {
                session.shortEnd = where + ", the file's last record, is damaged (its checksum does not match)";
                tailRefusal = "corrupt: checksum mismatch in " + where;
                break;
            }
            error = "corrupt: checksum mismatch in " + where;
            return false;
        }
        // One test for two rules: the first record must be a header, and no later one may be. The
        // two sides are equal exactly when one of these is broken.
        if ((tag == 'H') == headerRead) {
            error = headerRead ? "corrupt: a second header at byte " + std::to_string(offset)
                               : "corrupt: no header at byte " + std::to_string(offset);
            return false;
        }
        if (tag == 'H') {
            if (!readHeader(payload, length, session.header, version)) {
                error = "corrupt: bad header";
                return false;
            }
            headerRead = true;
        } else if (tag == 'X' || tag == 'S') {
            Reader mark{payload, payload + length};
            uint64_t frames;
            uint8_t cause = 0;
            // The end mark holds the count alone, the stop mark the count and a cause; a byte more
            // or less is refused.
            const bool counted = mark.varint(frames) && (tag == 'X' || mark.byte(cause)) && mark.left() == 0;
            if (!counted || frames != spots.size()) {
                error = "corrupt: " + where + " does not match the " + std::to_string(spots.size()) + " frames read";
                return false;
            }
            // 0 is no cause, so a cleared byte is not taken for one.
            if (tag == 'S' && (cause == 0 || cause > kLastStopCause)) {
                error = "corrupt: the stop mark holds no cause the game knows";
                return false;
            }
            if (tag == 'X') session.ended = true;
            if (tag == 'S') {
                session.stopMark = true;
                session.shortEnd = "the recording stopped at frame " + std::to_string(frames) + " (" +
                                   stopCauseWords(static_cast<StopCause>(cause)) + ")";
            }
        } else {
            // Passing no list checks each item without keeping it. Memory then grows with the
            // file's bytes and one small spot per frame, not with the unpacked items.
            const ItemRead read = readItems(payload, static_cast<std::size_t>(length), lastMicros, version, nullptr);
            // Refused even in the last record, unlike a damaged item, which only costs the session
            // that frame.
            if (read == ItemRead::TooMany) {
                error = "corrupt: " + where + " holds more than " + std::to_string(kMostItemsPerFrame) +
                        " items, more than any frame of play";
                return false;
            }
            if (read != ItemRead::Fine) {
                if (last) {
                    session.shortEnd = where + ", the file's last record, holds a damaged item";
                    tailRefusal = "corrupt: bad entry in " + where;
                    break;
                }
                error = "corrupt: bad entry in " + where;
                return false;
            }
            // Kept as an offset from the start of `bytes`, not a pointer, so it still holds after
            // the bytes move into the session below.
            spots.push_back({static_cast<uint32_t>(payload - bytes.data()), static_cast<uint32_t>(length)});
            session.lastFramePartial = tag == 'P';
        }
    }
    if (!headerRead) {
        error = "truncated: the file ends before the header";
        return false;
    }
    // Without a single frame there is nothing to replay, so a damaged tail that would have been
    // passed over becomes the error after all.
    if (spots.empty()) {
        error = !tailRefusal.empty() ? tailRefusal
                : session.stopMark   ? "no frames: " + session.shortEnd
                                     : "truncated: the session has no frames";
        return false;
    }
    spots.shrink_to_fit();
    session.frames.version = version;
    // Moved last: the reader's pointers and `payload` may not be used after this.
    session.frames.bytes = std::move(bytes);
    return true;
}

// Frames must be decoded in order from frame 0, with lastMicros starting at 0 and handed on from
// call to call, or the times come out shifted. An index past the last frame throws.
void SessionFrames::decode(std::size_t index, SessionFrame& items, int64_t& lastMicros) const {
    const Spot& spot = spots.at(index);
    items.clear();
    // The result is not looked at, because readSession() kept a spot only for frames whose items
    // all read well.
    readItems(bytes.data() + spot.payload, spot.size, lastMicros, version, &items);
}

std::vector<SessionFrame> SessionFrames::all() const {
    std::vector<SessionFrame> frames(spots.size());
    // One running time for the whole session, not one per frame.
    int64_t lastMicros = 0;
    for (std::size_t i = 0; i < spots.size(); ++i) decode(i, frames[i], lastMicros);
    return frames;
}

std::string stopCauseWords(StopCause cause) {
    switch (cause) {
        case StopCause::DiskFull: return "the disk was full";
        case StopCause::FileSizeLimit: return "the file reached the file size limit of the game's process (ulimit -f)";
        case StopCause::SessionSizeLimit:
            // Shifting by 20 bits turns bytes into whole MiB: 1048576 bytes give 1.
            return "the session reached the largest size a session may have, " + std::to_string(kMaxSessionBytes >> 20) +
                   " MiB";
        case StopCause::FrameTooFull:
            return "the frame took more than " + std::to_string(kMostItemsPerFrame) + " items";
        // Leaves the switch for the general words below, which also serve a value that matches no
        // case.
        case StopCause::WriteFailed: break;
    }
    return "a write to the file failed";
}
