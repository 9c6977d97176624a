#pragma once

#include "engine/base/Color.h"
#include "engine/ui/RichElementImage.h"

#include <cstdint>
#include <string>

// A picture of the rich text, at its own size until the mark-up gives a width or height.
class KWRichElementImage : public engine::RichElementImage {
public:
    static KWRichElementImage* create(int tag, const engine::Color3B& color, std::uint8_t opacity,
                                      const std::string& filePath);
};
