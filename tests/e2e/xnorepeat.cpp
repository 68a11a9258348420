// Turns the X server's key auto-repeat off while it runs, and back on when it
// is ended (SIGTERM, or its parent script ending). The end-to-end scripts hold
// a key until the game has drawn frames with it down; on a busy machine that
// outlasts the server's repeat delay, and the repeated presses would move a
// menu's marker past the line meant. The server keeps the setting only while
// a client is connected, so this one stays connected. Prints "off" once the
// setting is made. Usage: xnorepeat
// With "on": turns auto-repeat on, prints "on" once the server has it, and ends.
#include <X11/Xlib.h>
#include <sys/prctl.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "xnorepeat: no X display\n");
        return 1;
    }
    if (argc > 1 && std::string(argv[1]) == "on") {
        XAutoRepeatOn(display);
        XKeyboardState state;
        XGetKeyboardControl(display, &state);
        const bool on = state.global_auto_repeat == AutoRepeatModeOn;
        std::puts(on ? "on" : "still off");
        XCloseDisplay(display);
        return on ? 0 : 1;
    }
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGTERM);
    sigprocmask(SIG_BLOCK, &ending, nullptr);
    prctl(PR_SET_PDEATHSIG, SIGTERM);  // never outlives the script that started it
    if (getppid() == 1) return 0;
    XAutoRepeatOff(display);
    XSync(display, False);
    std::puts("off");
    std::fflush(stdout);
    int signal = 0;
    sigwait(&ending, &signal);
    XAutoRepeatOn(display);
    XCloseDisplay(display);
    return 0;
}
