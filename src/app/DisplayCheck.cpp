/*
 * Tells whether the X server named by DISPLAY accepts a connection, by opening one and closing it
 * at once; failures are explained on stderr.
 */
#include "app/DisplayCheck.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

bool displayReachable() {
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') {
        std::fprintf(stderr, "cannot open the display: DISPLAY is not set\n");
        return false;
    }
    Display* display = XOpenDisplay(name);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the display \"%s\"\n", name);
        return false;
    }
    XCloseDisplay(display);
    return true;
}
