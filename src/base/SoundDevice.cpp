#include "base/SoundDevice.h"

#include <AL/alc.h>
#include <AL/alext.h>

#include "base/Report.h"

bool soundDeviceOpens() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        reportProblem("no sound device; playing without sound");
        return false;
    }
    alcCloseDevice(device);
    return true;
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
