// The session file written and read back, and a replay that hands the game
// exactly what was recorded, in order, and stops when the game asks for
// something else.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>

#include "base/GameClock.h"
#include "session/SessionFile.h"
#include "session/SessionReplay.h"

namespace {

SessionItem timeItem(int64_t micros) {
    SessionItem item;
    item.kind = SessionItem::Time;
    item.micros = micros;
    return item;
}
SessionItem keyItem(sf::Keyboard::Key key, bool down) {
    SessionItem item;
    item.kind = down ? SessionItem::KeyDown : SessionItem::KeyUp;
    // The key is kept in a signed byte because Unknown is -1 in SFML.
    item.key = static_cast<int8_t>(key);
    return item;
}
// The flags come as shift, alt, control, system, which is not the order of SFML's key event; the
// assignment below puts them in its order.
SessionItem eventItem(sf::Event::EventType type, sf::Keyboard::Key key = sf::Keyboard::Unknown, bool shift = false,
                      bool alt = false, bool control = false, bool system = false) {
    sf::Event event{};
    event.type = type;
    event.key = {key, alt, control, shift, system};
    return SessionItem::fromEvent(event);
}
// A default item records a poll that found no event, and a replay answers it with false.
SessionItem noEvent() { return SessionItem(); }

// Writes the frames as a session file (the last one unfinished when `partial`).
std::string writeSession(const SessionHeader& header, const std::vector<SessionFrame>& frames, bool partial = false) {
    std::string bytes = sessionBytes::fileStart() + sessionBytes::header(header);
    // Kept outside the loop because time steps run on from frame to frame. A reading of 1000005 in
    // one frame and 900 in a later one is stored as a step of -999105; starting again at 0 for
    // each frame would not match the reader.
    int64_t last = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        std::string payload;
        for (const SessionItem& item : frames[i]) sessionBytes::appendItem(payload, item, last);
        // Only the last frame can be marked as unfinished, and a partial file then also goes
        // without its end mark.
        bytes += sessionBytes::record(partial && i + 1 == frames.size() ? 'P' : 'F', payload);
    }
    if (!partial) bytes += sessionBytes::end(frames.size());
    const std::string path = testing::TempDir() + "session-test.session";
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // path is returned. Every call writes over the same file, so a session has to be loaded before
    // the next one is written.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

TEST(SessionFile, WhatIsWrittenIsReadBack) {
    SessionHeader header;
    header.gameVersion = "9.8.7";
    // Above 2147483647, so a seed read back through a signed 32-bit number would not match.
    header.randSeed = 4000000000u;
    header.unitSeed = 17;
    // The reader refuses settings out of range, so these lie inside: a volume on a step of 10, and
    // damage and radius at their greatest.
    header.settings = {30, 20, 3, true};
    // Holds two equal times, whose step is 0, a frame without items that must still come back as a
    // frame, the Unknown key both as a state and in an event, and events that carry no key. The
    // modifiers differ between the two key events that have any, so flags that changed places
    // would show.
    const std::vector<SessionFrame> frames = {
        {timeItem(5), timeItem(5), timeItem(1000005), eventItem(sf::Event::KeyPressed, sf::Keyboard::W, true),
         keyItem(sf::Keyboard::G, true), keyItem(sf::Keyboard::Unknown, false), noEvent()},
        {},
        {eventItem(sf::Event::KeyReleased, sf::Keyboard::Pause, false, true, true, true),
         eventItem(sf::Event::KeyPressed, sf::Keyboard::Unknown), eventItem(sf::Event::MouseMoved),
         eventItem(sf::Event::Closed), timeItem(900)},
    };
    RecordedSession session;
    std::string error;
    ASSERT_TRUE(loadSession(writeSession(header, frames), session, error)) << error;
    EXPECT_EQ(session.header.gameVersion, "9.8.7");
    EXPECT_EQ(session.header.randSeed, 4000000000u);
    EXPECT_EQ(session.header.unitSeed, 17u);
    EXPECT_EQ(session.header.settings.volume, 30);
    EXPECT_EQ(session.header.settings.damage, 20);
    EXPECT_EQ(session.header.settings.radius, 3);
    EXPECT_TRUE(session.header.settings.fullscreen);
    // Set because the end mark was written and read, not because the bytes ran out.
    EXPECT_TRUE(session.ended);
    const std::vector<SessionFrame> read = session.frames.all();
    // Stops the test here when the counts differ, since the loops below index both lists alike.
    ASSERT_EQ(read.size(), frames.size());
    for (std::size_t f = 0; f < frames.size(); ++f) {
        ASSERT_EQ(read[f].size(), frames[f].size()) << "frame " << f;
        for (std::size_t i = 0; i < frames[f].size(); ++i) {
            const SessionItem& want = frames[f][i];
            const SessionItem& got = read[f][i];
            SCOPED_TRACE(testing::Message() << "frame " << f << " item " << i);
            EXPECT_EQ(got.kind, want.kind);
            EXPECT_EQ(got.eventType, want.eventType);
            EXPECT_EQ(got.key, want.key);
            EXPECT_EQ(got.modifiers, want.modifiers);
            EXPECT_EQ(got.micros, want.micros);
        }
    }
    // A time going backwards (another clock) survives too.
    ASSERT_TRUE(loadSession(writeSession(header, {{timeItem(700), timeItem(300)}}), session, error)) << error;
    // Stored as a step of -400 from 700. The session object already held the three frames from
    // above, so this also shows that loading replaces them.
    EXPECT_EQ(session.frames.all()[0][1].micros, 300);
}

// One question the game asks: 'e' an event, 'k' key G, 't' the time.
void ask(char what, GameInput& input, const std::function<sf::Time()>& clock) {
    sf::Event event;
    if (what == 'e') input.pollEvent(event);
    if (what == 'k') input.isKeyPressed(sf::Keyboard::G);
    if (what == 't') clock();
}

TEST(SessionReplay, HandsOutTheRecordingInOrderAndStopsWhereTheGameGoesAnotherWay) {
    struct Case {
        const char* name;
        SessionFrame frame;
        bool partial;
        std::string questions;
        const char* outcome;  // "ok", "diverged" or "cut off"
    };
    // Each wrong case breaks the match in one way: the kind of question, the key asked for, or the
    // number of questions. The same second time question gives two outcomes. In a whole frame it
    // means the game went another way; in an unfinished frame the recording just ends there, so
    // nothing can be said against the game.
    const std::vector<Case> cases = {
        {"in order", {eventItem(sf::Event::KeyPressed, sf::Keyboard::G), keyItem(sf::Keyboard::G, true), timeItem(7)},
         false, "ekt", "ok"},
        {"time where an event was", {noEvent()}, false, "t", "diverged"},
        {"an event where a key was", {keyItem(sf::Keyboard::G, true)}, false, "e", "diverged"},
        {"another key", {keyItem(sf::Keyboard::B, true)}, false, "k", "diverged"},
        {"more than recorded", {timeItem(1)}, false, "tt", "diverged"},
        {"less than recorded", {timeItem(1), noEvent()}, false, "t", "diverged"},
        {"past the end of an unfinished frame", {timeItem(1)}, true, "tt", "cut off"},
    };
    sf::Window window;  // never opened: has no events of its own
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedSession session;
        std::string error;
        ASSERT_TRUE(loadSession(writeSession(SessionHeader(), {c.frame}, c.partial), session, error)) << error;
        SessionReplay replay(session);
        GameInput input = replay.input(&window, true);
        const std::function<sf::Time()> clock = replay.clock();
        // Questions belong between beginFrame and endFrame, which name the recorded frame they are
        // matched with.
        replay.beginFrame(0);
        for (char question : c.questions) ask(question, input, clock);
        // Recorded items left unasked can only be noticed once the frame is over, so the stop is
        // read after this call. In "less than recorded" the one question matches, and the
        // difference lies in the item that remains.
        replay.endFrame();
        const char* outcome = "ok";
        if (replay.stop() == SessionReplay::Stop::Diverged) outcome = "diverged";
        if (replay.stop() == SessionReplay::Stop::CutOff) outcome = "cut off";
        // Compares the text; EXPECT_EQ on two char pointers would compare addresses.
        EXPECT_STREQ(outcome, c.outcome);
    }
}

TEST(SessionReplay, AnswersAreTheRecordedOnes) {
    RecordedSession session;
    std::string error;
    ASSERT_TRUE(loadSession(writeSession(SessionHeader(), {{eventItem(sf::Event::KeyReleased, sf::Keyboard::Q, true, true, false, true),
                                                             noEvent(), keyItem(sf::Keyboard::G, false),
                                                             keyItem(sf::Keyboard::G, true), timeItem(2500000)}}),
                            session, error))
        << error;
    sf::Window window;
    SessionReplay replay(session);
    GameInput input = replay.input(&window, true);
    const std::function<sf::Time()> clock = replay.clock();
    replay.beginFrame(0);
    sf::Event event;
    ASSERT_TRUE(input.pollEvent(event));
    EXPECT_EQ(event.type, sf::Event::KeyReleased);
    EXPECT_EQ(event.key.code, sf::Keyboard::Q);
    EXPECT_TRUE(event.key.shift);
    EXPECT_TRUE(event.key.alt);
    EXPECT_TRUE(event.key.system);
    EXPECT_FALSE(event.key.control);
    EXPECT_FALSE(input.pollEvent(event));
    // The same key gives false and then true within one frame: each answer is the next item
    // recorded, not the state of a key that is kept somewhere.
    EXPECT_FALSE(input.isKeyPressed(sf::Keyboard::G));
    EXPECT_TRUE(input.isKeyPressed(sf::Keyboard::G));
    EXPECT_EQ(clock(), sf::microseconds(2500000));
    replay.endFrame();
    // All five items were asked for in their order, so ending the frame finds nothing left over.
    EXPECT_EQ(replay.stop(), SessionReplay::Stop::None) << replay.stopReason();
}

// `input` is the axis for a move and the button for other types. Connecting and disconnecting go
// through the button branch too: the pad's number comes first in both of SFML's structs, so it
// lands in the same place of the union.
SessionItem padItem(sf::Event::EventType type, unsigned pad, unsigned input = 0, float position = 0) {
    sf::Event event{};
    event.type = type;
    if (type == sf::Event::JoystickMoved)
        event.joystickMove = {pad, static_cast<sf::Joystick::Axis>(input), position};
    else
        event.joystickButton = {pad, input};
    return SessionItem::fromEvent(event);
}

// The bytes of a file with one frame holding `payload`, as format `version`.
std::string writeRaw(int version, const std::string& payload) {
    std::string bytes = sessionBytes::fileStart();
    // The byte at index 8 holds the format version. The header is laid out by version as well, so
    // the two have to be given the same number.
    bytes[8] = static_cast<char>(version);
    bytes += sessionBytes::header(SessionHeader(), version) + sessionBytes::record('F', payload) + sessionBytes::end(1);
    const std::string path = testing::TempDir() + "session-raw.session";
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

TEST(SessionFile, PadEventsComeBackAsTakenAndOldFilesHoldNoPad) {
    RecordedSession session;
    std::string error;
    // Pad 7 and button 31 are the last ones SFML 2 counts, so the limits themselves must be
    // accepted.
    ASSERT_TRUE(loadSession(writeSession(SessionHeader(), {{padItem(sf::Event::JoystickMoved, 3, sf::Joystick::PovY, -37.25f),
                                                             padItem(sf::Event::JoystickButtonPressed, 7, 31),
                                                             padItem(sf::Event::JoystickDisconnected, 2), noEvent()}}),
                            session, error))
        << error;
    sf::Window window;
    SessionReplay replay(session);
    GameInput input = replay.input(&window, true);
    replay.beginFrame(0);
    sf::Event event;
    ASSERT_TRUE(input.pollEvent(event));
    EXPECT_EQ(event.type, sf::Event::JoystickMoved);
    EXPECT_EQ(event.joystickMove.joystickId, 3u);
    EXPECT_EQ(event.joystickMove.axis, sf::Joystick::PovY);
    // -37.25 has an exact binary form, so comparing for equality is sound as long as the position
    // is stored without rounding.
    EXPECT_EQ(event.joystickMove.position, -37.25f);
    ASSERT_TRUE(input.pollEvent(event));
    EXPECT_EQ(event.type, sf::Event::JoystickButtonPressed);
    EXPECT_EQ(event.joystickButton.joystickId, 7u);
    EXPECT_EQ(event.joystickButton.button, 31u);
    ASSERT_TRUE(input.pollEvent(event));
    EXPECT_EQ(event.type, sf::Event::JoystickDisconnected);
    EXPECT_EQ(event.joystickConnect.joystickId, 2u);
    // The empty poll after the pad events shows that each of them was read to its exact length; a
    // byte too many or too few would have shifted this item.
    EXPECT_FALSE(input.pollEvent(event));

    // A version 1 file kept only the type of a pad event: it comes from no pad.
    const std::string buttonOnly = {char(SessionItem::Event), char(sf::Event::JoystickButtonPressed)};
    ASSERT_TRUE(loadSession(writeRaw(1, buttonOnly), session, error)) << error;
    const std::vector<SessionFrame> read = session.frames.all();
    ASSERT_EQ(read.at(0).size(), 1u);
    // Pads are numbered from 0 to Count - 1, so Count is a number that no pad can have.
    EXPECT_EQ(read[0][0].toEvent().joystickButton.joystickId, sf::Joystick::Count);
    // The same bytes in version 2 lack the pad's data.
    EXPECT_FALSE(loadSession(writeRaw(2, buttonOnly), session, error));

    // Pad data out of range is refused. An axis past SFML's last cannot even
    // be an event, so that item is made as the file would hold it.
    SessionItem noSuchAxis = padItem(sf::Event::JoystickMoved, 0, 0, 10.f);
    // Written straight into the item after it is made, past the conversion from an SFML event.
    noSuchAxis.padInput = sf::Joystick::AxisCount;
    // Each item is just outside one limit: pad 8, button 32, the axis after the last, and a
    // position of 100.5 where SFML's range ends at 100. Everything else in them is in range, so
    // each limit is tested alone.
    for (const SessionItem& bad : {padItem(sf::Event::JoystickButtonPressed, 8, 0),
                                   padItem(sf::Event::JoystickButtonReleased, 0, 32), noSuchAxis,
                                   padItem(sf::Event::JoystickMoved, 0, 0, 100.5f)}) {
        std::string payload;
        int64_t last = 0;
        sessionBytes::appendItem(payload, bad, last);
        EXPECT_FALSE(loadSession(writeRaw(2, payload), session, error));
        EXPECT_NE(error.find("corrupt"), std::string::npos) << error;
    }
}

}  // namespace

namespace {

// Version 3 keeps the input rule and the keys a session started with; older
// files play by the classic rule with the default keys. Version 4 adds the
// guided rule and whether the guide was on; older files replay with it off.
TEST(SessionFile, TheHeaderKeepsTheInputRuleAndTheKeysFromVersion3On) {
    SessionHeader header;
    header.inputRule = InputRule::Fair;
    // Set for every version written below, so the older ones show that the guide comes back off
    // even though it was on in the header given.
    header.settings.guide = true;
    header.keys.keyOf(Action::Forward) = sf::Keyboard::Up;
    // An action without a key is stored as Unknown, which has to survive beside the real keys.
    header.keys.keyOf(Action::Pause) = sf::Keyboard::Unknown;
    for (int version : {1, 2, 3, 4}) {
        // The guided rule exists from version 4 on. The versions run upwards, so the change does
        // not touch the older ones, and the header keeps this rule for the refusals further down.
        if (version == 4) header.inputRule = InputRule::Guided;
        std::string bytes = sessionBytes::fileStart();
        bytes[8] = static_cast<char>(version);
        bytes += sessionBytes::header(header, version) + sessionBytes::record('F', "") + sessionBytes::end(1);
        RecordedSession session;
        std::string error;
        ASSERT_TRUE(readSession(bytes, session, error)) << "version " << version << ": " << error;
        // Versions 1 and 2 come back with the classic rule and the default keys, version 3 with
        // the fair rule and the keys given, and version 4 with the guided rule, the same keys and
        // the guide on.
        const bool kept = version >= 3;
        EXPECT_EQ(session.header.inputRule, version >= 4 ? InputRule::Guided : kept ? InputRule::Fair : InputRule::Classic);
        EXPECT_EQ(session.header.keys.keys, kept ? header.keys.keys : KeyBindings::defaults().keys);
        EXPECT_EQ(session.header.settings.guide, version >= 4) << "version " << version;
    }
    // A header with a rule its version does not know (the guided rule in version 3,
    // 9 in any), another count of keys, or a guide that is neither on nor off, is refused.
    struct Case {
        int version;
        int fromEnd;  // the byte changed, counted from the payload's end
        char value;
    };
    // Places are counted from the end because the fields in question stand there, a byte each.
    // Version 3 ends with the rule, the count of keys and the keys, so the count is Action::Count
    // + 1 from the end and the rule one more. Version 4 puts the guide after the keys, which makes
    // it byte 1 and moves the other two one further away.
    for (const Case c : {Case{3, Action::Count + 2, 9}, Case{3, Action::Count + 2, 2}, Case{3, Action::Count + 1, 9},
                         Case{4, Action::Count + 3, 9}, Case{4, Action::Count + 2, 9}, Case{4, 1, 2}}) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << ", byte " << c.fromEnd << " from the end");
        const std::string record = sessionBytes::header(header, c.version);
        // Takes off one byte of tag and one of length in front and four of checksum behind, six in
        // all. It counts on a payload short enough for its length to fit in one byte.
        std::string payload = record.substr(2, record.size() - 6);  // tag, length; checksum
        payload[payload.size() - c.fromEnd] = c.value;
        std::string bytes = sessionBytes::fileStart();
        bytes[8] = static_cast<char>(c.version);
        RecordedSession session;
        std::string error;
        // The changed payload is wrapped in a new record with a matching checksum; with the old
        // checksum the reader would refuse the damage and never look at the value.
        EXPECT_FALSE(readSession(bytes + sessionBytes::record('H', payload) + sessionBytes::record('F', "") +
                                     sessionBytes::end(1),
                                 session, error));
        // The whole message is compared, so a refusal for another reason does not pass.
        EXPECT_EQ(error, "corrupt: bad header");
    }
}

}  // namespace
