// libFuzzer target: any bytes as a session file must be read or refused,
// never crash the reader. Built with clang by tests/session/fuzz.sh.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "session/SessionFile.h"

namespace {

// One in-memory file for the whole run, rewritten for each input.
struct MemoryFile {
    int fd = memfd_create("zorb-fuzz-session", 0);
    std::string path = "/proc/self/fd/" + std::to_string(fd);
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static MemoryFile file;
    if (file.fd < 0) std::abort();
    if (ftruncate(file.fd, 0) != 0 || pwrite(file.fd, data, size, 0) != static_cast<ssize_t>(size)) std::abort();
    RecordedSession session;
    std::string error;
    if (loadSession(file.path, session, error)) {
        // A session that is read must hold what the game can take.
        if (session.frames.empty()) std::abort();
    } else if (error.empty()) {
        std::abort();
    }
    return 0;
}
