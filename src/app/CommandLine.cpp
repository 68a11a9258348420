#include "app/CommandLine.h"

#include <ostream>
#include <sstream>

// Set by the build from the project's version.
#ifndef ZORB_VERSION
#define ZORB_VERSION "unknown"
#endif

namespace {

// One option of the command line. An option with a `valueName` takes a
// value, given as "--name VALUE" or "--name=VALUE"; `apply` stores what the
// option means in the options record.
struct OptionEntry {
    const char* shortName;  // "-h", or nullptr
    const char* longName;   // "--help"
    const char* valueName;  // nullptr for a plain switch
    const char* help;
    void (*apply)(CommandLineOptions& options, const std::string& value);
};

const OptionEntry kOptions[] = {
    {"-h", "--help", nullptr, "show this help and exit",
     [](CommandLineOptions& options, const std::string&) { options.showHelp = true; }},
    {nullptr, "--version", nullptr, "show the version and exit",
     [](CommandLineOptions& options, const std::string&) { options.showVersion = true; }},
};

const OptionEntry* findOption(const std::string& name) {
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
        std::string names = entry.shortName ? std::string(entry.shortName) + ", " : "    ";
        names += entry.longName;
        if (entry.valueName) names += std::string("=") + entry.valueName;
        text << "  " << names << std::string(names.size() < 22 ? 22 - names.size() : 1, ' ') << entry.help << "\n";
    }
    text << "\nKeys, the options screen and the files the game reads: man 6 zorbelline\n";
    return text.str();
}

CommandLineOutcome parseCommandLine(const std::vector<std::string>& arguments, CommandLineOptions& options,
                                    std::ostream& out, std::ostream& err) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument.size() < 2 || argument[0] != '-') return usageError(err, "unexpected argument '" + argument + "'");
        const std::size_t equals = argument.rfind("--", 0) == 0 ? argument.find('=') : std::string::npos;
        const std::string name = argument.substr(0, equals);
        const OptionEntry* entry = findOption(name);
        if (!entry) return usageError(err, "unknown option '" + name + "'");
        std::string value;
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
        entry->apply(options, value);
    }
    if (options.showHelp) {
        out << usageText();
        return {false, 0};
    }
    if (options.showVersion) {
        out << "zorbelline " << ZORB_VERSION << "\n";
        return {false, 0};
    }
    return {};
}
