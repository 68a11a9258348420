#include "session/SessionRecorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>


extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

namespace {

SessionRecorder* dyingRecorder = nullptr;
const int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTERM, SIGINT};

void keepUnfinishedFrame() {
    if (dyingRecorder != nullptr) dyingRecorder->writeUnfinishedFrame();
    dyingRecorder = nullptr;
}

void onFatalSignal(int signal) {
    keepUnfinishedFrame();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void catchDeath(SessionRecorder* recorder) {
    dyingRecorder = recorder;
    for (int signal : kFatalSignals) std::signal(signal, recorder != nullptr ? onFatalSignal : SIG_DFL);
    if (__sanitizer_set_death_callback != nullptr) __sanitizer_set_death_callback(recorder ? keepUnfinishedFrame : nullptr);
}

}  // namespace

SessionRecorder::~SessionRecorder() {
    if (!opened) return;
    catchDeath(nullptr);
    if (fd >= 0) ::close(fd);
}

bool SessionRecorder::open(const std::string& path, const SessionHeader& header, std::string& error) {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::string("cannot write it: ") + std::strerror(errno);
        return false;
    }
    const std::string start = sessionBytes::fileStart() + sessionBytes::header(header);
    if (!writeAll(start.data(), start.size())) {
        error = std::string("cannot write it: ") + std::strerror(errno);
        return false;
    }
    written = start.size();
    opened = true;
    frame.reserve(1 << 16);
    catchDeath(this);
    return true;
}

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
        if (!poll(event)) {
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

void SessionRecorder::add(const SessionItem& item) { sessionBytes::appendItem(frame, item, lastMicros); }

bool SessionRecorder::writeAll(const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

void SessionRecorder::writeRecord(const std::string& record, uint64_t frameNumber) {
    // Room is kept for the end mark.
    if (written + record.size() + 16 > kMaxSessionBytes) {
        stopped = "frame " + std::to_string(frameNumber) + ": the session reached the largest size a session may have (" +
                  std::to_string(kMaxSessionBytes >> 20) + " MiB)";
    } else if (!writeAll(record.data(), record.size())) {
        stopped = "frame " + std::to_string(frameNumber) + ": " + std::strerror(errno);
        // A record written in part would make the whole file unreadable.
        if (::ftruncate(fd, static_cast<off_t>(written)) != 0) stopped += " (and the file cannot be cut back)";
    } else {
        written += record.size();
        return;
    }
    catchDeath(nullptr);
    ::close(fd);
    fd = -1;
}

void SessionRecorder::endFrame() {
    if (fd >= 0) writeRecord(sessionBytes::record('F', frame), frames);
    frame.clear();
    ++frames;
}

void SessionRecorder::finish() {
    if (!opened) return;
    if (fd >= 0) writeRecord(sessionBytes::end(frames), frames);
    catchDeath(nullptr);
    if (fd >= 0 && ::close(fd) != 0 && stopped.empty())
        stopped = "frame " + std::to_string(frames) + ": " + std::strerror(errno);
    fd = -1;
    opened = false;
}

void SessionRecorder::writeUnfinishedFrame() {
    if (fd < 0) return;
    // No allocation here: tag, length, payload and checksum straight from the buffer.
    char head[11];
    std::size_t headSize = 0;
    head[headSize++] = 'P';
    uint64_t length = frame.size();
    while (length >= 0x80) {
        head[headSize++] = static_cast<char>((length & 0x7f) | 0x80);
        length >>= 7;
    }
    head[headSize++] = static_cast<char>(length);
    const uint32_t sum = sessionBytes::checksum('P', frame.data(), frame.size());
    char tail[4];
    for (int i = 0; i < 4; ++i) tail[i] = static_cast<char>((sum >> (8 * i)) & 0xff);
    if (!writeAll(head, headSize) || !writeAll(frame.data(), frame.size()) || !writeAll(tail, 4))
        (void)::ftruncate(fd, static_cast<off_t>(written));  // the frames before stay readable
    ::close(fd);
    fd = -1;
}
