/*
 * Turns the program's arguments into a CommandLine and prints the usage text. A loop reads one
 * option at a time, with its value where it takes one, and stops at the first error; a chain of
 * checks then refuses options that do not fit together. A bad argument is neither printed nor
 * fatal here: the message goes back to the caller in the error field, which stays empty on
 * success.
 */
#include "app/CommandLine.h"

#include <cstdlib>
#include <sstream>

namespace {

// "40,80,120" into frame numbers; false on anything else.
bool parseFrames(const std::string& text, std::set<long>& frames) {
    std::istringstream in(text);
    std::string number;
    while (std::getline(in, number, ',')) {
        char* end = nullptr;
        const long frame = std::strtol(number.c_str(), &end, 10);
        // strtol leaves end at the first character it cannot use, so "40x" stops at the x and is
        // refused. The empty piece in "40,,80" needs its own test, because strtol would read it as
        // 0 with nothing left over.
        if (number.empty() || *end != '\0' || frame < 0) return false;
        // The set sorts and drops duplicates: "80,40,80" becomes 40 and 80.
        frames.insert(frame);
    }
    // An empty text never enters the loop, so it is refused here.
    return !frames.empty();
}

}  // namespace

CommandLine parseCommandLine(int argc, const char* const* argv) {
    CommandLine options;
    for (int i = 1; i < argc && options.error.empty(); ++i) {
        const std::string arg = argv[i];
        // Captures i by reference: taking a value moves i onto it, and the loop's own ++i then
        // steps past it.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc)
                options.error = arg + " needs a value";
            else
                into = argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--record") {
            value(options.recordFile);
        } else if (arg == "--replay") {
            value(options.replayFile);
        } else if (arg == "--fast") {
            options.fast = true;
        } else if (arg == "--check") {
            options.check = true;
        } else if (arg == "--shots") {
            value(options.shotsFolder);
        } else if (arg == "--shot-frames") {
            std::string list;
            value(list);
            // A missing value has already set its own message, which must not be replaced by the
            // one about the format.
            if (options.error.empty() && !parseFrames(list, options.shotFrames))
                options.error = "--shot-frames takes frame numbers like 40,80,120";
        } else {
            options.error = "unknown option " + arg;
        }
    }
    if (!options.error.empty()) return options;
    // Only the first broken rule is reported. Comparing the two empty() results further down
    // catches --shots without --shot-frames and the reverse in one test.
    if (!options.recordFile.empty() && !options.replayFile.empty())
        options.error = "--record and --replay cannot be used together";
    else if (options.fast && options.replayFile.empty())
        options.error = "--fast works only with --replay";
    else if (options.check && options.replayFile.empty() && options.recordFile.empty())
        options.error = "--check works only with --replay or --record";
    else if (options.shotsFolder.empty() != options.shotFrames.empty())
        options.error = "--shots and --shot-frames go together";
    else if (!options.shotsFolder.empty() && options.recordFile.empty() && options.replayFile.empty())
        options.error = "--shots works only with --record or --replay";
    return options;
}

void printUsage(std::ostream& out) {
    out << "usage: zorbelline [--record FILE [--check] | --replay FILE [--fast] [--check]]\n"
           "                  [--shots FOLDER --shot-frames N,N,...]\n"
           "  --record FILE       play, and write the session to FILE as it goes\n"
           "  --replay FILE       play a recorded session back, frame by frame\n"
           "  --fast              with --replay: no frame limit\n"
           "  --check             with --replay: unseen and as fast as possible; print the final state\n"
           "                      (with --record: print the state the session ended in)\n"
           "  --shots FOLDER      with --record or --replay: save frames N,N,... as FOLDER/frame-N.png\n"
           "  --help              print this and exit\n";
}
