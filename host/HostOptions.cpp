/*
 * Turns the command line into a HostOptions, or into a one-line reason for refusing it.
 * parseHostOptions walks argv once, writes each value into a local HostOptions through the parsers
 * of HostNumbers or isHttpsUrl, and returns that object when every argument has passed. The first
 * bad argument ends the walk. The help text and the messages spell out the same bounds and
 * defaults that the code holds as constants, so the two must be changed together.
 */
#include "HostOptions.h"

#include "HostNumbers.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

namespace host {
namespace {

// "https://HOST[:PORT][/PATH]": the game server is reached only over TLS. No user name or password
// in it (the URL is printed at start), no spaces or control characters.
bool isHttpsUrl(std::string_view url)
{
    constexpr std::string_view kScheme = "https://";
    if (url.size() < kScheme.size() || !std::equal(kScheme.begin(), kScheme.end(), url.begin(), [](char a, char b) {
            return a == std::tolower(static_cast<unsigned char>(b));
        })) {
        return false;
    }
    // The cast keeps bytes of 0x80 and above out of the test: as a signed char they would be
    // negative and count as control characters.
    if (std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; })) {
        return false;
    }
    std::string_view rest = url.substr(kScheme.size());
    // The authority ends at the first "/", "?" or "#", so an "@" or ":" further on in the path or
    // query does not count against the URL.
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos) {
        return false;
    }
    // For "[::1]:8443" the last colon has no "]" after it, so 8443 is read as the port and "[::1]"
    // stays as the host. For "[::1]" a "]" follows the last colon, so there is no port to read.
    std::size_t colon = authority.rfind(':');
    // A bracketed IPv6 address holds colons of its own.
    if (colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos) {
        long long port = 0;
        if (!parseCount(authority.substr(colon + 1), port) || port < 1 || port > 65535) {
            return false;
        }
        authority = authority.substr(0, colon);
    }
    return !authority.empty();
}

bool is(const char* arg, const char* name)
{
    // The whole argument must match, so a joined form such as "--frames=10" ends up as an unknown
    // argument.
    return std::strcmp(arg, name) == 0;
}

static_assert(HostOptions::kMaxSeconds == 86400.0, "the usage and the messages name the bound");
constexpr double kMaxLatency = 60.0;
constexpr double kMinLateLimit = 0.1;

std::string refused(const char* option, const char* wanted, const char* value)
{
    return std::string(option) + " needs " + wanted + ", not \"" + value + "\"";
}

} // namespace

const char* hostUsage()
{
    // The defaults in this text are typed by hand and repeat the initialisers in HostOptions, such
    // as 0.05 for the latency and 8000000 for the bandwidth.
    return "usage: duskhollow-host [OPTION]...\n"
           "Boots the game and runs its frame loop until a bound, the game's end, SIGINT or SIGTERM.\n"
           "  --writable DIR    the app's writable folder; missing folders are made 0700\n"
           "                    (default: duskhollow-host in $TMPDIR, or in /tmp)\n"
           "  --resources DIR   the packaged resources, found after the search paths (default:\n"
           "                    resources/packaged in the nearest folder above the program, else\n"
           "                    in the working folder)\n"
           "  --server URL      the game-server root, an https URL (default: an embedded loopback\n"
           "                    server on 127.0.0.1)\n"
           "  --frames N        stop after N frames (default: no bound)\n"
           "  --seconds S       stop after S seconds of frame time, 0 to 86400 (default: no bound)\n"
           "  --fixed-step      frames of 1/60 s back to back (default: real time)\n"
           "  --dump-every S    print the running scene's node tree every S seconds of frame time\n"
           "                    (default: 0, off)\n"
           "  --script FILE     play the script's steps, then end the run (default: none; see below);\n"
           "                    without --writable it runs in a fresh temporary writable folder,\n"
           "                    removed at exit\n"
           "  --start-time T    at --fixed-step the game's clock starts at T, whole seconds since\n"
           "                    the epoch (default: 1767225600, 2026-01-01 00:00:00 UTC)\n"
           "  --latency S       at --fixed-step each reply reaches the game S seconds after its\n"
           "                    request, 0 to 60, plus its bytes at the bandwidth (default: 0.05)\n"
           "  --bandwidth B     the modelled network's bytes a second, 1 or more (default: 8000000)\n"
           "  --late-limit S    how long a frame waits, in wall time, for a real transfer later than\n"
           "                    the model before the run fails, 0.1 to 86400 (default: 30)\n"
           "  -h, --help        this text\n"
           "Without --frames, --seconds or --script the run is unbounded. A later option wins over an\n"
           "earlier one. At --fixed-step every clock the game reads moves with the frames, and each\n"
           "reply and download report is handed to the game at the frame the modelled network gives,\n"
           "in send order, so two runs of a script give the same trace. The embedded server serves the\n"
           "fixture set in\n"
           "server/fixtures (found as the resources are). The host answers the platform's\n"
           "advertising-id request on the next frame as a device without one (empty id, flag 0).\n"
           "SIGINT or SIGTERM ends the run cleanly: saves written, the embedded server stopped, the\n"
           "summary printed. The trace (scenes, the embedded server's requests as method, path,\n"
           "status and posted field names, script steps, links followed) goes to standard output, log\n"
           "lines to standard error.\n"
           "Exit status: 0 after a bound, the game's end or a script that passed, 1 when an option,\n"
           "folder or script is refused, 2 when a script step failed or the run ended before the\n"
           "script did (the line and the reason on standard error), 128+N after signal N.\n";
}

std::optional<HostOptions> parseHostOptions(int argc, const char* const* argv, std::string& error)
{
    HostOptions options;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (is(arg, "--help") || is(arg, "-h")) {
            // Reading goes on after the help option, so a bad argument later on the line still
            // refuses the whole command line.
            options.help = true;
            continue;
        }
        if (is(arg, "--fixed-step")) {
            options.fixedStep = true;
            continue;
        }
        // An option that takes a value needs its name here and a branch below. The last branch
        // takes whatever name is left over as --dump-every, so a name added only here would set
        // the dump interval.
        const bool takesValue = is(arg, "--writable") || is(arg, "--resources") || is(arg, "--server") ||
                                is(arg, "--frames") || is(arg, "--seconds") || is(arg, "--dump-every") ||
                                is(arg, "--script") || is(arg, "--start-time") || is(arg, "--latency") ||
                                is(arg, "--bandwidth") || is(arg, "--late-limit");
        if (!takesValue) {
            error = std::string("unknown argument \"") + arg + "\"";
            return std::nullopt;
        }
        if (i + 1 >= argc) {
            error = std::string(arg) + " needs a value";
            return std::nullopt;
        }
        // The next argument is the value whatever it looks like: "--frames --seconds" fails
        // because "--seconds" is not a number, while "--writable --frames" names a folder
        // "--frames".
        const char* value = argv[++i];
        bool accepted = true;
        if (is(arg, "--writable") || is(arg, "--resources")) {
            accepted = *value != '\0';
            // The third character tells the two options apart: "w" for --writable, otherwise
            // --resources.
            if (accepted) {
                (arg[2] == 'w' ? options.writablePath : options.resourcesPath) = value;
            } else {
                error = std::string(arg) + " needs a folder, not an empty text";
            }
        } else if (is(arg, "--script")) {
            accepted = *value != '\0';
            if (accepted) {
                options.scriptPath = value;
            } else {
                error = "--script needs a file, not an empty text";
            }
        } else if (is(arg, "--server")) {
            accepted = isHttpsUrl(value);
            if (accepted) {
                options.serverUrl = value;
            } else {
                error = refused(arg, "an https URL such as https://127.0.0.1:8443/", value);
            }
        } else if (is(arg, "--frames")) {
            // The parsers write straight into options. A value refused after that does no harm, as
            // the whole object is dropped on failure. A count of 0 is accepted and stays distinct
            // from the default of -1, which means no bound.
            accepted = parseCount(value, options.frames);
            if (!accepted) {
                error = refused(arg, "a whole number of frames (digits only)", value);
            }
        } else if (is(arg, "--start-time")) {
            accepted = parseCount(value, options.startTime);
            if (!accepted) {
                error = refused(arg, "whole seconds since the epoch (digits only)", value);
            }
        } else if (is(arg, "--bandwidth")) {
            // parseCount lets 0 through, so the lower bound is tested on the stored value.
            accepted = parseCount(value, options.bandwidth) && options.bandwidth >= 1;
            if (!accepted) {
                error = refused(arg, "bytes a second, a whole number of 1 or more", value);
            }
        } else if (is(arg, "--latency")) {
            accepted = parseSeconds(value, kMaxLatency, options.latency);
            if (!accepted) {
                error = refused(arg, "seconds from 0 to 60 (such as 0.05)", value);
            }
        } else if (is(arg, "--late-limit")) {
            // parseSeconds checks the upper bound alone: 0.05 gets through it and is then refused
            // for being below 0.1.
            accepted =
                parseSeconds(value, HostOptions::kMaxSeconds, options.lateLimit) && options.lateLimit >= kMinLateLimit;
            if (!accepted) {
                error = refused(arg, "seconds from 0.1 to 86400 (such as 30)", value);
            }
        } else {
            // Only --seconds and --dump-every get here, and they share the range and the message.
            double& target = is(arg, "--seconds") ? options.seconds : options.dumpEvery;
            accepted = parseSeconds(value, HostOptions::kMaxSeconds, target);
            if (!accepted) {
                error = refused(arg, "seconds from 0 to 86400 (such as 8 or 0.5)", value);
            }
        }
        if (!accepted) {
            return std::nullopt;
        }
    }
    return options;
}

} // namespace host
