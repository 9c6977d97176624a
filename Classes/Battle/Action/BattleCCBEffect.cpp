#include "Battle/Action/BattleCCBEffect.h"

BattleCCBEffect* BattleCCBEffect::createWithName(const std::string& name)
{
    return engine::finishCreate(new (std::nothrow) BattleCCBEffect(),
                                [&](BattleCCBEffect* effect) { return effect->initWithName(name); });
}
