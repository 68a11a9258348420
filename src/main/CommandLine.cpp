/*
 * Turns the program's arguments into an options record and tells the caller whether to go on. One
 * table drives both the help text and the parsing: each argument is looked up there, its value is
 * found, and the entry's function stores it. Only after the last argument are --help and --version
 * answered and the combinations checked, so options that depend on each other may come in either
 * order. A usage error prints its message and the help to the error stream and gives the code 2.
 */
#include "main/CommandLine.h"

#include <cstdlib>
#include <ostream>
#include <sstream>

// Set by the build from the project's version.
#ifndef ZORB_VERSION
#define ZORB_VERSION "unknown"
#endif

namespace {

// "40,80,120" into frame numbers; false on anything else.
bool parseFrames(const std::string& text, std::set<long>& frames) {
    std::istringstream in(text);
    std::string number;
    // An empty piece between commas, as in "40,,80", is refused below. A comma at the very end
    // yields no further piece, so "40," gives just 40.
    while (std::getline(in, number, ',')) {
        char* end = nullptr;
        const long frame = std::strtol(number.c_str(), &end, 10);
        // strtol stops at the first character that is no part of the number: for "12x" `end`
        // points at the x, and the piece is refused. An empty piece needs its own test, since
        // there `end` points at the closing zero as after a good number.
        if (number.empty() || *end != '\0' || frame < 0) return false;
        frames.insert(frame);
    }
    // An empty text has no pieces at all, so the loop never runs and the list is refused here.
    return !frames.empty();
}

// One option of the command line. An option with a `valueName` takes a
// value, given as "--name VALUE" or "--name=VALUE"; `apply` stores what the
// option means in the options record, false when the value makes no sense.
struct OptionEntry {
    const char* shortName;  // "-h", or nullptr
    const char* longName;   // "--help"
    const char* valueName;  // nullptr for a plain switch
    const char* help;
    bool (*apply)(CommandLineOptions& options, const std::string& value);
};

// The help lists the options in this order. The functions capture nothing, which lets them be
// stored as plain function pointers. Those of the switches return the true they have just
// assigned, so they cannot fail.
const OptionEntry kOptions[] = {
    {"-h", "--help", nullptr, "show this help and exit",
     [](CommandLineOptions& options, const std::string&) { return options.showHelp = true; }},
    {nullptr, "--version", nullptr, "show the version and exit",
     [](CommandLineOptions& options, const std::string&) { return options.showVersion = true; }},
    {nullptr, "--defaults", nullptr, "start with the default settings and keys; read and write no settings or best games",
     [](CommandLineOptions& options, const std::string&) { return options.defaults = true; }},
    {nullptr, "--verbose", nullptr, "let the libraries (ALSA, OpenAL, SFML) print their own messages",
     [](CommandLineOptions& options, const std::string&) { return options.verbose = true; }},
    {nullptr, "--record", "FILE", "play, and write the session to FILE as it goes",
     [](CommandLineOptions& options, const std::string& file) {
         // Given twice, the later file replaces the earlier one; --shot-frames, in contrast, adds
         // to the frames already in its set.
         options.recordFile = file;
         return !file.empty();
     }},
    {nullptr, "--replay", "FILE", "play a recorded session back, frame by frame",
     [](CommandLineOptions& options, const std::string& file) {
         options.replayFile = file;
         return !file.empty();
     }},
    {nullptr, "--fast", nullptr, "with --replay: no frame limit",
     [](CommandLineOptions& options, const std::string&) { return options.fast = true; }},
    {nullptr, "--check", nullptr, "with --replay: unseen and as fast as possible, print the final state",
     [](CommandLineOptions& options, const std::string&) { return options.check = true; }},
    {nullptr, "--shots", "FOLDER", "with --record or --replay: save the frames of --shot-frames there",
     [](CommandLineOptions& options, const std::string& folder) {
         options.shotsFolder = folder;
         return !folder.empty();
     }},
    {nullptr, "--shot-frames", "N,N,...", "the frames --shots saves, as FOLDER/frame-N.png",
     [](CommandLineOptions& options, const std::string& list) { return parseFrames(list, options.shotFrames); }},
};

// Options that only make sense together; the error, or "" when all is well.
std::string clash(const CommandLineOptions& options) {
    const bool record = !options.recordFile.empty(), replay = !options.replayFile.empty();
    if (record && replay) return "--record and --replay cannot be used together";
    if (options.fast && !replay) return "--fast works only with --replay";
    if (options.check && !replay && !record) return "--check works only with --replay or --record";
    // The two tests differ just when one of the pair was given without the other.
    if (options.shotsFolder.empty() != options.shotFrames.empty()) return "--shots and --shot-frames go together";
    if (!options.shotsFolder.empty() && !record && !replay) return "--shots works only with --record or --replay";
    return "";
}

const OptionEntry* findOption(const std::string& name) {
    // The short name is tested for nullptr first, because a std::string must not be compared with
    // a null pointer.
    for (const OptionEntry& entry : kOptions)
        if ((entry.shortName && name == entry.shortName) || name == entry.longName) return &entry;
    return nullptr;
}

CommandLineOutcome usageError(std::ostream& err, const std::string& message) {
    err << "zorbelline: " << message << "\n" << usageText();
    return {false, 2};
}

}  // namespace

std::string usageText() {
    std::ostringstream text;
    text << "Usage: zorbelline [OPTION]...\n"
            "An isometric action game: find the hostage in the walled city of cubes\n"
            "and lead it out before the time runs out.\n\n";
    for (const OptionEntry& entry : kOptions) {
        // Four spaces take the place of "-h, ", so that the long names line up.
        std::string names = entry.shortName ? std::string(entry.shortName) + ", " : "    ";
        names += entry.longName;
        if (entry.valueName) names += std::string("=") + entry.valueName;
        // The help texts start in one column: "-h, --help" has 10 characters and gets 18 spaces.
        // Names of 28 characters or more still get one.
        text << "  " << names << std::string(names.size() < 28 ? 28 - names.size() : 1, ' ') << entry.help << "\n";
    }
    text << "\nKeys, the options screen and the files the game reads: man 6 zorbelline\n";
    return text.str();
}

CommandLineOutcome parseCommandLine(const std::vector<std::string>& arguments, CommandLineOptions& options,
                                    std::ostream& out, std::ostream& err) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // The length is tested first, so an empty argument is refused before its first character
        // is looked at; a lone "-" is refused too.
        if (argument.size() < 2 || argument[0] != '-') return usageError(err, "unexpected argument '" + argument + "'");
        // Only an argument that begins with "--" is split, and at its first equals sign:
        // "--record=a=b" has the value "a=b". Otherwise `equals` is npos and substr() takes the
        // whole argument as the name, so "-h=1" is an unknown option.
        const std::size_t equals = argument.rfind("--", 0) == 0 ? argument.find('=') : std::string::npos;
        const std::string name = argument.substr(0, equals);
        const OptionEntry* entry = findOption(name);
        if (!entry) return usageError(err, "unknown option '" + name + "'");
        std::string value;
        // A value after a space is the next argument as it stands, even one that begins with a
        // dash, and the index moves past it. "--record=" counts as a value given but empty, which
        // the entry's function then refuses.
        if (entry->valueName) {
            if (equals != std::string::npos)
                value = argument.substr(equals + 1);
            else if (i + 1 < arguments.size())
                value = arguments[++i];
            else
                return usageError(err, "option '" + name + "' needs a value (" + entry->valueName + ")");
        } else if (equals != std::string::npos) {
            return usageError(err, "option '" + name + "' takes no value");
        }
        if (!entry->apply(options, value)) return usageError(err, "bad value '" + value + "' for option '" + name + "'");
    }
    // Answered before the combinations are checked: "--help --fast" prints the help, not an error.
    // With --version given as well, the help wins.
    if (options.showHelp) {
        out << usageText();
        return {false, 0};
    }
    if (options.showVersion) {
        out << "zorbelline " << ZORB_VERSION << "\n";
        return {false, 0};
    }
    const std::string problem = clash(options);
    if (!problem.empty()) return usageError(err, problem);
    return {};
}
