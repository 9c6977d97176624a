#pragma once

#include <optional>
#include <string>

namespace host {

// What the command line asks of one host run.
struct HostOptions {
    // A run longer than a day of frame time is a typing slip, not a session; the same bound keeps
    // the dump interval meaningful.
    static constexpr double kMaxSeconds = 86400.0;

    std::string writablePath;  // --writable DIR; empty: the default folder
    std::string resourcesPath; // --resources DIR (the packaged resources); empty: found near the program
    std::string serverUrl;     // --server URL; empty: start the embedded loopback server
    long long frames = -1;     // --frames N; negative: no frame bound
    double seconds = -1.0;     // --seconds S; negative: no time bound
    bool fixedStep = false;    // --fixed-step: frames at 1/60 s of game time, as fast as they run
    double dumpEvery = 0.0;    // --dump-every S: print the running scene's tree every S seconds; 0: off
    std::string scriptPath;    // --script FILE: the steps to play (HostScript); empty: none
    bool help = false;
};

// Reads argv; a later option wins over an earlier one of the same name. On a bad argument returns
// nothing and sets error to a one-line reason naming the option and the value refused.
std::optional<HostOptions> parseHostOptions(int argc, const char* const* argv, std::string& error);

const char* hostUsage();

} // namespace host
