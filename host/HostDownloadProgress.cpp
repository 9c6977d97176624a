/*
 * Turns the counts fed each frame into progress lines, remembering the last pair so that a
 * repeated one yields nothing.
 */
#include "HostDownloadProgress.h"

#include <cstdio>

namespace host {

std::optional<std::string> HostDownloadProgress::update(int done, int total)
{
    if (total <= 0) {
        // No real count is -1, so the next download prints its first line even at 0 of 4.
        _lastDone = -1;
        _lastTotal = 0;
        return std::nullopt;
    }
    if (done == _lastDone && total == _lastTotal) {
        return std::nullopt;
    }
    _lastDone = done;
    _lastTotal = total;
    return line(done, total);
}

std::string HostDownloadProgress::line(int done, int total)
{
    const double percent = total > 0 ? 100.0 * static_cast<double>(done) / static_cast<double>(total) : 0.0;
    char text[96];
    std::snprintf(text, sizeof text, "download: %d of %d archives unpacked (%.1f%%)", done, total, percent);
    return text;
}

} // namespace host
