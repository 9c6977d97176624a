/*
 * Prints the game's player-trace lines through one listener, flushing after each, until uninstall
 * puts an empty listener in its place.
 */
#include "HostPlayerTrace.h"

#include "Core/Trace/PlayerTrace.h"

#include <cstdio>
#include <string>

namespace host {

void HostPlayerTrace::install()
{
    PlayerTrace::setListener([](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    });
}

void HostPlayerTrace::uninstall()
{
    PlayerTrace::setListener({});
}

} // namespace host
