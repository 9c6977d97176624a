#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// Where log lines go. The default sink writes "[level] tag: message" to standard error.
// Tests install their own sink to read what was logged; the sink is called under a lock,
// so it must not log itself.
using LogSink = std::function<void(LogLevel, std::string_view tag, std::string_view message)>;

class Log {
public:
    static void write(LogLevel level, std::string_view tag, std::string_view message);
    static void writef(LogLevel level, const char* tag, const char* format, ...)
        __attribute__((format(printf, 3, 4)));

    static void debug(std::string_view tag, std::string_view message) { write(LogLevel::Debug, tag, message); }
    static void info(std::string_view tag, std::string_view message) { write(LogLevel::Info, tag, message); }
    static void warning(std::string_view tag, std::string_view message) { write(LogLevel::Warning, tag, message); }
    static void error(std::string_view tag, std::string_view message) { write(LogLevel::Error, tag, message); }

    // Lines below the level are dropped before reaching the sink.
    static void setLevel(LogLevel minimum);
    static LogLevel level();

    // Replaces the sink; an empty function restores the default. Returns the previous sink.
    static LogSink setSink(LogSink sink);

    // For calls the stand-in does not support: one warning naming the call, once per name.
    static void unsupported(std::string_view what);
};

} // namespace engine
