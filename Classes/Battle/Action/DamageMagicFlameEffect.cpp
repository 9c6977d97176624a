#include "Battle/Action/DamageMagicFlameEffect.h"

#include "Battle/Action/MagicFlight.h"
#include "Core/Json/DataConverter.h"

#include "engine/base/Dictionary.h"

void DamageMagicFlameEffect::setup(engine::Dictionary* data)
{
    _id = 30;
    _filepath = "damage_magic_flame";
    _duration = 1.0f;
    BattleLayerEffect::setup(data);
    const int target = data != nullptr ? DataConverter::toInt(data->objectForKey("target_number"), 0) : 0;
    setPosition(getPositionCharacterUnderFoot(static_cast<unsigned int>(target > 0 ? target : 0)));
}

void DamageMagicFlameEffect::play(engine::Node* node)
{
    if (node != nullptr) {
        MagicFlight::addFireBall(this, 1, _duration);
    }
    BattleLayerEffect::play(node);
}
