#pragma once

#include "Battle/Action/ActionTaskProperty.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

#include <string>

class BattleStageLayer;
class DirectionData;

// Turns one direction into the task properties that play it: one per motion, effect, damage,
// drop, background action and transformation, with its task kind, timing, character numbers,
// command data and the nodes it works on. Keeps no state; the nodes come from the battle's stage.
class ActionDataConverter {
public:
    // Each appends to the list, in the order of the direction's entries; nothing for a null
    // direction or list.
    static void motionToList(DirectionData* direction, engine::Array* list);
    static void effectToList(DirectionData* direction, engine::Array* list);
    // Marks a hit on an enemy by a unit's damage ("hit_count_up") in the direction's damage
    // dictionary, which is the direction's own copy.
    static void damageToList(DirectionData* direction, engine::Array* list);
    static void dropHpToList(DirectionData* direction, engine::Array* list);
    static void dropMpToList(DirectionData* direction, engine::Array* list);
    static void bgToList(DirectionData* direction, engine::Array* list);
    static void transformationToList(DirectionData* direction, engine::Array* list);

    // The key is "KeyName", else the default; the name is "Name" (empty when missing).
    static void setActionProperty(ActionTaskProperty* property, engine::Dictionary* data, const std::string& key);
    static void setTimeProperty(ActionTaskProperty* property, engine::Dictionary* data, bool defaultWaitFinish);
    static void setCommandProperty(ActionTaskProperty* property, DirectionData* direction);
    static void setExecutorProperty(ActionTaskProperty* property, DirectionData* direction);
    static void setTargetProperty(ActionTaskProperty* property, DirectionData* direction);

private:
    // A property of the kind with the common steps done; drops carry no command data.
    static ActionTaskProperty* createProperty(ActionTaskProperty::TaskFactory factory, DirectionData* direction,
                                              engine::Dictionary* data, const std::string& key, bool defaultWaitFinish,
                                              bool withCommand);
    static void setDropItemToList(engine::Array* list, DirectionData* direction, engine::Array* drops,
                                  const std::string& key, const char* valueKey, int dropType);
    static BattleStageLayer* stageLayer();
};
