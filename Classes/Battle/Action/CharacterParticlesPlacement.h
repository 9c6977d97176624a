#pragma once

namespace engine {
class Dictionary;
}

class BattleLayerEffect;

// What the particle effects at a character share: the character they stand at and the plain
// particle effect of the data's file that they play.
namespace CharacterParticlesPlacement {

// The number under the effect's character key ("executor_number" or "target_number"); 0 when
// missing or negative.
unsigned int characterNumber(BattleLayerEffect* effect, engine::Dictionary* data);
// A plain particle effect of the effect's data, delay 0, executed on the effect.
void executeParticles(BattleLayerEffect* effect);

} // namespace CharacterParticlesPlacement
