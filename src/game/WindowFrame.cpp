/*
 * Works over a short-lived X connection of its own, beside the one SFML uses, to read the window's
 * frame and to set its least size. Window ids hold across connections to the same server, so
 * SFML's handle serves here too.
 */
#include "game/WindowFrame.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

WindowFrame frameOf(const sf::Window& window) {
    WindowFrame frame;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return frame;
    // With True the atom is only looked up, not created: when no client has interned the name,
    // None comes back and the frame stays all zero.
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", True);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    if (extents != None &&
        XGetWindowProperty(display, window.getSystemHandle(), extents, 0, 4, False, XA_CARDINAL, &type, &format,
                           &count, &left, &data) == Success &&
        type == XA_CARDINAL && format == 32 && count == 4) {
        // Xlib hands 32-bit properties over as longs.
        const long* sides = reinterpret_cast<const long*>(data);
        frame = {static_cast<int>(sides[0]), static_cast<int>(sides[1]), static_cast<int>(sides[2]),
                 static_cast<int>(sides[3])};
    }
    if (data != nullptr) XFree(data);
    XCloseDisplay(display);
    return frame;
}

void keepWindowAtLeast(const sf::Window& window, sf::Vector2u smallest) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return;
    XSizeHints* hints = XAllocSizeHints();
    long given = 0;
    if (hints != nullptr) {
        // Setting the hints replaces the whole property, so those already there are read first;
        // without any, the flags start from zero.
        if (!XGetWMNormalHints(display, window.getSystemHandle(), hints, &given)) hints->flags = 0;
        hints->flags |= PMinSize;
        hints->min_width = static_cast<int>(smallest.x);
        hints->min_height = static_cast<int>(smallest.y);
        XSetWMNormalHints(display, window.getSystemHandle(), hints);
        XFree(hints);
    }
    XCloseDisplay(display);  // sends the request
}
