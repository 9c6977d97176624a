/*
 * Turns the contents of a DirectionData into ActionTaskProperty objects, each holding a task
 * factory with the timing, numbers, data and nodes for that task, and appends them to the caller's
 * list. The methods that fill the list add nothing when the direction or the list is null. They
 * build each property through createProperty, which sets the common values, so whatever one kind
 * of action needs differently is set after that call. No task is run here.
 */
#include "Battle/Action/ActionDataConverter.h"

#include "Battle/Action/ActionTask.h"
#include "Battle/Action/ActionTaskProperty.h"
#include "Battle/Action/BGEffectTask.h"
#include "Battle/Action/BattleEffectBaseLayer.h"
#include "Battle/Action/DamageEffectTask.h"
#include "Battle/Action/DirectionData.h"
#include "Battle/Action/DropItemTask.h"
#include "Battle/Action/EffectTask.h"
#include "Battle/Action/MotionTask.h"
#include "Battle/Action/TransformationDataTask.h"
#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/BattleActionResultData.h"
#include "Battle/BattleCharacter.h"
#include "Battle/Stage/BattleBGLayer.h"
#include "Battle/Stage/BattleCharacterLayer.h"
#include "Battle/Stage/BattleStageEffectLayer.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/System.h"
#include "Core/Json/DataConverter.h"
#include "engine/base/ValueObjects.h"

namespace {

// The character view of the number, or null without a stage.
engine::Node* characterView(BattleStageLayer* stage, int number)
{
    return stage ? stage->getCharacterLayerByNo(static_cast<unsigned int>(number)) : nullptr;
}

// The dictionaries of the list, skipping anything else.
template <typename Visit> void forEachDictionary(engine::Array* list, Visit visit)
{
    // The getters' results can be passed straight in: a null list counts as an empty one.
    if (!list) {
        return;
    }
    for (engine::Ref* object : *list) {
        if (auto* data = dynamic_cast<engine::Dictionary*>(object)) {
            visit(data);
        }
    }
}

} // namespace

// The direction must not be null, since it is read unchecked, while null data just gives the
// defaults. Callers that need other numbers, a fixed name or a zero delay overwrite them on the
// returned property.
ActionTaskProperty* ActionDataConverter::createProperty(ActionTaskProperty::TaskFactory factory,
                                                        DirectionData* direction, engine::Dictionary* data,
                                                        const std::string& key, bool defaultWaitFinish,
                                                        bool withCommand)
{
    ActionTaskProperty* property = ActionTaskProperty::create(factory);
    setActionProperty(property, data, key);
    setTimeProperty(property, data, defaultWaitFinish);
    // Drops pass false, so no command id, type or target type is set on them here.
    if (withCommand) {
        setCommandProperty(property, direction);
    }
    setExecutorProperty(property, direction);
    setTargetProperty(property, direction);
    return property;
}

BattleStageLayer* ActionDataConverter::stageLayer()
{
    // Each link may be missing. The properties are still built then, with null passed in place of
    // the stage's nodes.
    Battle::System* system = Battle::System::sharedSystem();
    BattleLayerManager* layers = system ? system->getLayerManager() : nullptr;
    return layers ? layers->getStageLayer() : nullptr;
}

void ActionDataConverter::setActionProperty(ActionTaskProperty* property, engine::Dictionary* data,
                                            const std::string& key)
{
    const std::string keyName = data ? DataConverter::toString(data->objectForKey("KeyName"), "") : "";
    // An empty KeyName counts as missing, so the caller's key applies. motionToList tests this key
    // afterwards, so a KeyName in the data can also change who plays a motion.
    property->setKey(keyName.empty() ? key : keyName);
    property->setName(data ? DataConverter::toString(data->objectForKey("Name"), "") : "");
}

void ActionDataConverter::setTimeProperty(ActionTaskProperty* property, engine::Dictionary* data,
                                          bool defaultWaitFinish)
{
    property->setDelay(data ? DataConverter::toFloat(data->objectForKey("Delay"), 0.0f) : 0.0f);
    property->setDuration(data ? DataConverter::toFloat(data->objectForKey("Duration"), 0.0f) : 0.0f);
    // Presence is tested apart from the value so that an explicit false beats a true default.
    // Motions, effects and BG actions take the direction's setting as that default; damage, drops
    // and transformations use false.
    const bool present = data && data->hasKey("WaitFinish");
    property->setWaitFinish(present ? DataConverter::toBool(data->objectForKey("WaitFinish"), false)
                                    : defaultWaitFinish);
}

void ActionDataConverter::setCommandProperty(ActionTaskProperty* property, DirectionData* direction)
{
    property->setCommandId(direction->getCommandId());
    property->setCommandType(direction->getCommandType());
    property->setCommandTargetType(direction->getTargetType());
}

void ActionDataConverter::setExecutorProperty(ActionTaskProperty* property, DirectionData* direction)
{
    property->setExecutorNumber(static_cast<int>(direction->getExecutorNumber()));
}

void ActionDataConverter::setTargetProperty(ActionTaskProperty* property, DirectionData* direction)
{
    property->setTargetNumber(static_cast<int>(direction->getTargetNumber()));
    property->setCount(direction->getAllTargetCount());
}

void ActionDataConverter::motionToList(DirectionData* direction, engine::Array* list)
{
    if (!direction || !list) {
        return;
    }
    BattleStageLayer* stage = stageLayer();
    forEachDictionary(direction->getMotions(), [&](engine::Dictionary* data) {
        ActionTaskProperty* property = createProperty(&ActionTask::create<MotionTask>, direction, data, "Motion",
                                                      direction->getWaitFinish(), true);
        // The target's own motion: it plays it, with the executor as its counterpart.
        if (property->getKey().rfind("TargetMotion", 0) == 0) {
            // The test is on the start of the key, so TargetMotion2 matches too. Both numbers are
            // read from the direction, because the property's executor is already overwritten when
            // its target is set: executor 3 and target 7 become 7 and 3.
            property->setExecutorNumber(static_cast<int>(direction->getTargetNumber()));
            property->setTargetNumber(static_cast<int>(direction->getExecutorNumber()));
        }
        property->setSomethingData(data);
        // The views are looked up by the property's numbers, after the swap, so they follow it.
        property->addToMap(characterView(stage, property->getExecutorNumber()), "executor");
        property->addToMap(characterView(stage, property->getTargetNumber()), "target");
        list->addObject(property);
    });
}

void ActionDataConverter::effectToList(DirectionData* direction, engine::Array* list)
{
    if (!direction || !list) {
        return;
    }
    BattleStageLayer* stage = stageLayer();
    forEachDictionary(direction->getEffects(), [&](engine::Dictionary* data) {
        ActionTaskProperty* property = createProperty(&ActionTask::create<EffectTask>, direction, data, "Effect",
                                                      direction->getWaitFinish(), true);
        property->setSomethingData(data);
        engine::Node* layer = nullptr;
        if (stage) {
            const std::string addLayer = DataConverter::toString(data->objectForKey("AddLayer"), "");
            // Only these two names choose a stage effect layer; any other value, or none, means
            // the effect base layer. If the chosen stage effect layer is missing, the node stays
            // null and does not fall back to the base layer.
            if (addLayer == "stage_back" || addLayer == "stage_front") {
                BattleStageEffectLayer* effects =
                    addLayer == "stage_back" ? stage->getStageEffectBackLayer() : stage->getStageEffectFrontLayer();
                layer = effects ? effects->getForCommandLayer() : nullptr;
            } else {
                layer = stage->getEffectBaseLayer();
            }
        }
        property->addToMap(layer, "effect");
        list->addObject(property);
    });
}

void ActionDataConverter::damageToList(DirectionData* direction, engine::Array* list)
{
    if (!direction || !list) {
        return;
    }
    BattleStageLayer* stage = stageLayer();
    forEachDictionary(direction->getDirectionDamages(), [&](engine::Dictionary* data) {
        const unsigned target = direction->getTargetNumber();
        const int type = DataConverter::toInt(data->objectForKey("DamageType"), 0);
        // Only a unit's blow on an enemy counts toward the combo; healing does not.
        if (!BattleCharacter::isUnitNumber(target) && type != BattleActionResultData::TYPE_RECOVERY &&
            type != BattleActionResultData::TYPE_RECOVERY_MP && target != direction->getExecutorNumber()) {
            // Set before setSomethingData, so that the property's data carries the flag. An enemy
            // that harms itself fails the last test and adds nothing.
            data->setObject(engine::Integer::create(1), "hit_count_up");
        }
        ActionTaskProperty* property =
            createProperty(&ActionTask::create<DamageEffectTask>, direction, data, "Damage", false, true);
        // Replaces the Name that createProperty read from the data.
        property->setName("damage");
        property->setSomethingData(data);
        // Chooses whose view goes under "target"; the property's target number stays the
        // direction's even when the view is the executor's.
        const bool onExecutor = DataConverter::toInt(data->objectForKey("DamageTargetType"), 0) ==
                                BattleActionResultData::TARGET_TYPE_EXECUTOR;
        property->addToMap(stage, "stage");
        property->addToMap(stage ? stage->getEffectBaseLayer() : nullptr, "effect");
        property->addToMap(
            characterView(stage, onExecutor ? property->getExecutorNumber() : property->getTargetNumber()), "target");
        list->addObject(property);
    });
}

// dropHpToList and dropMpToList check the direction and the list before they call; here only the
// drops may be null.
void ActionDataConverter::setDropItemToList(engine::Array* list, DirectionData* direction, engine::Array* drops,
                                            const std::string& key, const char* valueKey, int dropType)
{
    BattleStageLayer* stage = stageLayer();
    forEachDictionary(drops, [&](engine::Dictionary* data) {
        ActionTaskProperty* property =
            createProperty(&ActionTask::create<DropItemTask>, direction, data, key, false, false);
        property->setName("drop");
        // The drop starts with its batch; its own delay is kept for the drop effect to read.
        property->setDelay(0.0f);
        // A fresh dictionary puts HP and MP values under the one key drop_value. For target 7, an
        // HP entry with HpHealValue 50 and Delay 0.3 becomes drop_value 50, Delay 0.3, drop_type 1
        // and damage_target_no 7.
        engine::Dictionary* drop = engine::Dictionary::create();
        // An absent value or delay is left out, not written as zero, so a reader must cope with a
        // missing key.
        if (engine::Ref* value = data->objectForKey(valueKey)) {
            drop->setObject(value, "drop_value");
        }
        if (engine::Ref* delay = data->objectForKey("Delay")) {
            drop->setObject(delay, "Delay");
        }
        drop->setObject(engine::Integer::create(dropType), "drop_type");
        drop->setObject(engine::Integer::create(property->getTargetNumber()), "damage_target_no");
        property->setSomethingData(drop);
        property->addToMap(characterView(stage, property->getTargetNumber()), "target");
        list->addObject(property);
    });
}

void ActionDataConverter::dropHpToList(DirectionData* direction, engine::Array* list)
{
    if (!direction || !list) {
        return;
    }
    setDropItemToList(list, direction, direction->getDirectionHpDropItems(), "Drop HP", "HpHealValue", 1);
}

void ActionDataConverter::dropMpToList(DirectionData* direction, engine::Array* list)
{
    if (!direction || !list) {
        return;
    }
    // The drop type, 2 here and 1 for HP, is what tells the two kinds apart in the drop
    // dictionary, since the value key is the same there.
    setDropItemToList(list, direction, direction->getDirectionMpDropItems(), "Drop MP", "MpHealValue", 2);
}

void ActionDataConverter::bgToList(DirectionData* direction, engine::Array* list)
{
    if (!direction || !list) {
        return;
    }
    BattleStageLayer* stage = stageLayer();
    forEachDictionary(direction->getBGActions(), [&](engine::Dictionary* data) {
        ActionTaskProperty* property = createProperty(&ActionTask::create<BGEffectTask>, direction, data, "BG Action",
                                                      direction->getWaitFinish(), true);
        // The background layer reads the delay from the data itself.
        property->setDelay(0.0f);
        // The file's dictionary may be the cached one: the flag goes on the property's copy.
        property->setSomethingData(data);
        // Writes the resolved value, not the raw one: when the data has no WaitFinish and the
        // direction says true, the copy gets true. This must follow createProperty, which works
        // the value out, and setSomethingData, which supplies the dictionary.
        if (engine::Dictionary* copy = property->getSomethingData()) {
            copy->setObject(engine::Bool::create(property->getWaitFinish()), "WaitFinish");
        }
        property->addToMap(stage ? stage->getBGLayer() : nullptr, "executor");
        list->addObject(property);
    });
}

void ActionDataConverter::transformationToList(DirectionData* direction, engine::Array* list)
{
    if (!direction || !list) {
        return;
    }
    // This is a single dictionary, not a list, so a call adds at most one property, and none when
    // the direction has no transformation.
    engine::Dictionary* data = direction->getTransformationData();
    if (!data) {
        return;
    }
    ActionTaskProperty* property =
        createProperty(&ActionTask::create<TransformationDataTask>, direction, data, "Transformation", false, true);
    // No nodes are added to the map for this kind; the property carries just the data and the
    // values from createProperty.
    property->setSomethingData(data);
    list->addObject(property);
}
