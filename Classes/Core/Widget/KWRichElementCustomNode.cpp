/*
 * Passes the factory's arguments to createWithInit; the class adds no init, so the inherited one
 * takes them.
 */
#include "Core/Widget/KWRichElementCustomNode.h"

KWRichElementCustomNode* KWRichElementCustomNode::create(int tag, const engine::Color3B& color, std::uint8_t opacity,
                                                         engine::Node* customNode)
{
    return engine::createWithInit<KWRichElementCustomNode>(tag, color, opacity, customNode);
}
