/*
 * Tests whether a touch hits the swatch.
 */
#include "Collection/MotionPlayer/QOXMotionPlayerBGLayerColor.h"

#include "engine/input/Touch.h"

bool QOXMotionPlayerBGLayerColor::isContainsTouchPoint(const engine::Touch* touch) const
{
    if (touch == nullptr) {
        return false;
    }
    // In node space a moved or scaled swatch still spans 0 to its content size.
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    const engine::Size& size = getContentSize();
    return engine::Rect(0.0f, 0.0f, size.width, size.height).containsPoint(point);
}
