#include "Battle/Action/CharacterParticlesPlacement.h"

#include "Battle/Action/BattleLayerEffect.h"
#include "Battle/Action/InnerEffect.h"
#include "Battle/Action/ParticleSystemEffect.h"
#include "Core/Json/DataConverter.h"

#include "engine/base/Dictionary.h"

namespace CharacterParticlesPlacement {

unsigned int characterNumber(BattleLayerEffect* effect, engine::Dictionary* data)
{
    if (effect == nullptr || data == nullptr) {
        return 0;
    }
    const int number = DataConverter::toInt(data->objectForKey(effect->getCharacterType(data)), 0);
    return number > 0 ? static_cast<unsigned int>(number) : 0u;
}

void executeParticles(BattleLayerEffect* effect)
{
    if (BattleLayerEffect* inner = InnerEffect::setUp(ParticleSystemEffect::create(), effect, false)) {
        inner->execute(effect);
    }
}

} // namespace CharacterParticlesPlacement
