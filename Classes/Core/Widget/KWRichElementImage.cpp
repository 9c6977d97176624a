/*
 * Creates the element through createWithInit, with the path reaching the inherited init as given.
 */
#include "Core/Widget/KWRichElementImage.h"

KWRichElementImage* KWRichElementImage::create(int tag, const engine::Color3B& color, std::uint8_t opacity,
                                               const std::string& filePath)
{
    return engine::createWithInit<KWRichElementImage>(tag, color, opacity, filePath);
}
