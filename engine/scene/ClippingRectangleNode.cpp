#include "engine/scene/ClippingRectangleNode.h"

#include "engine/scene/DumpText.h"

#include <new>

namespace engine {

ClippingRectangleNode* ClippingRectangleNode::create()
{
    return create(Rect::ZERO);
}

ClippingRectangleNode* ClippingRectangleNode::create(const Rect& clippingRegion)
{
    auto* node = new (std::nothrow) ClippingRectangleNode();
    if (node == nullptr) {
        return nullptr;
    }
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->setClippingRegion(clippingRegion);
    node->autorelease();
    return node;
}

bool ClippingRectangleNode::init()
{
    return Node::init();
}

std::string ClippingRectangleNode::getDumpExtra() const
{
    return _clippingEnabled ? " clip=" + DumpText::rect(_clippingRegion) : std::string(" clip=off");
}

} // namespace engine
