#pragma once

class BattleLayerEffect;

// The effects that only take time, play a sound or end another effect show nothing: they stand
// far off the stage unless their data's "PositionXY" moves them.
namespace ControlEffectPlacement {

void placeOffStage(BattleLayerEffect* effect);

} // namespace ControlEffectPlacement
