/*
 * Replaces the engine's log sink with a lambda that filters by level, formats the line and appends
 * it under a mutex that the reading methods share.
 */
#include "support/LogCapture.h"

#include <utility>

namespace testsupport {

LogCapture::LogCapture(Format format, engine::LogLevel minimum) : _format(format), _minimum(minimum)
{
    _previous = engine::Log::setSink([this](engine::LogLevel level, std::string_view tag, std::string_view message) {
        if (level < _minimum) {
            return;
        }
        // Built before the lock is taken, which is then held just for the append. Tag "Audio" with
        // message "muted" gives "Audio: muted" or "muted".
        std::string line = _format == Format::TagAndMessage ? std::string(tag) + ": " + std::string(message)
                                                            : std::string(message);
        std::lock_guard<std::mutex> lock(_mutex);
        _lines.push_back(std::move(line));
    });
}

LogCapture::~LogCapture()
{
    // Nested captures must end in reverse order: if the outer one went first, the inner one would
    // later put back a sink that refers to a destroyed object.
    engine::Log::setSink(_previous);
}

std::vector<std::string> LogCapture::lines() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _lines;
}

std::size_t LogCapture::count() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _lines.size();
}

bool LogCapture::contains(std::string_view part) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    for (const std::string& line : _lines) {
        if (line.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void LogCapture::clear()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _lines.clear();
}

} // namespace testsupport
