/*
 * Builds an image element from a file name; the picture is neither loaded nor checked here.
 */
#include "engine/ui/RichElementImage.h"

namespace engine {

RichElementImage* RichElementImage::create(int tag, const Color3B& color, std::uint8_t opacity,
                                           const std::string& filePath)
{
    return createWithInit<RichElementImage>(tag, color, opacity, filePath);
}

bool RichElementImage::init(int tag, const Color3B& color, std::uint8_t opacity, const std::string& filePath)
{
    if (!RichElement::init(tag, color, opacity)) {
        return false;
    }
    // The width and height stay at NATURAL_SIZE until their setters are called.
    _filePath = filePath;
    return true;
}

} // namespace engine
