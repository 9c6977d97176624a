#include "engine/platform/Log.h"
#include "engine/skeleton/Atlas.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static bool quiet = (engine::Log::setLevel(engine::LogLevel::Error), true);
    (void)quiet;
    // Page images are not loaded: the input names them, and the file system is not under test.
    auto atlas = engine::Atlas::createFromText(std::string_view(reinterpret_cast<const char*>(data), size), "",
                                               engine::Atlas::Textures::Skip);
    if (atlas) {
        for (const engine::AtlasRegion& region : atlas->getRegions()) {
            (void)atlas->findRegion(region.name, region.index);
            (void)atlas->getPages().at(static_cast<std::size_t>(region.page));
        }
    }
    return 0;
}
