#pragma once

#include <optional>
#include <string>

namespace host {

// What the command line asks of one host run.
struct HostOptions {
    std::string writablePath;  // --writable DIR
    std::string resourcesPath; // --resources DIR (the sample pack the embedded server serves)
    std::string serverUrl;     // --server URL; empty: start the embedded loopback server
    long long frames = -1;     // --frames N; negative: no frame bound
    double seconds = -1.0;     // --seconds S; negative: no time bound
    bool fixedStep = false;    // --fixed-step: frames at 1/60 s of game time, as fast as they run
    double dumpEvery = -1.0;   // --dump-every S: print the running scene's tree every S seconds
    bool help = false;
};

// Reads argv. On a bad argument returns nothing and sets error to a one-line reason.
std::optional<HostOptions> parseHostOptions(int argc, const char* const* argv, std::string& error);

const char* hostUsage();

} // namespace host
