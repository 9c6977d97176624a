/*
 * Draws the badge's dot; a 40 by 30 size gives radius 24.
 */
#include "QOX/Common/QOXBadgeCircle.h"

#include <algorithm>

void QOXBadgeCircle::drawBgShape(const engine::Size& size, const engine::Color4F& color)
{
    drawDot(engine::Vec2::ZERO, std::max(size.width, size.height) * kShapeRadiusFactor, color);
}
