#pragma once

#include "Battle/Action/EffectID.h"

#include "engine/base/Geometry.h"

#include <map>
#include <string>

class BattleCharacter;
class BattleCharacterLayer;
class BattleLayerEffect;
class DirectionData;

// Turns the effect names of the direction data into effect ids and ids into new effects of the
// right class, not yet set up; builds the few ready-made effect set-ups other screens need. Holds
// no state: the name table is built anew by every look-up.
class BattleEffectCreator {
public:
    // A new table of every named id, in ascending id order.
    static std::map<EffectID, std::string> effectNames();
    // The id of the name; a name in no row gives the last id of the table (the sprite effect),
    // so an unknown name still makes an effect, one that finishes at once without a picture.
    static EffectID effectIDByName(const std::string& name);
    // Empty for an id without a name.
    static std::string getEffectName(EffectID id);
    // Autoreleased; null for the range markers and the invalid id.
    static BattleLayerEffect* createEffectByName(const std::string& name);
    // Autoreleased, initialised, neither set up nor added anywhere; null for an id without a class.
    static BattleLayerEffect* createEffectByID(int id);

    // ---- ready-made set-ups -------------------------------------------------------------------
    // The pick-up effect of a collected silver coin (3), mana (4) or treasure box (5), set up and
    // not yet played; null for any other drop type.
    static BattleLayerEffect* createCollectedEffectOfDropItem(int type, float delay, float duration);
    // The character's speech balloon with the text, not waited for; null without a character.
    static BattleLayerEffect* createCharacterSerifEffect(BattleCharacter* character, float delay, float duration,
                                                         const std::string& text);
    // A direction, not waited for, showing the value of a picked-up drop item at the position by
    // the effect `id`.
    static DirectionData* createDropItemEffectValue(int value, const engine::Vec2& position, float delay,
                                                    float duration, EffectID id);
    // A direction, not waited for, playing the heal picture of an HP (1) or MP (2) drop item on
    // the view's target; null for any other type or no view.
    static DirectionData* createDropItemRecoveryEffect(BattleCharacterLayer* layer, int type, float delay,
                                                       float duration);
};
