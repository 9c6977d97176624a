#pragma once

#include "engine/platform/Log.h"

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// Collects the lines engine::Log writes while it lives, in place of the sink that was set, and puts
// that sink back when it goes. Lines below `minimum` are not kept. The engine logs from worker
// threads too, so the lines are kept under a lock. Not copyable: the sink refers to this object.
class LogCapture {
public:
    enum class Format {
        Message,       // just the message
        TagAndMessage, // "tag: message"
    };

    explicit LogCapture(Format format = Format::Message, engine::LogLevel minimum = engine::LogLevel::Debug);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The lines kept so far, oldest first.
    std::vector<std::string> lines() const;
    std::size_t count() const;
    // Whether any kept line holds `part`.
    bool contains(std::string_view part) const;
    void clear();

private:
    Format _format = Format::Message;
    engine::LogLevel _minimum = engine::LogLevel::Debug;
    engine::LogSink _previous;
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
};

} // namespace testsupport
