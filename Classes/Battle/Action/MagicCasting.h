#pragma once

namespace engine {
class Dictionary;
}

class BattleLayerEffect;

// Where the fire spells start and aim: 50 points above the executor's and the target's views.
namespace MagicCasting {

void placeBetweenCharacters(BattleLayerEffect* effect, engine::Dictionary* data);

} // namespace MagicCasting
