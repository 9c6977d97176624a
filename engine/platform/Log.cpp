#include "engine/platform/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>

namespace engine {
namespace {

std::mutex& logMutex()
{
    static std::mutex m;
    return m;
}

LogSink& currentSink()
{
    static LogSink sink;
    return sink;
}

LogLevel& currentLevel()
{
    static LogLevel level = LogLevel::Info;
    return level;
}

const char* levelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

} // namespace

void Log::write(LogLevel level, std::string_view tag, std::string_view message)
{
    std::lock_guard<std::mutex> lock(logMutex());
    if (level < currentLevel()) {
        return;
    }
    if (currentSink()) {
        currentSink()(level, tag, message);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s: %.*s\n", levelName(level), static_cast<int>(tag.size()), tag.data(),
                 static_cast<int>(message.size()), message.data());
}

void Log::writef(LogLevel level, const char* tag, const char* format, ...)
{
    char buffer[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    write(level, tag, buffer);
}

void Log::setLevel(LogLevel minimum)
{
    std::lock_guard<std::mutex> lock(logMutex());
    currentLevel() = minimum;
}

LogLevel Log::level()
{
    std::lock_guard<std::mutex> lock(logMutex());
    return currentLevel();
}

LogSink Log::setSink(LogSink sink)
{
    std::lock_guard<std::mutex> lock(logMutex());
    LogSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

void Log::unsupported(std::string_view what)
{
    static std::mutex seenMutex;
    static std::set<std::string, std::less<>> seen;
    {
        std::lock_guard<std::mutex> lock(seenMutex);
        if (!seen.emplace(what).second) {
            return;
        }
    }
    write(LogLevel::Warning, "engine", std::string(what) + " is not available on this platform");
}

} // namespace engine
