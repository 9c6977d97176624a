#pragma once

#include "Debug/BattleExt/TestBattleCharacter.h"

namespace engine {
class Dictionary;
}

// A unit of a test battle (see TestBattleCharacter).
class TestBattleUnit : public TestBattleCharacter<BattleUnit> {
public:
    // Autoreleased; none when the unit cannot be initialised with the number.
    static TestBattleUnit* createWithCharacterNumber(unsigned int number);
    // The placeholder record whose "character_data" names master card and attack type n.
    static engine::Dictionary* createDummyData(int number);
    // The placeholder record carrying the master record's name, id, attack type, rarity, size,
    // move and attribute, and its special-boss type when the developer's list names one.
    static engine::Dictionary* createDummyDataWithMasterData(engine::Dictionary* master);
    // Sets "sboss_type" from "boss_conf/sboss_type_list.plist" of the app's data folder when the
    // list names the record's "m_card_id"; otherwise the record stays as it is.
    static void setupSpecialBossConfig(engine::Dictionary* characterData);
};
