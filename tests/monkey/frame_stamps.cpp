// Preloaded into the game by the monkey run (LD_PRELOAD): stamps every frame
// the game shows, so that the gaps between frames and the memory the game
// holds can be measured from outside the game. Each buffer swap appends one
// line to the file named by ZORB_FRAME_STAMPS: the milliseconds of a steady
// clock and, in the sanitizer build, the bytes the heap has handed out and
// not had back (live memory, without the sanitizer's quarantine and the
// allocator's free lists that the resident size also counts); 0 elsewhere;
// and the window drawn to (a full-screen switch makes a new one).
#include <dlfcn.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

// Present when the sanitizer runtime is loaded (it is preloaded first).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace {

using Swap = void (*)(void*, unsigned long);

std::FILE* stampFile() {
    const char* path = std::getenv("ZORB_FRAME_STAMPS");
    return path != nullptr ? std::fopen(path, "w") : nullptr;
}

unsigned long long liveHeapBytes() {
    return __sanitizer_get_current_allocated_bytes != nullptr ? __sanitizer_get_current_allocated_bytes() : 0;
}

}  // namespace

extern "C" void glXSwapBuffers(void* display, unsigned long drawable) {
    static const Swap realSwap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "glXSwapBuffers"));
    static std::FILE* const stamps = stampFile();
    realSwap(display, drawable);
    if (stamps == nullptr) return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(stamps, "%lld %llu %lu\n",
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()),
                 liveHeapBytes(), drawable);
    std::fflush(stamps);
}
