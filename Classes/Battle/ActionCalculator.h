#pragma once

#include "engine/base/Geometry.h"

// The small geometric formulas of the action animations: approach vectors, distances, angles and
// how long a dash or a jump takes.
class ActionCalculator {
public:
    ActionCalculator() = delete;

    // b - a.
    static engine::Vec2 differenceTwoPoints(const engine::Vec2& a, const engine::Vec2& b);
    // b - a plus the offset, its x negated when a lies right of b and its y negated when a lies
    // above b, so the offset always points the way the mover goes.
    static engine::Vec2 differenceTwoPoints(const engine::Vec2& a, const engine::Vec2& b, const engine::Vec2& offset);
    static float distanceBetweenTwoPoints(const engine::Vec2& a, const engine::Vec2& b);
    // The signed angle from vector a to vector b, in radians.
    static float angleBetweenTwoPoints(const engine::Vec2& a, const engine::Vec2& b);
    // |distance| over the visible screen width, in seconds: crossing the whole width takes 1 second.
    static float durationOfCharacterDashByDistance(float distance);
    static float durationOfCharacterJumpByDistance(float distance);

private:
    static float durationAcrossScreen(float distance);
};
