// Session files are shared between players, so they are outside input: the
// reader refuses, with a reason, anything the game could not have recorded,
// and never reads past its bytes or waits on what is not a file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "session/SessionFile.h"

namespace {

// Gives a whole header record with its checksum, whatever the values: nothing is checked on
// writing, so the values out of range reach the reader.
std::string headerWith(int volume, int damage, int radius, const std::string& version = "1.0.0") {
    SessionHeader header;
    header.gameVersion = version;
    header.settings = {volume, damage, radius, false};
    return sessionBytes::header(header);
}

// A session of one frame with this payload.
std::string oneFrame(const std::string& header, const std::string& payload) {
    // The frame's checksum is worked out over the bad payload too, so a refusal comes from the
    // value and not from a damaged record. The end mark carries the count of frames, here 1.
    return sessionBytes::fileStart() + header + sessionBytes::record('F', payload) + sessionBytes::end(1);
}

// Times are stored as steps from the reading before, which `last` carries from item to item; the
// first step counts from 0.
std::string timePayload(std::initializer_list<int64_t> readings) {
    std::string payload;
    int64_t last = 0;
    for (int64_t micros : readings) {
        SessionItem item;
        item.kind = SessionItem::Time;
        item.micros = micros;
        sessionBytes::appendItem(payload, item, last);
    }
    return payload;
}

TEST(SessionFileRefusal, ValuesTheGameCannotRecordAreRefused) {
    // A header the reader accepts, so that a case built on it can only be refused for what
    // follows.
    const std::string plain = headerWith(50, 1, 2);
    struct Case {
        const char* name;
        std::string bytes;
        bool read;
    };
    // Where a limit is tested, a case on it must be read and one just past it refused, so a check
    // that is off by one fails either way. Byte strings are given their length because some hold a
    // zero byte, at which a plain literal would end. In the wrapping case a reading of 5 is
    // followed by a step so large that the 64-bit sum comes round again, so checking the sum alone
    // is not enough. The huge record length has four bytes behind it; adding it to a position
    // would overflow.
    const std::vector<Case> cases = {
        {"settings at their limits", oneFrame(headerWith(100, 20, 3), ""), true},
        {"a volume off its steps of 10", oneFrame(headerWith(35, 1, 2), ""), false},
        {"a volume over 100", oneFrame(headerWith(110, 1, 2), ""), false},
        {"a damage over 20", oneFrame(headerWith(50, 21, 2), ""), false},
        {"a blast radius over 3", oneFrame(headerWith(50, 1, 4), ""), false},
        {"a version with a control character", oneFrame(headerWith(50, 1, 2, "1.0\n"), ""), false},
        {"a key state of Unknown and of the last key", oneFrame(plain, std::string("\x04\x00\x03\x65", 4)), true},
        {"a key state past the last key", oneFrame(plain, std::string("\x04\x66", 2)), false},
        {"a key event past the last key", oneFrame(plain, std::string("\x01\x05\xff\x00", 4)), false},
        {"an event type that does not exist", oneFrame(plain, std::string("\x01\x17", 2)), false},
        {"time readings within the clock's range", oneFrame(plain, timePayload({0, kMaxSessionMicros, 3})), true},
        {"a negative time reading", oneFrame(plain, timePayload({-1})), false},
        {"a time reading beyond the clock's range", oneFrame(plain, timePayload({kMaxSessionMicros + 1})), false},
        {"a time step whose sum wraps round",
         oneFrame(plain, timePayload({5}) + std::string("\x05\xfe\xff\xff\xff\xff\xff\xff\xff\xff\x01", 11)),
         false},
        {"a record length near 2^64",
         sessionBytes::fileStart() + plain + std::string("F\xfd\xff\xff\xff\xff\xff\xff\xff\xff\x01", 11) + "abcd",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedSession session;
        std::string error;
        EXPECT_EQ(readSession(c.bytes, session, error), c.read) << error;
        // A refusal without words counts as a failure, since the player would not learn why the
        // file was turned down.
        if (!c.read) EXPECT_FALSE(error.empty());
    }
}

// Every file the fuzzer ever found crashing the reader is refused, cleanly.
TEST(SessionFileRefusal, FilesThatOnceCrashedTheReaderAreRefused) {
    int files = 0;
    // The folder is read when the test runs, so a new file dropped into it is tested without a
    // change here.
    for (const auto& entry : std::filesystem::directory_iterator(ZORB_SOURCE_DIR "/tests/replays/crashers")) {
        SCOPED_TRACE(entry.path().string());
        RecordedSession session;
        std::string error;
        EXPECT_FALSE(loadSession(entry.path().string(), session, error));
        EXPECT_FALSE(error.empty());
        ++files;
    }
    // With an empty folder the loop would check nothing and still pass.
    EXPECT_GT(files, 0);
}

// A pipe with no writer, a device that never ends and a folder are refused at
// once, and a file larger than any session before it is read.
TEST(SessionFileRefusal, WhatIsNotASessionSizedFileIsRefusedUnread) {
    const std::string folder = testing::TempDir() + "session-refusal";
    // Clears what a run that broke off left behind; an old pipe of the same name would make mkfifo
    // fail.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string pipe = folder + "/pipe.session";
    // Opening a pipe to read normally waits for a writer, and none ever comes, so a reader that
    // did so would hang this test.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string huge = folder + "/huge.session";
    {
        std::ofstream file(huge, std::ios::binary);
        // A good beginning, so the refusal has to come from the size. The block closes the stream
        // and writes its bytes out before the file is resized.
        file << sessionBytes::fileStart() << headerWith(50, 1, 2);
    }
    // One byte over the limit, the smallest size that must be refused.
    std::filesystem::resize_file(huge, kMaxSessionBytes + 1);  // sparse: nothing is written
    struct Case {
        std::string path;
        const char* words;
    };
    for (const Case& c : std::vector<Case>{{pipe, "not a regular file"},
                                           {"/dev/zero", "not a regular file"},
                                           {folder, "folder"},
                                           {huge, "larger"}}) {
        SCOPED_TRACE(c.path);
        RecordedSession session;
        std::string error;
        EXPECT_FALSE(loadSession(c.path, session, error));
        // The words show that the intended check refused the path, not some later failure to make
        // sense of its bytes.
        EXPECT_NE(error.find(c.words), std::string::npos) << error;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
