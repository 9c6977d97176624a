#include "engine/platform/OnDemandThread.h"

#include "engine/platform/Log.h"

#include <system_error>

namespace engine {

bool OnDemandThread::start(std::thread& thread, std::function<void()> body, const char* tag, const char* instead)
{
    if (thread.joinable()) {
        thread.join();
    }
    try {
        thread = std::thread(std::move(body));
        return true;
    } catch (const std::system_error& error) {
        Log::writef(LogLevel::Warning, tag, "no thread (%s); %s", error.what(), instead);
        return false;
    }
}

} // namespace engine
