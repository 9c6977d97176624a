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

    // At --fixed-step every clock the game reads moves with the frames from this time (seconds
    // since the epoch): --start-time SECONDS; by default 2026-01-01 00:00:00 UTC.
    static constexpr long long kDefaultStartTime = 1767225600;
    long long startTime = kDefaultStartTime;
    // The modelled network of a --fixed-step run: each reply reaches the game after the latency,
    // then its bytes at the bandwidth (--latency S, --bandwidth BYTES a second); a real transfer
    // later than that is waited for up to --late-limit S of wall time, then the run fails.
    double latency = 0.05;
    long long bandwidth = 8000000;
    double lateLimit = 30.0;
};

// Reads argv; a later option wins over an earlier one of the same name. On a bad argument returns
// nothing and sets error to a one-line reason naming the option and the value refused.
std::optional<HostOptions> parseHostOptions(int argc, const char* const* argv, std::string& error);

const char* hostUsage();

} // namespace host
