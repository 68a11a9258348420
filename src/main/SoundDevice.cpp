/*
 * Tells whether sound can play by opening the default device and closing it again at once.
 */
#include "main/SoundDevice.h"

#include <AL/alc.h>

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
