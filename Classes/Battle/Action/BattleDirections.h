#pragma once

#include "Battle/Action/DirectionData.h"
#include "Battle/Action/DirectionsQueue.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

// The base of the direction builders: owns the queue of a command's batches and turns the
// dictionaries of a direction file into direction fields. Dictionaries of the file are never
// changed: every setter that adds keys works on a shallow copy, so the cached file reads the same
// the next time the command plays.
class BattleDirections : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(BattleDirections)

    virtual bool init();

    DirectionsQueue* getDirectionsQueue() const { return _queue.get(); }

    // The queue's next batch, or null when every batch has been taken.
    virtual engine::Array* getExecutableDirections();
    // A copy of the motion with "KeyName" = key, "Name" as a string, "Delay" and "Duration" as
    // floats; the key "ExecutorMotion" exactly names the executor's motion, any other the target's.
    virtual void setCharacterMotion(DirectionData* direction, engine::Dictionary* motion, const std::string& key);
    // The name, or "no_motion" for an empty or null name.
    virtual void setExecutorMotion(DirectionData* direction, const char* name);
    virtual void setTargetMotion(DirectionData* direction, const char* name);
    // A copy with "Delay" as a float, "DamageValue", "DamageIndex" and "IsCritical".
    virtual void setDamageData(DirectionData* direction, engine::Dictionary* damage, int index, int value,
                               bool critical);
    // A copy with "Delay" as a float and "HpHealValue" (or "MpHealValue") = count.
    virtual void setHpDropItemData(DirectionData* direction, engine::Dictionary* drop, int count);
    virtual void setMpDropItemData(DirectionData* direction, engine::Dictionary* drop, int count);
    // A copy with "Name" as a string and, for "serif_character" or "cutin_character", the
    // "CommandName" text under that name too.
    virtual void setEffectData(DirectionData* direction, engine::Dictionary* effect);
    // "no" (exactly) means not waited for; any other text means waited for; null changes nothing.
    virtual void setWaitFinishFlag(DirectionData* direction, const engine::String* text);
    // The text read as a boolean; null changes nothing.
    virtual void setSpectrumFlag(DirectionData* direction, const engine::String* text);
    // An empty transformation dictionary: its presence is what counts.
    virtual void setTransformationData(DirectionData* direction);
    // A copy with "CommandName" = the serif's "Text" and "Name" = "serif_character", as an
    // effect. Without a "Text" string the text is empty.
    virtual void setSerifData(DirectionData* direction, engine::Dictionary* serif);
    // The dictionary itself (it gains no keys).
    virtual void setBGActionData(DirectionData* direction, engine::Dictionary* action);
    // Sets "DamageCutValue" and "DamageCutStatus" in the dictionary handed in: callers pass their
    // own copy of the file's dictionary.
    void setDamageCutData(engine::Dictionary* damage, int value, int state);

private:
    engine::RefPtr<DirectionsQueue> _queue;
};
