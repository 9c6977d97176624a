/*
 * Feeds the input bytes as text to a new font configuration's parser, whether or not they parse.
 */
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Log.h"
#include "engine/text/BMFontConfiguration.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static bool quiet = (engine::Log::setLevel(engine::LogLevel::Error), true);
    (void)quiet;
    engine::BMFontConfiguration configuration;
    (void)configuration.initWithString(std::string_view(reinterpret_cast<const char*>(data), size),
                                       "fuzz/input.fnt");
    // No frame loop runs here, so whatever the parse autoreleased would pile up from input to
    // input.
    engine::AutoreleasePool::getInstance().clear();
    return 0;
}
