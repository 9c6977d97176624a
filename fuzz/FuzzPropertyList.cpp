#include "engine/base/AutoreleasePool.h"
#include "engine/base/Data.h"
#include "engine/platform/Log.h"
#include "engine/platform/PropertyList.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static bool quiet = (engine::Log::setLevel(engine::LogLevel::Error), true);
    (void)quiet;
    engine::Data bytes(data, size);
    if (auto* dictionary = engine::PropertyList::readDictionaryFromData(bytes)) {
        // What was read is written and read back (a character reference such as &#1; reads as
        // the control character and is written as a reference again).
        if (auto xml = engine::PropertyList::toXml(dictionary)) {
            (void)engine::PropertyList::readDictionaryFromData(engine::Data::fromString(*xml));
        }
    }
    (void)engine::PropertyList::readValueMapFromData(bytes);
    (void)engine::PropertyList::readArrayFromData(bytes);
    engine::AutoreleasePool::getInstance().clear();
    return 0;
}
