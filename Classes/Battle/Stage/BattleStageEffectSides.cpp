/*
 * Makes the stage's background effects and sends each to the back or front layer by its add-layer
 * name. createStageEffectsData builds a data dictionary for each name, createStageEffect makes and
 * configures the effect from it, and playStageEffects later puts the finished effects on their
 * layers. layerFor decides the side both when the tag is taken and when the effect plays, so the
 * tag comes from the layer that will count it.
 */
#include "Battle/Stage/BattleStageEffectSides.h"

#include "Battle/Action/BattleEffectCreator.h"
#include "Battle/Action/BattleLayerEffect.h"
#include "Battle/Action/EffectID.h"
#include "Battle/Stage/BattleStageEffectLayer.h"
#include "Core/Json/DataConverter.h"
#include "Resource/ResourceNameCheck.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Log.h"

namespace {

constexpr const char* kTag = "BattleStageEffectSides";

} // namespace

BattleStageEffectLayer* BattleStageEffectSides::layerFor(BattleLayerEffect* effect) const
{
    // Any name other than kAddLayerBack means the front. The effect must not be null, but the
    // returned layer may be, so callers test it.
    return effect->getAddLayerName() == kAddLayerBack ? _back : _front;
}

BattleLayerEffect* BattleStageEffectSides::createStageEffect(engine::Dictionary* data) const
{
    if (data == nullptr) {
        return nullptr;
    }
    // Both numbers are written into the caller's own dictionary and replace any values already
    // there.
    data->setObject(engine::Integer::create(1), "executor_number");
    data->setObject(engine::Integer::create(1), "target_number");
    BattleLayerEffect* effect =
        BattleEffectCreator::createEffectByName(DataConverter::toString(data->objectForKey("Name"), ""));
    if (effect == nullptr) {
        return nullptr;
    }
    effect->setup(data);
    // Set after setup, so these two flags hold whatever the data says: nothing waits for the
    // effect, and it is not removed on finishing.
    effect->setWaitFinish(false);
    effect->setFinishedRemoveFlag(false);
    // The tag is taken now and the layer counts only what it plays, so effects made one after
    // another before any plays share a tag.
    if (effect->getLayerTag() == 0) {
        // Only a tag of 0 is filled in; one that is already set stays. Without a layer on that
        // side the tag remains 0.
        if (BattleStageEffectLayer* layer = layerFor(effect)) {
            effect->setLayerTag(layer->getNextTagOfStageLayerEffect());
        }
    }
    return effect;
}

engine::Array* BattleStageEffectSides::createStageEffectsData(const std::vector<std::string>& names,
                                                              const std::string& addLayer) const
{
    // Empty input gives null, while a list whose names were all refused gives an empty array.
    // playStageEffects accepts both.
    if (names.empty() || addLayer.empty()) {
        return nullptr;
    }
    engine::Array* effects = engine::Array::create();
    for (const std::string& name : names) {
        // The name becomes part of a file path below, so it is checked first. A refused name is
        // skipped and the rest are still made.
        if (!ResourceNameCheck::isSafeName(name)) {
            engine::Log::writef(engine::LogLevel::Warning, kTag, "a stage background effect id was refused");
            continue;
        }
        engine::Dictionary* data = engine::Dictionary::create();
        data->setObject(engine::Float::create(kStageEffectDuration), "Duration");
        data->setObject(engine::String::create(BattleEffectCreator::getEffectName(EFFECT_CCB_ON_STAGE)), "Name");
        data->setObject(engine::String::createWithFormat("ccbi/effects/bg/%s.ccbi", name.c_str()), "Filepath");
        data->setObject(engine::String::create(addLayer), "AddLayer");
        if (BattleLayerEffect* effect = createStageEffect(data)) {
            effects->addObject(effect);
        }
    }
    return effects;
}

void BattleStageEffectSides::playStageEffects(const engine::Array* effects) const
{
    if (effects == nullptr) {
        return;
    }
    for (engine::Ref* entry : *effects) {
        auto* effect = dynamic_cast<BattleLayerEffect*>(entry);
        if (effect == nullptr) {
            continue;
        }
        if (BattleStageEffectLayer* layer = layerFor(effect)) {
            // The layer ignores an effect that is already its child, so playing the same array
            // again does not count it twice.
            layer->addToStageLayerEffect(effect);
        }
    }
}
