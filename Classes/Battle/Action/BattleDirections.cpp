/*
 * Translates entries of a direction file into the fields of a DirectionData and holds the queue
 * from which finished batches are taken. The setters work on the direction they are given and
 * never touch the queue; a derived builder fills directions, puts them in an array and enqueues
 * it, and getExecutableDirections later hands the batches out. Null directions are ignored
 * throughout, so a builder can pass on what it has without checking first.
 */
#include "Battle/Action/BattleDirections.h"

#include "Core/Json/DataConverter.h"

#include "engine/base/ValueObjects.h"

namespace {

// The copy that gains the keys, with "Delay" as a float object; the file's dictionary stays as read.
engine::Dictionary* copyWithDelay(engine::Dictionary* dictionary)
{
    // The copy is shallow: replacing a key here leaves the source alone, but nested arrays and
    // dictionaries are still shared with it and must not be edited through the copy.
    engine::Dictionary* copy = dictionary->shallowCopy();
    copy->setObject(DataConverter::toFloatObject(dictionary->objectForKey("Delay")), "Delay");
    return copy;
}

engine::Dictionary* dropCopy(engine::Dictionary* drop, const char* countKey, int count)
{
    engine::Dictionary* copy = copyWithDelay(drop);
    copy->setObject(engine::Integer::create(count), countKey);
    return copy;
}

} // namespace

// The queue is made here and nowhere else, so a derived init has to call this one before anything
// is enqueued. Creation fails when there is no queue.
bool BattleDirections::init()
{
    _queue = DirectionsQueue::create();
    return static_cast<bool>(_queue);
}

engine::Array* BattleDirections::getExecutableDirections()
{
    return _queue ? _queue->dequeue() : nullptr;
}

void BattleDirections::setCharacterMotion(DirectionData* direction, engine::Dictionary* motion, const std::string& key)
{
    if (direction == nullptr || motion == nullptr) {
        return;
    }
    // The name is read once and used twice, for the copy and for the motion id below. A missing
    // name is passed on as an empty string; the "no_motion" replacement belongs to
    // setExecutorMotion and setTargetMotion.
    const std::string name = DataConverter::toString(motion->objectForKey("Name"), "");
    engine::Dictionary* copy = copyWithDelay(motion);
    copy->setObject(DataConverter::toStringObject(key), "KeyName");
    copy->setObject(DataConverter::toStringObject(name), "Name");
    copy->setObject(DataConverter::toFloatObject(motion->objectForKey("Duration")), "Duration");
    if (key == "ExecutorMotion") {
        direction->setExecutorMotionID(name);
    } else {
        direction->setTargetMotionID(name);
    }
    direction->addMotion(copy);
}

void BattleDirections::setExecutorMotion(DirectionData* direction, const char* name)
{
    if (direction != nullptr) {
        direction->setExecutorMotionID(name != nullptr && *name != '\0' ? name : "no_motion");
    }
}

void BattleDirections::setTargetMotion(DirectionData* direction, const char* name)
{
    if (direction != nullptr) {
        direction->setTargetMotionID(name != nullptr && *name != '\0' ? name : "no_motion");
    }
}

// The three values given here replace any of the same name in the file's entry. One entry can
// therefore serve several parts: for a hit split into 30 and 20, two calls with indexes 0 and 1
// add two separate copies to the direction.
void BattleDirections::setDamageData(DirectionData* direction, engine::Dictionary* damage, int index, int value,
                                     bool critical)
{
    if (direction == nullptr || damage == nullptr) {
        return;
    }
    engine::Dictionary* copy = copyWithDelay(damage);
    copy->setObject(engine::Integer::create(value), "DamageValue");
    copy->setObject(engine::Integer::create(index), "DamageIndex");
    copy->setObject(engine::Bool::create(critical), "IsCritical");
    direction->addDirectionDamage(copy);
}

void BattleDirections::setHpDropItemData(DirectionData* direction, engine::Dictionary* drop, int count)
{
    if (direction != nullptr && drop != nullptr) {
        direction->addDirectionHpDropItem(dropCopy(drop, "HpHealValue", count));
    }
}

void BattleDirections::setMpDropItemData(DirectionData* direction, engine::Dictionary* drop, int count)
{
    if (direction != nullptr && drop != nullptr) {
        direction->addDirectionMpDropItem(dropCopy(drop, "MpHealValue", count));
    }
}

// Call this before setDamageData on the same dictionary. That method copies what it finds, so cut
// values written afterwards would stay out of the copy the direction holds.
void BattleDirections::setDamageCutData(engine::Dictionary* damage, int value, int state)
{
    if (damage == nullptr) {
        return;
    }
    damage->setObject(engine::Integer::create(value), "DamageCutValue");
    damage->setObject(engine::Integer::create(state), "DamageCutStatus");
}

void BattleDirections::setEffectData(DirectionData* direction, engine::Dictionary* effect)
{
    if (direction == nullptr || effect == nullptr) {
        return;
    }
    engine::Dictionary* copy = effect->shallowCopy();
    // An effect without a "Name" is still added, just without the name conversion and the text
    // lookup.
    if (engine::Ref* nameObject = effect->objectForKey("Name")) {
        const std::string name = DataConverter::toString(nameObject, "");
        copy->setObject(DataConverter::toStringObject(name), "Name");
        // The text is stored under the effect's own name, the key createCharacterSerifEffect also
        // uses for a balloon. With "Name" = "serif_character" and "CommandName" = "Fire", the copy
        // gains "serif_character" = "Fire". A "CommandName" that is not a string object is left
        // out.
        auto* commandName = dynamic_cast<engine::String*>(effect->objectForKey("CommandName"));
        if (commandName != nullptr && (name == "serif_character" || name == "cutin_character")) {
            copy->setObject(commandName, name);
        }
    }
    direction->addEffect(copy);
}

void BattleDirections::setWaitFinishFlag(DirectionData* direction, const engine::String* text)
{
    if (direction == nullptr || text == nullptr) {
        return;
    }
    // Exactly "no": a "NO" in a file still waits.
    direction->setWaitFinish(text->getString() != "no");
}

void BattleDirections::setSpectrumFlag(DirectionData* direction, const engine::String* text)
{
    if (direction == nullptr || text == nullptr) {
        return;
    }
    direction->setSpectrumFlag(engine::Bool::create(engine::isTrueText(text->getString())));
}

void BattleDirections::setTransformationData(DirectionData* direction)
{
    if (direction != nullptr) {
        direction->setTransformationData(engine::Dictionary::create());
    }
}

void BattleDirections::setSerifData(DirectionData* direction, engine::Dictionary* serif)
{
    if (direction == nullptr || serif == nullptr) {
        return;
    }
    // The serif is rewritten as an ordinary effect entry and sent through setEffectData, which
    // moves the text on from "CommandName" to "serif_character". Both keys must be set before that
    // call, because the lookup there depends on the name.
    engine::Dictionary* copy = serif->shallowCopy();
    copy->setObject(DataConverter::toStringObject(DataConverter::toString(serif->objectForKey("Text"), "")),
                    "CommandName");
    copy->setObject(DataConverter::toStringObject("serif_character"), "Name");
    setEffectData(direction, copy);
}

void BattleDirections::setBGActionData(DirectionData* direction, engine::Dictionary* action)
{
    if (direction != nullptr) {
        direction->addBGAction(action);
    }
}
