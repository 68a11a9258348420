#include "main/DisplayCheck.h"

#include "base/Report.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <string>

bool displayReachable() {
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') {
        reportProblem("cannot open the display: DISPLAY is not set");
        return false;
    }
    Display* display = XOpenDisplay(name);
    if (display == nullptr) {
        reportProblem(std::string("cannot open the display \"") + name + "\"");
        return false;
    }
    XCloseDisplay(display);
    return true;
}
