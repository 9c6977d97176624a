#include "HostOptions.h"

#include <cstdlib>
#include <cstring>

namespace host {
namespace {

bool parseNumber(const char* text, double& out)
{
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end != text && *end == '\0';
}

} // namespace

const char* hostUsage()
{
    return "usage: duskhollow-host [--writable DIR] [--resources DIR] [--server URL]\n"
           "                       [--frames N | --seconds S] [--fixed-step] [--dump-every S]\n"
           "  --writable DIR    the app's writable folder (created when missing)\n"
           "  --resources DIR   the sample resource pack served by the embedded game server\n"
           "  --server URL      the game-server root; without it an embedded loopback server runs\n"
           "  --frames N        stop after N frames\n"
           "  --seconds S       stop after S seconds of frame time\n"
           "  --fixed-step      run frames of 1/60 s back to back instead of in real time\n"
           "  --dump-every S    print the running scene's node tree every S seconds\n";
}

std::optional<HostOptions> parseHostOptions(int argc, const char* const* argv, std::string& error)
{
    HostOptions options;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        auto value = [&](const char*& out) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        const char* text = nullptr;
        double number = 0;
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            options.help = true;
        } else if (std::strcmp(arg, "--fixed-step") == 0) {
            options.fixedStep = true;
        } else if (std::strcmp(arg, "--writable") == 0 || std::strcmp(arg, "--resources") == 0 ||
                   std::strcmp(arg, "--server") == 0) {
            if (!value(text)) {
                return std::nullopt;
            }
            std::string& target = arg[2] == 'w' ? options.writablePath
                                  : arg[2] == 'r' ? options.resourcesPath
                                                  : options.serverUrl;
            target = text;
        } else if (std::strcmp(arg, "--frames") == 0 || std::strcmp(arg, "--seconds") == 0 ||
                   std::strcmp(arg, "--dump-every") == 0) {
            if (!value(text)) {
                return std::nullopt;
            }
            if (!parseNumber(text, number) || number < 0) {
                error = std::string(arg) + " needs a number of at least 0, not \"" + text + "\"";
                return std::nullopt;
            }
            if (arg[2] == 'f') {
                options.frames = static_cast<long long>(number);
            } else if (arg[2] == 's') {
                options.seconds = number;
            } else {
                options.dumpEvery = number;
            }
        } else {
            error = std::string("unknown argument \"") + arg + "\"";
            return std::nullopt;
        }
    }
    return options;
}

} // namespace host
