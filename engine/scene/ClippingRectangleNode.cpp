/*
 * Stores a clipping rectangle and reports it in the dump; create() without arguments starts from
 * Rect::ZERO.
 */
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
    return finishCreate(new (std::nothrow) ClippingRectangleNode(), [&](ClippingRectangleNode* node) {
        if (!node->init()) {
            return false;
        }
        node->setClippingRegion(clippingRegion);
        return true;
    });
}

bool ClippingRectangleNode::init()
{
    return Node::init();
}

std::string ClippingRectangleNode::getDumpExtra() const
{
    // Disabling clipping hides the region from the dump but does not reset it, so enabling it
    // again brings back the same rectangle.
    return _clippingEnabled ? " clip=" + DumpText::rect(_clippingRegion) : std::string(" clip=off");
}

} // namespace engine
