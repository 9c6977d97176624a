#pragma once

#include "engine/base/Ref.h"

// The battle's active-time progress. This form carries the AT arithmetic the characters use: how
// long one wait unit takes at an agility and how many whole units an elapsed time covers. The
// manager itself (progress modes, stand-by list, play-time watch) comes with the battle system.
class ATManager : public engine::Ref {
public:
    // The agility of the monitoring character that counts down the battle's wait limit.
    static constexpr float AGILITY_SYSTEM = 50.0f;

    // Seconds per wait unit: |140 - agility| × 0.0005, a distance of 0 or less counting as 1.
    static float calculateATProgressSpeed(float agility);
    // floor(elapsed / speed) for an elapsed time above 0, else 0; limited to the int range, and 0
    // for a speed that is not above 0.
    static int calculateProgressWait(float elapsed, float speed);
};
