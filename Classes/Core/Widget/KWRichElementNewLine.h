#pragma once

#include "engine/base/Color.h"
#include "engine/ui/RichElementNewLine.h"

#include <cstdint>

// A line break of the rich text ("<br/>").
class KWRichElementNewLine : public engine::RichElementNewLine {
public:
    static KWRichElementNewLine* create(int tag, const engine::Color3B& color, std::uint8_t opacity);
};
