#include "Battle/Action/BattleEffectCreator.h"

#include "Battle/Action/BattleCCBEffect.h"
#include "Battle/Action/BattleLayerEffect.h"

#include "engine/platform/Log.h"

BattleLayerEffect* BattleEffectCreator::createEffectByName(const std::string& name)
{
    if (name.empty()) {
        engine::Log::writef(engine::LogLevel::Warning, "BattleEffectCreator", "no effect of an empty name");
        return nullptr;
    }
    if (name.find("ccb") != std::string::npos) {
        return BattleCCBEffect::createWithName(name);
    }
    return BattleLayerEffect::createWithName(name);
}
