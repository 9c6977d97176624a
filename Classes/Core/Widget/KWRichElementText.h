#pragma once

#include "engine/base/Color.h"
#include "engine/ui/RichElementText.h"

#include <cstdint>
#include <string>

// A run of the rich text: the engine's text element, with the line alignment bits of the mark-up.
// A line of the rich text takes the alignment of the last run on it.
class KWRichElementText : public engine::RichElementText {
public:
    static constexpr unsigned ALIGN_LEFT_FLAG = 32;
    static constexpr unsigned ALIGN_CENTER_FLAG = 64;
    static constexpr unsigned ALIGN_RIGHT_FLAG = 128;

    // An autoreleased element (never null for these arguments).
    static KWRichElementText* create(int tag, const engine::Color3B& color, std::uint8_t opacity,
                                     const std::string& text, const std::string& fontName, float fontSize,
                                     unsigned flags, const std::string& url);
};
