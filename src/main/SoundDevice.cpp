#include "main/SoundDevice.h"

#include <AL/alc.h>

#include <cstdio>

bool soundDeviceOpens() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        std::fprintf(stderr, "zorbelline: no sound device; playing without sound\n");
        return false;
    }
    alcCloseDevice(device);
    return true;
}
