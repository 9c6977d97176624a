/*
 * Computes eased progress from linear progress with stateless functions. The in-out curves double
 * t to run an in half and an out half, each scaled to half height, meeting at 0.5. Callers must
 * pass a positive rate or period, as nothing is checked here.
 */
#include "engine/actions/EaseFunctions.h"

#include <cmath>

namespace engine::ease {

namespace {

constexpr float kPi = 3.14159265358979f;
// The overshoot of the back curves: about 10% past the ends.
constexpr float kBackOvershoot = 1.70158f;

} // namespace

float rateIn(float t, float rate)
{
    return std::pow(t, rate);
}

float rateOut(float t, float rate)
{
    return 1.0f - std::pow(1.0f - t, rate);
}

float rateInOut(float t, float rate)
{
    // With rate 2, t = 0.25 becomes 0.5 and gives 0.125; t = 0.75 becomes 1.5 and gives 0.875.
    t *= 2.0f;
    if (t < 1.0f) {
        return 0.5f * std::pow(t, rate);
    }
    return 1.0f - 0.5f * std::pow(2.0f - t, rate);
}

float sineIn(float t)
{
    return 1.0f - std::cos(t * kPi / 2.0f);
}

float sineOut(float t)
{
    return std::sin(t * kPi / 2.0f);
}

float sineInOut(float t)
{
    return -0.5f * (std::cos(kPi * t) - 1.0f);
}

float exponentialIn(float t)
{
    // Just after 0 the curve stands at 2^-10; 0 itself is pinned, and 1 so that an eased move
    // lands on its target.
    if (t == 0.0f || t == 1.0f) {
        return t;
    }
    return std::pow(2.0f, 10.0f * (t - 1.0f));
}

float exponentialOut(float t)
{
    // Only 1 needs pinning: the formula gives exactly 0 at t = 0, but 1 - 2^-10 at t = 1.
    return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
}

float exponentialInOut(float t)
{
    if (t == 0.0f || t == 1.0f) {
        return t;
    }
    t *= 2.0f;
    if (t < 1.0f) {
        return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
    }
    return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
}

float backIn(float t)
{
    // Negative until t passes about 0.63; t = 0.5 gives about -0.088.
    return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
}

float backOut(float t)
{
    t -= 1.0f;
    return t * t * ((kBackOvershoot + 1.0f) * t + kBackOvershoot) + 1.0f;
}

float backInOut(float t)
{
    // Each half is scaled to half height, so a larger overshoot keeps the dip near 10%.
    constexpr float overshoot = kBackOvershoot * 1.525f;
    t *= 2.0f;
    if (t < 1.0f) {
        return t * t * ((overshoot + 1.0f) * t - overshoot) / 2.0f;
    }
    t -= 2.0f;
    return t * t * ((overshoot + 1.0f) * t + overshoot) / 2.0f + 1.0f;
}

float elasticIn(float t, float period)
{
    if (t == 0.0f || t == 1.0f) {
        return t;
    }
    // A quarter period of shift puts the sine at an extreme where the swing is largest, so the
    // curve meets its end there.
    float s = period / 4.0f;
    t -= 1.0f;
    return -std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kPi * 2.0f / period);
}

float elasticOut(float t, float period)
{
    if (t == 0.0f || t == 1.0f) {
        return t;
    }
    float s = period / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kPi * 2.0f / period) + 1.0f;
}

float elasticInOut(float t, float period)
{
    if (t == 0.0f || t == 1.0f) {
        return t;
    }
    float s = period / 4.0f;
    // Now -1..1, with the halves meeting at 0, where both give 0.5.
    t = t * 2.0f - 1.0f;
    if (t < 0.0f) {
        return -0.5f * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kPi * 2.0f / period);
    }
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kPi * 2.0f / period) * 0.5f + 1.0f;
}

float bounceOut(float t)
{
    // 7.5625 is 2.75 squared, so this arc reaches 1 at t = 1 / 2.75. Each later arc is centred on
    // its low point, 0.75, 0.9375 or 0.984375, and starts and ends at 1, which keeps the curve
    // unbroken.
    if (t < 1.0f / 2.75f) {
        return 7.5625f * t * t;
    }
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float bounceIn(float t)
{
    return 1.0f - bounceOut(1.0f - t);
}

float bounceInOut(float t)
{
    if (t < 0.5f) {
        return (1.0f - bounceOut(1.0f - t * 2.0f)) * 0.5f;
    }
    return bounceOut(t * 2.0f - 1.0f) * 0.5f + 0.5f;
}

} // namespace engine::ease
