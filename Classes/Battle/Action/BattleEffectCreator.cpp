#include "Battle/Action/BattleEffectCreator.h"

#include "Battle/Action/BattleLayerEffect.h"

#include "engine/platform/Log.h"

BattleLayerEffect* BattleEffectCreator::createEffectByName(const std::string& name)
{
    if (name.empty()) {
        engine::Log::writef(engine::LogLevel::Warning, "BattleEffectCreator", "no effect of an empty name");
        return nullptr;
    }
    return BattleLayerEffect::createWithName(name);
}
