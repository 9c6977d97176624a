/*
 * Builds small dictionaries and stores them as save files, so that code looking for a kept battle
 * finds one on disk. writeKeptBattle sends each file through writeBattleFile and folds the results
 * into a single success value.
 */
#include "support/KeptBattle.h"

#include "Battle/BattleDataManager.h"
#include "Core/Save/SaveData.h"
#include "Core/Save/SaveDataManager.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

namespace testsupport {

namespace {

// The marks are stored as the words "true" and "false", not as boolean objects.
engine::String* flag(bool value)
{
    return engine::String::create(value ? "true" : "false");
}

} // namespace

bool writeBattleFile(const std::string& name, engine::Dictionary* content)
{
    SaveData* data = SaveData::create(name);
    if (data == nullptr) {
        return false;
    }
    data->setData(content);
    return SaveDataManager::create()->saveAsEncription(data, false);
}

bool writeKeptBattle(const KeptBattle& battle)
{
    auto* document = engine::Dictionary::create();
    document->setObject(engine::String::create(R"({"error_cd":0,"key":"kept"})"), "stage_data_dic");
    bool written = writeBattleFile(BattleDataManager::kBattleJsonFileName, document);
    auto* stage = engine::Dictionary::create();
    stage->setObject(engine::String::create("kept"), "key");
    stage->setObject(engine::String::create("true"), "setup");
    stage->setObject(flag(battle.ended), "battle_ended");
    stage->setObject(flag(battle.endSent), "battle_ended_connected");
    stage->setObject(flag(battle.tutorial), "tutorial");
    // The write stands left of && so that it runs even after an earlier failure; the other way
    // round, short-circuiting would skip the file.
    written =
        writeBattleFile(BattleDataManager::fileNameOfDataID(BattleDataManager::SAVE_DATA_STAGE), stage) && written;
    if (!battle.fullSet) {
        return written;
    }
    for (int id : {BattleDataManager::SAVE_DATA_UNITS, BattleDataManager::SAVE_DATA_BATTLES,
                   BattleDataManager::SAVE_DATA_COMMANDS, BattleDataManager::SAVE_DATA_PARTY}) {
        // Each of these files gets the battle-start document, so a test can count on their
        // presence but not on content of their own.
        written = writeBattleFile(BattleDataManager::fileNameOfDataID(id), document) && written;
    }
    return written;
}

} // namespace testsupport
