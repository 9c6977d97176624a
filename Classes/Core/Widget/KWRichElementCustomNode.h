#pragma once

#include "engine/base/Color.h"
#include "engine/ui/RichElementCustomNode.h"

#include <cstdint>

namespace engine {
class Node;
} // namespace engine

// A node of the caller's in the rich text.
class KWRichElementCustomNode : public engine::RichElementCustomNode {
public:
    // nullptr, with a log line, for a null node.
    static KWRichElementCustomNode* create(int tag, const engine::Color3B& color, std::uint8_t opacity,
                                           engine::Node* customNode);
};
