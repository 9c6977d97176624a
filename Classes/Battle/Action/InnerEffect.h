#pragma once

class BattleLayerEffect;

// The placed and moving effects draw through an inner effect set up from their own data: it must
// not wait on its own delay (the outer effect has already waited) and, where the outer effect
// owns the timing, must not hold up the action either.
namespace InnerEffect {

// Sets `inner` up with the outer effect's data, delay 0, and wait finish off when `waitOff`;
// returns `inner` (null stays null).
BattleLayerEffect* setUp(BattleLayerEffect* inner, BattleLayerEffect* outer, bool waitOff);

} // namespace InnerEffect
