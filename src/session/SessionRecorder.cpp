/*
 * Records a running game to a session file. It wraps the game's clock and input so that every
 * answer is passed on unchanged and also encoded into a frame buffer, which goes to the file as
 * one checksummed record when the frame ends. open() comes first, then the wrapped functions and
 * endFrame(), and finish() adds the end mark. The atomic phase is shared with the signal handler
 * and tells it whether to save the frame in memory, rewrite a started record or cut back a mark.
 * After an early stop the answers still pass through, unrecorded.
 */
#include "session/SessionRecorder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>


// Weak, so its address is null unless a sanitizer runtime is linked in; test it before each call.
extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

namespace {

// A signal handler is given no object, so it finds the recorder here. Set by catchDeath() and
// cleared by releaseDeath(), which allows for one recorder at a time.
SessionRecorder* dyingRecorder = nullptr;
// The signals that end the game, those sent to it first (handled on the recording thread).
const int kFatalSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// Counts the leading entries of kFatalSignals, SIGTERM to SIGQUIT. The faults from index 4 on stay
// on the thread that caused them, so the order of that array matters.
constexpr int kSentSignals = 4;
// Room kept below the largest size a session may have for its end or stop mark.
constexpr uint64_t kRoomForLastMark = 32;

// The index also picks the signal's slot in `previous`; -1 means a signal not in the list.
int signalIndex(int signal) {
    for (int i = 0; i < static_cast<int>(sizeof kFatalSignals / sizeof *kFatalSignals); ++i)
        if (kFatalSignals[i] == signal) return i;
    return -1;
}

void keepUnfinishedFrame() {
    if (dyingRecorder != nullptr) dyingRecorder->writeUnfinishedFrame();
}

void onFatalSignal(int signal, siginfo_t* info, void*) {
    SessionRecorder* recorder = dyingRecorder;
    if (recorder == nullptr) return;
    // On another thread the work ends here: the handler runs again on the recording thread, which
    // then cannot be changing the buffer meanwhile.
    if (recorder->passToRecordingThread(signal)) return;
    recorder->writeUnfinishedFrame();
    recorder->restoreSignal(signal);
    // A fault comes back when the handler returns, to meet the handler put
    // back with its own details; a signal that was sent is sent again.
    if (info == nullptr || info->si_code <= 0) std::raise(signal);
}

// A session goes to a regular file, or to /dev/null (played, not kept).
bool recordable(const struct stat& info, std::string& error) {
    if (S_ISREG(info.st_mode)) return true;
    if (S_ISCHR(info.st_mode) && info.st_rdev == makedev(1, 3)) return true;
    error = S_ISDIR(info.st_mode) ? "a folder, not a file: a session is recorded to a file"
                                  : "not a regular file (a pipe, a socket or a device): a session is recorded to a file";
    return false;
}

std::string cannot(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

StopCause causeOf(int error) {
    if (error == ENOSPC || error == EDQUOT) return StopCause::DiskFull;
    if (error == EFBIG) return StopCause::FileSizeLimit;
    return StopCause::WriteFailed;
}

}  // namespace

// Without finish() no end mark is written, and the file ends after its last whole record. The
// phase is closed first, so a signal arriving before the handlers are put back writes nothing.
SessionRecorder::~SessionRecorder() {
    if (!opened) return;
    phase.store(Closed);
    releaseDeath();
    if (fd >= 0) ::close(fd);
}

bool SessionRecorder::open(const std::string& path, const SessionHeader& header, std::string& error) {
    // Judged before it is opened: opening a pipe for writing waits for a reader.
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !recordable(info, error)) return false;
    // O_NONBLOCK keeps this from waiting should the path have become a pipe since the check.
    // O_TRUNC is left out because the file may be emptied only once the lock is held.
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = errno == ENXIO ? "not a regular file (a pipe with no reader?): a session is recorded to a file"
                               : cannot("cannot write it");
        return false;
    }
    auto refuse = [this, &error](const std::string& why) {
        error = why;
        ::close(fd);
        fd = -1;
        return false;
    };
    // Judged again on the descriptor, since the path may have come to name something else between
    // stat() and open().
    if (::fstat(fd, &info) != 0) return refuse(cannot("cannot write it"));
    if (!recordable(info, error)) return refuse(error);
    regularFile = S_ISREG(info.st_mode);
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return refuse(cannot("cannot write it"));
    // Two games writing one file would leave neither session: the second is refused
    // before it cuts the file of the first.
    if (regularFile && ::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return refuse(errno == EWOULDBLOCK ? "another game is recording to it" : cannot("cannot lock it"));
    if (regularFile && ::ftruncate(fd, 0) != 0) return refuse(cannot("cannot write it"));

    // The recording stops short of the file size limit (ulimit -f) as it does
    // short of the largest session, with room left for the stop mark.
    rlimit fileSize{};
    // Only a limit below kMaxSessionBytes replaces the recorder's own: with 1 MiB allowed,
    // recording stops short of 1048576 bytes and gives FileSizeLimit as the cause.
    if (regularFile && ::getrlimit(RLIMIT_FSIZE, &fileSize) == 0 && fileSize.rlim_cur != RLIM_INFINITY &&
        fileSize.rlim_cur < kMaxSessionBytes) {
        sizeLimit = fileSize.rlim_cur;
        sizeCause = StopCause::FileSizeLimit;
    }
    // Sized for the fullest frame, 10000 items of 11 bytes or 110000 bytes, so add() never has to
    // grow it and the signal handler can read it at any moment.
    buffer.reset(new char[kLongestFramePayload]);
    // Must be set before catchDeath(), as the handler compares threads with it. The thread that
    // calls open() is the one that must record.
    recordingThread = pthread_self();
    // From here a write over the file size limit fails (EFBIG) instead of ending the game.
    catchDeath();
    const std::string start = sessionBytes::fileStart() + sessionBytes::header(header);
    if (!takeRoom(0, start.size()) || !writeAt(0, start.data(), start.size())) {
        // The reason is taken before releaseDeath(), whose system calls may change errno.
        const std::string why = cannot("cannot write it");
        releaseDeath();
        return refuse(why);
    }
    written = start.size();
    opened = true;
    phase.store(Open);
    return true;
}

// The returned function holds `this`, so the recorder must outlive it.
std::function<sf::Time()> SessionRecorder::clock(std::function<sf::Time()> source) {
    return [this, source = std::move(source)] {
        const sf::Time now = source();
        SessionItem item;
        item.kind = SessionItem::Time;
        item.micros = now.asMicroseconds();
        add(item);
        return now;
    };
}

GameInput SessionRecorder::input(GameInput source) {
    GameInput recorded;
    recorded.pollEvent = [this, poll = source.pollEvent](sf::Event& event) {
        // A frame with this many items takes no further events. The poll is skipped rather than
        // its result dropped, so waiting events stay queued for a later frame, and the recorded
        // NoEvent makes a replay see the same answer.
        const bool full = phase.load() == Open && items >= kItemsBeforeEventsWait;
        if (full || !poll(event)) {
            SessionItem none;
            none.kind = SessionItem::NoEvent;
            add(none);
            return false;
        }
        add(SessionItem::fromEvent(event));
        return true;
    };
    recorded.isKeyPressed = [this, isDown = source.isKeyPressed](sf::Keyboard::Key key) {
        const bool down = isDown(key);
        SessionItem item;
        item.kind = down ? SessionItem::KeyDown : SessionItem::KeyUp;
        item.key = static_cast<int8_t>(key);
        add(item);
        return down;
    };
    return recorded;
}

// Moves the phase only if it is still `from`. A failure means the signal handler has closed the
// recording in between, and the caller must leave the file alone.
bool SessionRecorder::enter(Phase from, Phase to) {
    int expected = from;
    return phase.compare_exchange_strong(expected, to);
}

void SessionRecorder::add(const SessionItem& item) {
    if (phase.load() != Open) return;
    // The 10000th item is still taken; the next one stops the recording. Before it there are at
    // most 9999 * 11 = 109989 bytes, which leaves room for one longest item.
    if (items == kMostItemsPerFrame) {
        stop(frames, StopCause::FrameTooFull, 0);
        return;
    }
    const std::size_t at = filled.load();
    const std::size_t size = sessionBytes::encodeItem(buffer.get() + at, item, lastMicros);
    if (momentHook) momentHook(Moment::ItemEncoded);
    // Only now does the item count: a signal before it saves the frame without it.
    filled.store(at + size);
    ++items;
}

// pwrite() may take only part: if 60 of 100 bytes go out, the loop goes on with 40 at offset + 60.
// The explicit offset lets the handler rewrite a record wherever the interrupted write had got to.
bool SessionRecorder::writeAt(uint64_t offset, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t done = ::pwrite(fd, data, size, static_cast<off_t>(offset));
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) {
            // A write of nothing sets no errno, yet callers read it for the cause.
            if (done == 0) errno = EIO;
            return false;
        }
        data += done;
        offset += static_cast<uint64_t>(done);
        size -= static_cast<std::size_t>(done);
    }
    return true;
}

bool SessionRecorder::writeRecordAt(uint64_t offset, char tag, const char* payload, std::size_t size) {
    char head[11];
    const std::size_t headSize = sessionBytes::recordHead(head, tag, size);
    const uint32_t sum = sessionBytes::checksum(tag, payload, size);
    char tail[4];
    // Lowest byte first: a sum of 0x11223344 is stored as 44 33 22 11.
    for (int i = 0; i < 4; ++i) tail[i] = static_cast<char>((sum >> (8 * i)) & 0xff);
    return writeAt(offset, head, headSize) && writeAt(offset + headSize, payload, size) &&
           writeAt(offset + headSize + size, tail, 4);
}

// Reserves blocks for the record and the last mark before any byte is written, so a full disk
// shows up while the file still ends on a whole record. KEEP_SIZE leaves the visible length as it
// was.
bool SessionRecorder::takeRoom(uint64_t offset, uint64_t size) {
    if (!regularFile) return true;
    int result;
    do {
        result = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, static_cast<off_t>(offset),
                             static_cast<off_t>(size + kRoomForLastMark));
    } while (result != 0 && errno == EINTR);
    // Where the file system cannot hold room in advance, the writes find out.
    return result == 0 || errno == EOPNOTSUPP || errno == ENOSYS;
}

void SessionRecorder::cutBack(uint64_t size) {
    if (regularFile) (void)::ftruncate(fd, static_cast<off_t>(size));
}

void SessionRecorder::endFrame() {
    // Counted even after recording has stopped; `number` is the zero-based number of the frame
    // just ended.
    const uint64_t number = frames++;
    if (phase.load() != Open) return;
    struct stat status {};
    // No links left means the file has lost its last name, and nothing written could be found
    // again.
    if (regularFile && ::fstat(fd, &status) == 0 && status.st_nlink == 0) {
        abandon(number);
        return;
    }
    // Set before the phase changes, because in WritingFrame the handler cuts back to this offset.
    recordStart = written;
    if (!enter(Open, WritingFrame)) return;
    const std::size_t size = filled.load();
    char head[11];
    // Tag, length varint, payload and checksum: a payload of 200 bytes makes 1 + 2 + 200 + 4 =
    // 207.
    const uint64_t recordSize = sessionBytes::recordHead(head, 'F', size) + size + 4;
    if (written + recordSize + kRoomForLastMark > sizeLimit) {
        stop(number, sizeCause, 0);
        return;
    }
    if (!takeRoom(written, recordSize) || !writeRecordAt(recordStart, 'F', buffer.get(), size)) {
        const int error = errno;
        stop(number, causeOf(error), error);
        return;
    }
    if (momentHook) momentHook(Moment::FrameWritten);
    // A signal between this line and the next phase still rewrites the record at recordStart, not
    // at the new `written`, so the frame is not doubled.
    written = recordStart + recordSize;
    // The frame is in the file: from here a signal writes nothing of it again.
    if (!enter(WritingFrame, FrameOnDisk)) return;
    // Emptied before the phase is Open again; otherwise a signal would save the finished frame a
    // second time as a 'P' record.
    filled.store(0);
    items = 0;
    enter(FrameOnDisk, Open);
}

// Ends the recording but not the game. Items of the current frame are dropped: a stop in frame 224
// leaves frames 0 to 223 and a mark with the count 224. `error` matters only for DiskFull and
// WriteFailed.
void SessionRecorder::stop(uint64_t frameNumber, StopCause cause, int error) {
    stopped = "frame " + std::to_string(frameNumber) + ": ";
    switch (cause) {
        case StopCause::DiskFull: stopped += std::string("the disk is full (") + std::strerror(error) + ")"; break;
        case StopCause::WriteFailed: stopped += std::strerror(error); break;
        default: stopped += stopCauseWords(cause); break;
    }
    const int from = phase.load();
    recordStart = written;
    // Ending tells the handler to cut back to recordStart, which removes a mark written in part.
    if ((from != Open && from != WritingFrame) || !enter(static_cast<Phase>(from), Ending)) return;
    // A record written in part would make the whole file unreadable.
    if (regularFile && ::ftruncate(fd, static_cast<off_t>(written)) != 0) stopped += " (and the file cannot be cut back)";
    const std::string mark = sessionBytes::stop(frameNumber, cause);
    if (!writeAt(written, mark.data(), mark.size())) cutBack(written);
    enter(Ending, Closed);
    releaseDeath();
    ::close(fd);
    fd = -1;
}

void SessionRecorder::abandon(uint64_t frameNumber) {
    // No stop mark is written here, since the file has no name to be read by.
    if (!enter(Open, Closed)) return;
    stopped = "frame " + std::to_string(frameNumber) + ": the file was removed (or its folder) while recording";
    removed = true;
    releaseDeath();
    ::close(fd);
    fd = -1;
}

// After stop() or abandon() the phase is Closed, so no end mark follows and the reason in
// `stopped` is kept. A second call returns at once.
void SessionRecorder::finish() {
    if (!opened) return;
    recordStart = written;
    if (enter(Open, Ending)) {
        const std::string mark = sessionBytes::end(frames);
        if (!writeAt(written, mark.data(), mark.size())) {
            stopped = "frame " + std::to_string(frames) + ": " + std::strerror(errno);
            cutBack(written);
        }
        enter(Ending, Closed);
    }
    releaseDeath();
    // Closing can report a write error that came late; it counts only if no earlier reason is
    // held.
    if (fd >= 0 && ::close(fd) != 0 && stopped.empty())
        stopped = "frame " + std::to_string(frames) + ": " + std::strerror(errno);
    fd = -1;
    opened = false;
}

void SessionRecorder::writeUnfinishedFrame() {
    // The exchange lets one caller through: a second call finds Closed and does nothing, and an
    // enter() in the interrupted code fails.
    switch (phase.exchange(Closed)) {
        case Open:
            if (!writeRecordAt(written, 'P', buffer.get(), filled.load())) cutBack(written);
            break;
        case WritingFrame:
            // The frame was ended: what there is of its record is written again, whole.
            cutBack(recordStart);
            if (!writeRecordAt(recordStart, 'F', buffer.get(), filled.load())) cutBack(recordStart);
            break;
        case Ending: cutBack(recordStart); break;
        default: break;  // FrameOnDisk: the file is whole as it is
    }
}

// False tells the caller to handle the signal itself: a fault, a signal already on the recording
// thread, or one that could not be passed on. SIGINT (index 1) is passed, SIGSEGV (index 4) is
// not.
bool SessionRecorder::passToRecordingThread(int signal) const {
    const int index = signalIndex(signal);
    if (index < 0 || index >= kSentSignals || pthread_equal(pthread_self(), recordingThread)) return false;
    return pthread_kill(recordingThread, signal) == 0;
}

void SessionRecorder::restoreSignal(int signal) const {
    const int index = signalIndex(signal);
    if (index >= 0) ::sigaction(signal, &previous[index], nullptr);
}

void SessionRecorder::catchDeath() {
    // Set before the handlers go in, as onFatalSignal() returns without effect when it is null.
    dyingRecorder = this;
    struct sigaction action {};
    action.sa_sigaction = onFatalSignal;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < kFatalSignalCount; ++i) {
        ::sigaction(kFatalSignals[i], nullptr, &previous[i]);
        // A signal the game was started to ignore (nohup) stays ignored.
        caught[i] = previous[i].sa_handler != SIG_IGN;
        if (caught[i]) ::sigaction(kFatalSignals[i], &action, nullptr);
    }
    // SIGXFSZ is kept apart from the fatal signals, in the extra last slot of `previous`, because
    // it is ignored rather than handled.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, &previous[kFatalSignalCount]);
    if (__sanitizer_set_death_callback != nullptr) __sanitizer_set_death_callback(keepUnfinishedFrame);
}

void SessionRecorder::releaseDeath() {
    // Lets stop(), finish() and the destructor each call this: only the first call puts the
    // handlers back.
    if (dyingRecorder != this) return;
    for (int i = 0; i < kFatalSignalCount; ++i)
        if (caught[i]) ::sigaction(kFatalSignals[i], &previous[i], nullptr);
    ::sigaction(SIGXFSZ, &previous[kFatalSignalCount], nullptr);
    if (__sanitizer_set_death_callback != nullptr) __sanitizer_set_death_callback(nullptr);
    dyingRecorder = nullptr;
}
