/*
 * Redraws a paging dot on every change of state; setup only stores the look, so nothing new shows
 * until a state is set.
 */
#include "QOX/Common/QOXPagingNavigationMarkDraw.h"

void QOXPagingNavigationMarkDraw::setup(float radius, const engine::Color4F& color)
{
    _radius = radius > 0.0f ? radius : kDefaultRadius;
    _color = color;
}

void QOXPagingNavigationMarkDraw::setActiveState()
{
    drawMark(_color);
}

void QOXPagingNavigationMarkDraw::setPassiveState()
{
    engine::Color4F dimmed = _color;
    dimmed.a *= kPassiveAlphaFactor;
    drawMark(dimmed);
}

void QOXPagingNavigationMarkDraw::drawMark(const engine::Color4F& color)
{
    // Drawn shapes add up, so the old dot has to go first.
    clear();
    drawDot(engine::Vec2::ZERO, _radius, color);
}
