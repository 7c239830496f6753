/*
 * Decides from the arguments and environment alone, without connecting to anything, whether a
 * window program has a display to open. A platform given as an option comes before the
 * environment's, and its names are tried from left to right until one has what it needs; with no
 * platform, either kind of display will do.
 */
#include "common/DisplayCheck.h"

#include "common/CommandLineText.h"

#include <cstdlib>

namespace common {
namespace {

bool Set(EnvironmentLookup variable, const char* name) {
    const char* value = variable(name);
    return value != nullptr && *value != '\0';
}

// The value of Qt's option `-name VALUE` (or `--name VALUE`), empty when it is not given.
std::string QtOption(const std::vector<std::string>& args, std::string_view name) {
    // Stops one short of the end, so an option in last place, with no value after it, counts as
    // not given.
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        std::string_view arg = args[i];
        if (arg == "--") {
            break;
        }
        if (arg.starts_with("--")) {
            arg.remove_prefix(1);
        }
        if (arg.size() == name.size() + 1 && arg[0] == '-' && arg.substr(1) == name) {
            return args[i + 1];
        }
    }
    return {};
}

} // namespace

const char* ProcessVariable(const char* name) {
    return std::getenv(name);
}

bool DisplayReachable(const std::vector<std::string>& args, EnvironmentLookup variable) {
    std::string platform = QtOption(args, "platform");
    if (platform.empty() && Set(variable, "QT_QPA_PLATFORM")) {
        platform = variable("QT_QPA_PLATFORM");
    }
    const bool x = Set(variable, "DISPLAY") || !QtOption(args, "display").empty();
    const bool wayland = Set(variable, "WAYLAND_DISPLAY");
    // Qt reads "wayland;xcb" as a list to try in turn.
    if (platform.empty()) {
        return x || wayland;
    }
    std::string_view rest = platform;
    while (!rest.empty()) {
        const auto end = rest.find(';');
        const std::string_view one = rest.substr(0, end);
        // A name that begins with neither word needs no display and passes at once; an empty
        // piece, as in ";xcb", is passed over. With only DISPLAY set, "wayland;xcb" fails on its
        // first name and passes on its second.
        if (one.starts_with("xcb") ? x : one.starts_with("wayland") ? wayland : !one.empty()) {
            return true;
        }
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return false;
}

std::string NoDisplayMessage(std::string_view program) {
    return std::string(program) + Tr(": no display: use the command-line options, see --help\n");
}

} // namespace common
