#pragma once

#include "engine/ui/RichElement.h"

namespace engine {

// Ends the line: what follows starts on the next one.
class RichElementNewLine : public RichElement {
public:
    static RichElementNewLine* create(int tag, const Color3B& color, std::uint8_t opacity);
    RichElementNewLine() : RichElement(Type::NEWLINE) {}
};

} // namespace engine
