/*
 * Builds an element around a node of the caller's, and refuses a null node before any field is
 * written.
 */
#include "engine/ui/RichElementCustomNode.h"

#include "engine/platform/Log.h"

namespace engine {

RichElementCustomNode* RichElementCustomNode::create(int tag, const Color3B& color, std::uint8_t opacity,
                                                     Node* customNode)
{
    return createWithInit<RichElementCustomNode>(tag, color, opacity, customNode);
}

bool RichElementCustomNode::init(int tag, const Color3B& color, std::uint8_t opacity, Node* customNode)
{
    // Checked before the base init(), so a refused element still has its default tag, colour and
    // opacity.
    if (customNode == nullptr) {
        Log::error("RichElementCustomNode", "a custom-node element needs a node");
        return false;
    }
    if (!RichElement::init(tag, color, opacity)) {
        return false;
    }
    _customNode = customNode;
    return true;
}

} // namespace engine
