/*
 * Loads the slash through the base set-up, then mirrors and tints the particle system which that
 * call created. Without a loaded system there is nothing to adjust.
 */
#include "Battle/Action/ParticleEffectSlash.h"

#include "Battle/BattleCharacter.h"

#include "engine/base/Dictionary.h"
#include "engine/platform/Random.h"
#include "engine/scene/ParticleSystem.h"

namespace {

constexpr float kSlashAlpha = 200.0f / 255.0f;

} // namespace

void ParticleEffectSlash::setup(engine::Dictionary* data)
{
    _id = 32;
    _filepath = "particles/attack_slash.plist";
    _duration = 0.5f;
    _waitFinish = false;
    ParticleSystemEffect::setup(data);
    if (!_particleSystem) {
        return;
    }
    auto* character = data != nullptr ? dynamic_cast<BattleCharacter*>(data->objectForKey("character_data")) : nullptr;
    if (character != nullptr && static_cast<int>(character->getCharacterType()) == 1) {
        // A negative x scale mirrors the slash left to right.
        _particleSystem->setScaleX(-1.0f);
    }
    static const engine::Color4F kColours[] = {{1.0f, 1.0f, 1.0f, kSlashAlpha},
                                               {1.0f, 0.0f, 0.0f, kSlashAlpha},
                                               {0.0f, 0.0f, 1.0f, kSlashAlpha},
                                               {0.0f, 1.0f, 0.0f, kSlashAlpha}};
    // lrand48 gives no negative numbers, so the index stays within 0 to 3; a draw of 7 picks entry
    // 3, green.
    const engine::Color4F& colour = kColours[engine::Random::lrand48() % 4];
    // Equal start and end colours keep the tint steady over a particle's life. Colours in the data
    // still replace them on play.
    _particleSystem->setStartColor(colour);
    _particleSystem->setEndColor(colour);
}
