// The end of a session file: a file cut short as it was written, or whose
// last frame is damaged, plays up to its last whole frame and says why;
// damage anywhere before the last record is never passed over; a frame can
// never hold more than a frame of play.
#include <gtest/gtest.h>

#include "session/SessionFile.h"

namespace {

std::string payloadOf(const SessionFrame& items, int64_t& last) {
    std::string payload;
    for (const SessionItem& item : items) sessionBytes::appendItem(payload, item, last);
    return payload;
}

SessionItem timeItem(int64_t micros) {
    SessionItem item;
    item.kind = SessionItem::Time;
    item.micros = micros;
    return item;
}
SessionItem keyItem(bool down) {
    SessionItem item;
    item.kind = down ? SessionItem::KeyDown : SessionItem::KeyUp;
    item.key = sf::Keyboard::W;
    return item;
}

// A session of three frames as the recorder writes it, and where its records start.
struct Written {
    std::string bytes;
    std::vector<std::size_t> frameStarts;  // the three frames'
    std::size_t endStart = 0;              // the end mark's
};

Written threeFrames() {
    const std::vector<SessionFrame> frames = {
        {timeItem(100), SessionItem(), keyItem(true)},
        {timeItem(16800), SessionItem(), keyItem(false)},
        {timeItem(33500), SessionItem(), keyItem(true), timeItem(33600)},
    };
    Written file;
    file.bytes = sessionBytes::fileStart() + sessionBytes::header(SessionHeader());
    int64_t last = 0;
    for (const SessionFrame& frame : frames) {
        file.frameStarts.push_back(file.bytes.size());
        file.bytes += sessionBytes::record('F', payloadOf(frame, last));
    }
    file.endStart = file.bytes.size();
    file.bytes += sessionBytes::end(frames.size());
    return file;
}

std::string withByte(std::string bytes, std::size_t at, char value) {
    bytes[at] = value;
    return bytes;
}

TEST(SessionFileTail, ALastRecordCutShortOrDamagedIsLeftOutAndNamed) {
    const Written good = threeFrames();
    const std::string noEnd = good.bytes.substr(0, good.endStart);
    const std::size_t lastChecksum = good.endStart - 1;
    // The last frame's first item (a time reading, kind 5) turned into a kind
    // no game writes, its checksum made to match: written whole, but damaged.
    std::string badItem = noEnd.substr(0, good.frameStarts[2]);
    {
        std::string payload = noEnd.substr(good.frameStarts[2] + 2, noEnd.size() - good.frameStarts[2] - 6);
        payload[0] = 9;
        badItem += sessionBytes::record('F', payload);
    }
    struct Case {
        std::string name;
        std::string bytes;
        std::size_t frames;
        const char* note;  // words of `shortEnd`; "" for none
    };
    std::vector<Case> cases = {
        {"whole", good.bytes, 3, ""},
        {"without its end mark", noEnd, 3, ""},
        {"the last frame's checksum damaged", withByte(noEnd, lastChecksum, noEnd[lastChecksum] ^ 1), 2,
         "frame 2, the file's last record, is damaged (its checksum does not match)"},
        {"the last frame holding an item no game writes", badItem, 2, "frame 2, the file's last record, holds a damaged item"},
    };
    for (std::size_t cut = good.frameStarts[2] + 1; cut < good.endStart; ++cut)
        cases.push_back({"cut at byte " + std::to_string(cut) + " of the last frame", good.bytes.substr(0, cut), 2,
                         "the file ends inside frame 2"});
    for (std::size_t cut = good.endStart + 1; cut < good.bytes.size(); ++cut)
        cases.push_back({"cut at byte " + std::to_string(cut) + " of the end mark", good.bytes.substr(0, cut), 3,
                         "the file ends inside the end mark"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedSession session;
        std::string error;
        ASSERT_TRUE(readSession(c.bytes, session, error)) << error;
        EXPECT_EQ(session.frames.size(), c.frames);
        EXPECT_EQ(session.shortEnd, c.note);
        EXPECT_FALSE(session.ended && c.bytes != good.bytes);
        // The frames kept are the ones written, time readings and all.
        const std::vector<SessionFrame> read = session.frames.all();
        ASSERT_EQ(read.size(), c.frames);
        EXPECT_EQ(read[1][0].micros, 16800);
        if (c.frames == 3) EXPECT_EQ(read[2][3].micros, 33600);
    }
}

TEST(SessionFileTail, DamageBeforeTheLastRecordIsRefused) {
    const Written good = threeFrames();
    const std::string noEnd = good.bytes.substr(0, good.endStart);
    const std::size_t frame1Checksum = good.frameStarts[2] - 1;
    // Frame 1's length grown past the end of the file: the bytes after it are
    // the next record's tag and checksum, which no frame holds.
    const std::size_t frame1Length = good.frameStarts[1] + 1;
    struct Case {
        std::string name;
        std::string bytes;
        const char* words;
    };
    const std::vector<Case> cases = {
        {"a checksum in the middle", withByte(noEnd, frame1Checksum, noEnd[frame1Checksum] ^ 1), "checksum mismatch in frame 1"},
        {"a payload byte in the middle", withByte(good.bytes, good.frameStarts[1] + 3, 4), "checksum mismatch in frame 1"},
        {"the end mark's checksum", withByte(good.bytes, good.bytes.size() - 1, good.bytes.back() ^ 1),
         "checksum mismatch in the end mark"},
        {"a frame's length run past the end", withByte(noEnd, frame1Length, 60), "truncated: the file ends inside frame 1"},
        {"the only frame cut", good.bytes.substr(0, good.frameStarts[0] + 4), "truncated: the file ends inside frame 0"},
        {"a cut end mark with bytes after it", good.bytes.substr(0, good.endStart + 2) + good.bytes, "corrupt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedSession session;
        std::string error;
        EXPECT_FALSE(readSession(c.bytes, session, error));
        EXPECT_NE(error.find(c.words), std::string::npos) << error;
    }
}

TEST(SessionFileTail, TheStopMarkSaysWhyTheRecordingStopped) {
    const Written good = threeFrames();
    const std::string frames = good.bytes.substr(0, good.endStart);
    RecordedSession session;
    std::string error;
    ASSERT_TRUE(readSession(frames + sessionBytes::stop(3, StopCause::DiskFull), session, error)) << error;
    EXPECT_TRUE(session.stopMark);
    EXPECT_FALSE(session.ended);
    EXPECT_EQ(session.frames.size(), 3u);
    EXPECT_EQ(session.shortEnd, "the recording stopped at frame 3 (the disk was full)");

    std::string noCause = sessionBytes::stop(3, StopCause::DiskFull);
    noCause = sessionBytes::record('S', noCause.substr(2, 1) + '\0');
    for (const std::string& bad : {frames + sessionBytes::stop(2, StopCause::DiskFull), frames + noCause,
                                   frames + sessionBytes::stop(3, StopCause::DiskFull) + sessionBytes::end(3)}) {
        EXPECT_FALSE(readSession(bad, session, error));
        EXPECT_NE(error.find("corrupt"), std::string::npos) << error;
    }
}

TEST(SessionFileTail, AFrameHoldsNoMoreThanAFrameOfPlayCan) {
    for (const std::size_t items : {kMostItemsPerFrame, kMostItemsPerFrame + 1}) {
        SCOPED_TRACE(items);
        const std::string file = sessionBytes::fileStart() + sessionBytes::header(SessionHeader()) +
                                 sessionBytes::record('F', std::string(items, char(SessionItem::NoEvent)));
        RecordedSession session;
        std::string error;
        // Where the frame is the last: a frame too full is refused, never left out.
        for (const std::string& bytes : {file + sessionBytes::end(1), file}) {
            const bool read = readSession(bytes, session, error);
            EXPECT_EQ(read, items <= kMostItemsPerFrame);
            if (!read) EXPECT_NE(error.find("more than 10000 items"), std::string::npos) << error;
        }
    }
}

}  // namespace
