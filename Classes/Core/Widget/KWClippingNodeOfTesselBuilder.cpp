/*
 * Copies the content size into the clipping region on entry; a later resize is not followed here
 * until the next entry.
 */
#include "Core/Widget/KWClippingNodeOfTesselBuilder.h"

void KWClippingNodeOfTesselBuilder::onEnter()
{
    engine::ClippingRectangleNode::onEnter();
    const engine::Size& size = getContentSize();
    setClippingRegion(engine::Rect(0.0f, 0.0f, size.width, size.height));
}
