/*
 * Spreads many short effects over one half of the stage. The set-up settles their count; play
 * lines this layer up with the stage, builds one task property for each hit with a random place
 * and delay, and hands the whole list to the battle layer. Each hit gets its own copy of the data,
 * because place and scale differ.
 */
#include "Battle/Action/MoveToPointFromTopAtRandomCCBEffect.h"

#include "Battle/Action/ActionTaskProperty.h"
#include "Battle/Action/EffectTask.h"
#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/BattleCharacter.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/System.h"
#include "Core/Json/DataConverter.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Random.h"

namespace {

// A spawned hit leaves this much of the effect's duration to play itself out.
constexpr float kSpawnTail = 0.8f;
// Shorter than the tail above, so even the latest hit is over about 0.3 seconds before this
// effect's duration ends.
constexpr float kSpawnDuration = 0.5f;

engine::Array* pointArray(float x, float y)
{
    engine::Array* array = engine::Array::create();
    array->addObject(engine::Float::create(x));
    array->addObject(engine::Float::create(y));
    return array;
}

} // namespace

void MoveToPointFromTopAtRandomCCBEffect::setup(engine::Dictionary* data)
{
    BattleLayerEffect::setup(data);
    _count = 10;
    if (data != nullptr && data->objectForKey("Count") != nullptr) {
        // A count of zero or less spawns nothing: the loop does not run and the empty list is not
        // started.
        _count = DataConverter::toInt(data->objectForKey("Count"), _count);
    }
}

void MoveToPointFromTopAtRandomCCBEffect::play(engine::Node* node)
{
    BattleLayerEffect::play(node);
    Battle::System* system = Battle::System::sharedSystem();
    BattleLayerManager* layers = system ? system->getLayerManager() : nullptr;
    BattleStageLayer* stage = layers ? layers->getStageLayer() : nullptr;
    BattleLayer* battleLayer = layers ? layers->getBattleLayer() : nullptr;
    // The base play has already run at this point, so only the hits are left out.
    if (!_setupData || stage == nullptr || node == nullptr) {
        return;
    }
    const int executor = DataConverter::toInt(_setupData->objectForKey("executor_number"), 0);
    // Negative numbers become 0 before the cast, which would otherwise turn them into huge
    // unsigned ones.
    const bool enemy = !BattleCharacter::isUnitNumber(static_cast<unsigned int>(executor > 0 ? executor : 0));
    setAnchorPoint(stage->getAnchorPoint());
    setPosition(stage->getPosition());
    setContentSize(stage->getContentSize());
    const engine::Size field = stage->getVisibleSizeForFitTop();
    engine::Array* properties = engine::Array::create();
    for (int i = 0; i < _count; ++i) {
        const float r1 = static_cast<float>(engine::Random::drand48());
        const float r2 = static_cast<float>(engine::Random::drand48());
        const float r3 = static_cast<float>(engine::Random::drand48());
        // Hits keep 100 to 200 points from the middle. On a field 640 wide, a unit's hits land at
        // x from 420 to 520 and an enemy's from 120 to 220.
        const float away = 100.0f + 100.0f * r1;
        const float x = field.width / 2.0f + (enemy ? -away : away);
        // The offset lies between -120 and 120, so y runs from 0 to 240 for both sides. With r2 at
        // 0.75, a unit's hit stands at 180 and an enemy's at 60.
        const float h = (2.0f * r2 - 1.0f) * 120.0f * (enemy ? -1.0f : 1.0f);
        const float y = 120.0f + h;
        // New values under "PositionXY" and "Scale" stay in the copy, so the shared set-up data
        // and the other hits keep theirs.
        engine::Dictionary* copy = _setupData->shallowCopy();
        copy->setObject(pointArray(x, y), "PositionXY");
        // Full size at y 0, 0.9 at 120 and 0.8 at 240.
        copy->setObject(engine::Float::create(1.0f - 0.2f * y / 240.0f), "Scale");
        ActionTaskProperty* property = ActionTaskProperty::create(&ActionTask::create<EffectTask>);
        property->setKey("Effect");
        property->setName("ccb_on_character");
        property->setExecutorNumber(DataConverter::toInt(copy->objectForKey("executor_number"), 0));
        property->setTargetNumber(DataConverter::toInt(copy->objectForKey("target_number"), 0));
        // With a duration of 2.8 seconds and r3 at 0.5, the hit starts after 1 second.
        property->setDelay(r3 * (_duration - kSpawnTail));
        property->setDuration(kSpawnDuration);
        property->setWaitFinish(false);
        property->addToMap(node, "effect");
        property->setSomethingData(copy);
        properties->addObject(property);
    }
    if (battleLayer != nullptr && properties->count() > 0) {
        battleLayer->startActionByOperator(properties);
    }
}
