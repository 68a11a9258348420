#include "base/SoundDevice.h"

#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <cstdlib>

#include "base/Report.h"

namespace {

// ALSA's error handler, as libasound declares it.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format,
                                  ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void sayNothing(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void quietSoundLibraries() {
    // Read once, when OpenAL is first used; 0 is "no messages".
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // OpenAL opens libasound by this name when it tries ALSA; loaded here
    // first (and kept), the handler set now is the one ALSA uses then.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (alsa == nullptr) return;  // no ALSA: nothing of it to quieten
    const auto setHandler = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler != nullptr) setHandler(sayNothing);
}

bool soundDeviceFound() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) return false;
    alcCloseDevice(device);
    return true;
}

bool soundDeviceOpens() {
    if (soundDeviceFound()) return true;
    reportProblem("no sound device; playing without sound");
    return false;
}

bool soundDeviceConnected() {
    ALCcontext* context = alcGetCurrentContext();
    if (context == nullptr) return true;
    ALCdevice* device = alcGetContextsDevice(context);
    if (device == nullptr || alcIsExtensionPresent(device, "ALC_EXT_disconnect") != ALC_TRUE) return true;
    ALCint connected = 1;
    alcGetIntegerv(device, ALC_CONNECTED, 1, &connected);
    return connected != 0;
}
