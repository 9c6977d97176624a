#include "Core/Widget/KWRichText.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Geometry.h"
#include "engine/platform/Log.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The rich text's mark-up reader, and the layout of whatever it read: unwrapped, then wrapped per
// word and per character at a narrow width, where cuts and over-long words happen most.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static bool quiet = (engine::Log::setLevel(engine::LogLevel::Error), true);
    (void)quiet;
    KWRichText* text = KWRichText::createWithXML(std::string(reinterpret_cast<const char*>(data), size));
    if (text != nullptr) {
        text->formatText();
        text->setContentSize(engine::Size(40.0f, 0.0f));
        text->ignoreContentAdaptWithSize(false);
        text->formatText();
        text->setWrapMode(engine::RichText::WrapMode::WRAP_PER_CHAR);
        text->formatText();
        (void)text->getRenderHeight();
    }
    engine::AutoreleasePool::getInstance().clear();
    return 0;
}
