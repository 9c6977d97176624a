#pragma once

#include <optional>
#include <string>

namespace host {

// The lines the host prints while the game downloads its resource archives: one when a download
// starts and one per unpacked archive, each with the share of the list done, e.g.
// "download: 2 of 4 archives unpacked (50.0%)". Fed once a frame with what the game shows.
class HostDownloadProgress {
public:
    // The line to print for this frame's count, or nothing when it did not change. A total of 0
    // (no download running) forgets the last count, so a later download starts its lines again.
    std::optional<std::string> update(int done, int total);

    static std::string line(int done, int total);

private:
    int _lastDone = -1;
    int _lastTotal = 0;
};

} // namespace host
