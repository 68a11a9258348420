// Preloaded into the game by the monkey run (LD_PRELOAD): stamps every frame
// the game shows, so that the gaps between frames can be measured from
// outside the game. Each buffer swap appends the milliseconds of a steady
// clock, one line per frame, to the file named by ZORB_FRAME_STAMPS.
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using Swap = void (*)(void*, unsigned long);

std::FILE* stampFile() {
    const char* path = std::getenv("ZORB_FRAME_STAMPS");
    return path != nullptr ? std::fopen(path, "w") : nullptr;
}

}  // namespace

extern "C" void glXSwapBuffers(void* display, unsigned long drawable) {
    static const Swap realSwap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "glXSwapBuffers"));
    static std::FILE* const stamps = stampFile();
    realSwap(display, drawable);
    if (stamps == nullptr) return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(stamps, "%lld\n",
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
    std::fflush(stamps);
}
