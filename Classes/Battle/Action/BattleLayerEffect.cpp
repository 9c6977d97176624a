#include "Battle/Action/BattleLayerEffect.h"

BattleLayerEffect* BattleLayerEffect::createWithName(const std::string& name)
{
    return engine::finishCreate(new (std::nothrow) BattleLayerEffect(),
                                [&](BattleLayerEffect* effect) { return effect->initWithName(name); });
}

bool BattleLayerEffect::initWithName(const std::string& name)
{
    if (!engine::Node::init()) {
        return false;
    }
    _effectName = name;
    return true;
}

void BattleLayerEffect::setup(engine::Dictionary* data)
{
    _setupData = data;
}
