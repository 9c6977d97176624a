#pragma once

namespace engine::ease {

// The easing curves of Robert Penner's easing equations: each maps progress 0..1 to eased
// progress, 0 -> 0 and 1 -> 1 (back and elastic curves pass outside 0..1 on the way). The rate
// curves are his power curves (quadratic, cubic, ...) for any power: in t^rate, out
// 1 - (1 - t)^rate. Each out curve is its in curve played backwards: out(t) = 1 - in(1 - t).
float rateIn(float t, float rate);
float rateOut(float t, float rate);
float rateInOut(float t, float rate);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);

} // namespace engine::ease
