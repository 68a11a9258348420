// The recorder keeps every whole frame, whatever ends the game and wherever
// it lands: a fatal signal saves only whole items and never a frame twice,
// a write over the file size limit stops the recording instead of the game,
// and a file is recorded by one game at a time, never a pipe or a folder.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "session/SessionRecorder.h"
#include "session/SessionReplay.h"

namespace {

constexpr int kItemsPerFrame = 4;

// Records `frames` frames of a small game: each reads the clock, takes a key
// press and "no more events", and asks for a key.
void play(SessionRecorder& recorder, int frames) {
    int64_t now = 0;
    bool pressed = false;
    const std::function<sf::Time()> clock = recorder.clock([&now] { return sf::microseconds(now); });
    GameInput source;
    source.pollEvent = [&pressed](sf::Event& event) {
        if (pressed) return false;
        event = sf::Event();
        event.type = sf::Event::KeyPressed;
        event.key.code = sf::Keyboard::W;
        pressed = true;
        return true;
    };
    source.isKeyPressed = [&now](sf::Keyboard::Key) { return now % 2000 == 0; };
    GameInput input = recorder.input(source);
    for (int frame = 0; frame < frames; ++frame) {
        now += 1000 + frame;
        pressed = false;
        clock();
        sf::Event event;
        while (input.pollEvent(event)) {
        }
        input.isKeyPressed(sf::Keyboard::G);
        recorder.endFrame();
    }
}

std::string scratch(const char* name) {
    const std::string path = testing::TempDir() + name;
    std::filesystem::remove_all(path);
    return path;
}

// The frames a whole recording of `frames` frames holds.
std::vector<SessionFrame> wholeRecording(int frames) {
    const std::string path = scratch("recorder-whole.session");
    SessionRecorder recorder;
    std::string error;
    EXPECT_TRUE(recorder.open(path, SessionHeader(), error)) << error;
    play(recorder, frames);
    recorder.finish();
    RecordedSession session;
    EXPECT_TRUE(loadSession(path, session, error)) << error;
    return session.frames.all();
}

void expectSameItems(const SessionFrame& got, const SessionFrame& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].kind, want[i].kind);
        EXPECT_EQ(got[i].eventType, want[i].eventType);
        EXPECT_EQ(got[i].key, want[i].key);
        EXPECT_EQ(got[i].micros, want[i].micros);
    }
}

TEST(SessionRecorderDeathTest, AFatalSignalSavesOnlyWholeItemsAndNoFrameTwice) {
    const std::vector<SessionFrame> whole = wholeRecording(6);
    struct Case {
        const char* name;
        int signal;
        SessionRecorder::Moment moment;
        int at;  // the moment's count, from 0
        std::size_t frames;         // the frames the file keeps
        bool partial;               // the last one unfinished
        std::size_t lastFrameItems;  // the items of the last one
    };
    const std::vector<Case> cases = {
        // Frame 2's third item encoded, not yet counted: frame 2 is kept with its first two.
        {"SIGTERM inside an item", SIGTERM, SessionRecorder::Moment::ItemEncoded, 2 * kItemsPerFrame + 2, 3, true, 2},
        {"SIGHUP inside an item", SIGHUP, SessionRecorder::Moment::ItemEncoded, 4 * kItemsPerFrame, 5, true, 0},
        // Frame 3 in the file, its buffer not reset: frame 3 is there once, whole.
        {"SIGTERM between a frame's write and its reset", SIGTERM, SessionRecorder::Moment::FrameWritten, 3, 4,
         false, kItemsPerFrame},
        {"SIGINT between a frame's write and its reset", SIGINT, SessionRecorder::Moment::FrameWritten, 0, 1, false,
         kItemsPerFrame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = scratch("recorder-killed.session");
        EXPECT_EXIT(
            {
                SessionRecorder recorder;
                std::string error;
                if (!recorder.open(path, SessionHeader(), error)) std::exit(1);
                int count = 0;
                recorder.atMoment([&](SessionRecorder::Moment moment) {
                    if (moment == c.moment && count++ == c.at) std::raise(c.signal);
                });
                play(recorder, 6);
                std::exit(0);
            },
            testing::KilledBySignal(c.signal), "");
        RecordedSession session;
        std::string error;
        ASSERT_TRUE(loadSession(path, session, error)) << error;
        EXPECT_FALSE(session.ended);
        EXPECT_EQ(session.shortEnd, "");
        EXPECT_EQ(session.lastFramePartial, c.partial);
        const std::vector<SessionFrame> read = session.frames.all();
        ASSERT_EQ(read.size(), c.frames);
        for (std::size_t f = 0; f + 1 < read.size(); ++f) expectSameItems(read[f], whole[f]);
        const SessionFrame& want = whole[c.frames - 1];
        expectSameItems(read.back(), SessionFrame(want.begin(), want.begin() + c.lastFrameItems));
    }
}

TEST(SessionRecorderDeathTest, TheFileSizeLimitStopsTheRecordingNotTheGame) {
    struct Case {
        const char* name;
        rlim_t limit;
        int status;  // 2: the file cannot be recorded; 4: the recording stopped, the game played on
    };
    for (const Case& c : {Case{"below the header", 10, 2}, Case{"after some frames", 400, 4}}) {
        SCOPED_TRACE(c.name);
        const std::string path = scratch("recorder-limited.session");
        EXPECT_EXIT(
            {
                rlimit limit = {};
                limit.rlim_cur = c.limit;
                limit.rlim_max = RLIM_INFINITY;
                setrlimit(RLIMIT_FSIZE, &limit);
                SessionRecorder recorder;
                std::string error;
                if (!recorder.open(path, SessionHeader(), error))
                    std::exit(error == "cannot write it: File too large" ? 2 : 1);
                play(recorder, 60);
                recorder.finish();
                std::exit(recorder.stopReason().find("file size limit") != std::string::npos ? 4 : 1);
            },
            testing::ExitedWithCode(c.status), "");
        EXPECT_LE(std::filesystem::file_size(path), c.limit);
    }
    RecordedSession session;
    std::string error;
    ASSERT_TRUE(loadSession(testing::TempDir() + "recorder-limited.session", session, error)) << error;
    EXPECT_GT(session.frames.size(), 10u);
    EXPECT_EQ(session.shortEnd, "the recording stopped at frame " + std::to_string(session.frames.size()) +
                                    " (the file reached the file size limit of the game's process (ulimit -f))");
}

TEST(SessionRecorder, AFrameTooFullStopsTheRecordingWithTheFramesBefore) {
    const std::string path = scratch("recorder-full-frame.session");
    SessionRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.open(path, SessionHeader(), error)) << error;
    play(recorder, 2);
    GameInput none;
    none.pollEvent = [](sf::Event&) { return false; };
    GameInput input = recorder.input(none);
    sf::Event event;
    for (std::size_t i = 0; i <= kMostItemsPerFrame; ++i) input.pollEvent(event);
    recorder.endFrame();
    recorder.finish();
    EXPECT_EQ(recorder.stopReason(), "frame 2: the frame took more than 10000 items");
    RecordedSession session;
    ASSERT_TRUE(loadSession(path, session, error)) << error;
    EXPECT_EQ(session.frames.size(), 2u);
    EXPECT_TRUE(session.stopMark);
}

// A display that stalled delivers minutes of key repeats in one frame: the
// recording takes them over as many frames as it needs, never stops, and the
// replay hands the game exactly what it saw.
TEST(SessionRecorder, AStalledDisplaysFloodIsSpreadOverFramesAndReplaysExactly) {
    constexpr int kEvents = 20000;
    constexpr int kQuestionsPerEvent = 12;  // as the game asks about the keyboard for each key press
    // Plays frames until every event was taken; each event's key code is its number's lowest bits.
    auto game = [](GameInput& input, const std::function<void()>& endFrame, std::vector<int>& seen) {
        for (int frame = 0; frame < 1000 && seen.size() < static_cast<std::size_t>(kEvents); ++frame) {
            sf::Event event;
            while (input.pollEvent(event)) {
                seen.push_back(event.key.code);
                for (int question = 0; question < kQuestionsPerEvent; ++question)
                    input.isKeyPressed(static_cast<sf::Keyboard::Key>(question));
            }
            for (int question = 0; question < 40; ++question) input.isKeyPressed(sf::Keyboard::A);
            endFrame();
        }
    };
    const std::string path = scratch("recorder-flood.session");
    SessionRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.open(path, SessionHeader(), error)) << error;
    int delivered = 0;
    GameInput flood;
    flood.pollEvent = [&delivered](sf::Event& event) {
        if (delivered == kEvents) return false;
        event = sf::Event();
        event.type = sf::Event::KeyPressed;
        event.key.code = static_cast<sf::Keyboard::Key>(delivered++ % sf::Keyboard::KeyCount);
        return true;
    };
    flood.isKeyPressed = [](sf::Keyboard::Key key) { return key % 3 == 0; };
    GameInput recorded = recorder.input(flood);
    std::vector<int> played;
    game(recorded, [&recorder] { recorder.endFrame(); }, played);
    recorder.finish();
    EXPECT_EQ(recorder.stopReason(), "");
    ASSERT_EQ(played.size(), static_cast<std::size_t>(kEvents));

    RecordedSession session;
    ASSERT_TRUE(loadSession(path, session, error)) << error;
    EXPECT_TRUE(session.ended);
    EXPECT_GT(session.frames.size(), 2u);
    SessionReplay replay(session);
    GameInput replayed = replay.input(nullptr, false);  // no window: no events of its own
    std::vector<int> replayedKeys;
    std::size_t frame = 0;
    replay.beginFrame(frame);
    game(replayed, [&] {
        replay.endFrame();
        if (++frame < replay.frameCount()) replay.beginFrame(frame);
    }, replayedKeys);
    EXPECT_EQ(replay.stop(), SessionReplay::Stop::None) << replay.stopReason();
    EXPECT_EQ(frame, replay.frameCount());
    EXPECT_EQ(replayedKeys, played);
}

TEST(SessionRecorder, OneGameRecordsAFileAtATime) {
    const std::string path = scratch("recorder-shared.session");
    SessionRecorder first, second;
    std::string error;
    ASSERT_TRUE(first.open(path, SessionHeader(), error)) << error;
    play(first, 3);
    const auto size = std::filesystem::file_size(path);
    EXPECT_FALSE(second.open(path, SessionHeader(), error));
    EXPECT_EQ(error, "another game is recording to it");
    EXPECT_EQ(std::filesystem::file_size(path), size);  // the first game's file is left as it was
    play(first, 2);
    first.finish();
    RecordedSession session;
    ASSERT_TRUE(loadSession(path, session, error)) << error;
    EXPECT_TRUE(session.ended);
    EXPECT_EQ(session.frames.size(), 5u);
    // Once the first game is done, the file may be recorded again.
    EXPECT_TRUE(second.open(path, SessionHeader(), error)) << error;
}

TEST(SessionRecorder, OnlyAFileOrDevNullIsRecordedTo) {
    const std::string folder = scratch("recorder-places");
    std::filesystem::create_directories(folder);
    const std::string pipe = folder + "/pipe.session";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // A pipe with a reader would take the session, and one without would hold the game before its window.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    struct Case {
        std::string path;
        const char* words;  // nullptr: recorded
    };
    for (const Case& c : std::vector<Case>{{pipe, "not a regular file"},
                                           {"/dev/zero", "not a regular file"},
                                           {folder, "a folder"},
                                           {"/dev/null", nullptr}}) {
        SCOPED_TRACE(c.path);
        SessionRecorder recorder;
        std::string error;
        EXPECT_EQ(recorder.open(c.path, SessionHeader(), error), c.words == nullptr) << error;
        if (c.words != nullptr) {
            EXPECT_NE(error.find(c.words), std::string::npos) << error;
            continue;
        }
        // Any number of games may play into /dev/null.
        SessionRecorder another;
        EXPECT_TRUE(another.open(c.path, SessionHeader(), error)) << error;
        play(recorder, 2);
        recorder.finish();
        EXPECT_EQ(recorder.stopReason(), "");
    }
    char byte;
    EXPECT_LE(::read(reader, &byte, 1), 0);  // nothing went down the pipe
    ::close(reader);
    std::filesystem::remove_all(folder);
}

}  // namespace
