/*
 * Computes approach vectors, distances, angles and travel times without keeping any state; the
 * durations read the visible screen width at each call. Dash and jump share one formula, so equal
 * distances take equal time.
 */
#include "Battle/ActionCalculator.h"

#include "Core/Scene/KWScene.h"

#include <cmath>

engine::Vec2 ActionCalculator::differenceTwoPoints(const engine::Vec2& a, const engine::Vec2& b)
{
    return b - a;
}

engine::Vec2 ActionCalculator::differenceTwoPoints(const engine::Vec2& a, const engine::Vec2& b,
                                                   const engine::Vec2& offset)
{
    // From a (100, 0) to b (40, 0) with offset (10, 0), the offset turns to -10 and the result is
    // -70. Equal coordinates leave the offset's sign alone.
    engine::Vec2 turned(a.x > b.x ? -offset.x : offset.x, a.y > b.y ? -offset.y : offset.y);
    return b - a + turned;
}

float ActionCalculator::distanceBetweenTwoPoints(const engine::Vec2& a, const engine::Vec2& b)
{
    float dx = a.x - b.x;
    float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

float ActionCalculator::angleBetweenTwoPoints(const engine::Vec2& a, const engine::Vec2& b)
{
    return a.getAngle(b);
}

float ActionCalculator::durationOfCharacterDashByDistance(float distance)
{
    return durationAcrossScreen(distance);
}

float ActionCalculator::durationOfCharacterJumpByDistance(float distance)
{
    return durationAcrossScreen(distance);
}

// The sign of the distance does not matter: at a width of 640, -320 gives 0.5 seconds.
float ActionCalculator::durationAcrossScreen(float distance)
{
    // The engine keeps the visible size positive, so the quotient is always finite.
    return std::fabs(distance) / KWScene::getVisibleSize().width;
}
