#pragma once

#include "Battle/Stage/BattleCombo.h"
#include "engine/base/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Array;
class Dictionary;
} // namespace engine

namespace Battle {
class PartyData;
}

class BattleCharacter;
class BattleData;
class BattleEnemy;
class BattleStageData;
class KWJSON;
class SaveData;

// The battle's data, its set-up and its save and resume files. For now it holds the records that
// the resume files are written from (the stage, the units, the waves, the command master list and
// the party data), the battle-start document and its conversion into set-up dictionaries, the
// writers and readers of the resume set, the resume checks and the deletion of the battle files.
// The set-up phases and the battle itself come later.
class BattleDataManager : public engine::Ref {
public:
    // The files of the resume set: 1 to 5 the full save, 6 to 8 (with 5) the quick save; the
    // command list has no quick file (9).
    enum SaveDataID : int {
        SAVE_DATA_STAGE = 1,
        SAVE_DATA_UNITS = 2,
        SAVE_DATA_BATTLES = 3,
        SAVE_DATA_COMMANDS = 4,
        SAVE_DATA_PARTY = 5,
        SAVE_DATA_STAGE_FAST = 6,
        SAVE_DATA_UNITS_FAST = 7,
        SAVE_DATA_BATTLES_FAST = 8,
        SAVE_DATA_COMMANDS_FAST = 9,
    };

    static constexpr const char* kBattleJsonFileName = "battle_data_json.plist";
    static constexpr const char* kFormationFileName = "sv_formation.plist";
    static constexpr const char* kClearTimeFileName = "sv_cleartime.plist";
    static constexpr const char* kCharacterMasterFileName = "character_master.plist";
    static constexpr const char* kCommandMasterFileName = "command_master.plist";

    ENGINE_CREATE_FUNC(BattleDataManager)

    BattleDataManager();
    ~BattleDataManager() override;

    // Creates the stage record, the three record arrays, the party data and the combo data.
    virtual bool init();
    // The battle's combo gauge, saved inside the stage record.
    virtual BattleCombo* getComboData() { return _comboData.get(); }

    BattleStageData* getStageData() const { return _stageData.get(); }
    engine::Array* getUnits() const { return _units.get(); }
    engine::Array* getBattles() const { return _battles.get(); }
    engine::Array* getCommandsMaster() const { return _commandsMaster.get(); }

    // The file name of a resume-set id; empty for id 9 and any other id.
    static std::string fileNameOfDataID(int id);

    // ---- battle-start document ----------------------------------------------------------------
    // Keeps the battle-start reply as the battle-start document: {"stage_data_dic": text},
    // scrambled, written now. Only a reply that parses and whose "error_cd" is 0 is kept; false
    // for any other text, and when the file could not be written (the old one then stays). A new
    // document belongs to a new battle: the resume set of the previous one is deleted with it.
    bool saveBattleDataWithString(const std::string& text);
    // The battle-start document is kept, loads, and its text parses with "error_cd" 0.
    virtual bool isSaveJsonData();
    // The kept document parsed (autoreleased), or null as isSaveJsonData() decides.
    KWJSON* loadBattleJson();

    // ---- conversion of the battle-start document into set-up dictionaries ----------------------
    // Each gives a new autoreleased container, or null for a missing document.
    // The stage from the document root; tells the battle system to disable auto battle when its
    // "is_auto_battle" is 0.
    engine::Dictionary* createStageDataWithJSON(KWJSON* json);
    engine::Array* createSpecialBossDataWithJSON(KWJSON* json);
    engine::Dictionary* createBattleQuestRetryDataWithJSON(KWJSON* json);
    // One dictionary per member of the "commands" object, in member order.
    engine::Array* createCommandsDataWithJSON(KWJSON* json);
    // {"character_data": character} for every non-empty object of the array, in order.
    engine::Array* createCharactersDataWithJSON(KWJSON* json);
    engine::Dictionary* createCharacterDataWithJSON(KWJSON* json);
    void convertCharacterHPDataWithJSON(KWJSON* json, engine::Dictionary* character);
    void convertCharacterMPDataWithJSON(KWJSON* json, engine::Dictionary* character);
    engine::Dictionary* createCommandPatternDataWithJSON(KWJSON* json);
    engine::Dictionary* createTransformationDataWithJSON(KWJSON* json);
    // One dictionary per wave of the array, its enemies converted like the units.
    engine::Array* createBattlesAndEnemiesDataWithJSON(KWJSON* json);
    // The texts of an array.
    engine::Array* createArrayDataWithJSON(KWJSON* json);
    // The kept document converted all at once into {"stage_data_dic", "commands", "mys",
    // "battles"}; null without a document. More than 9 units: the 5th and 10th swap places.
    engine::Dictionary* createAllDataFromJSON();

    // ---- writing --------------------------------------------------------------------------------
    // The SaveData of one id (autoreleased), or null when its records give nothing to save.
    SaveData* saveDataOfStage();
    SaveData* saveDataOfStageFast();
    SaveData* saveDataOfUnits();
    SaveData* saveDataOfUnitsFast();
    SaveData* saveDataOfBattles();
    SaveData* saveDataOfBattlesFast();
    SaveData* saveDataOfCommandsMaster();
    // Always null: the command list has no quick save.
    SaveData* saveDataOfCommandsMasterFast();
    SaveData* saveDataOfPartyData();

    // Writes the file of the id scrambled, on the save layer's writer thread when threaded; an id
    // whose records give nothing writes nothing. True when nothing failed (threaded: queued).
    bool saveWithDataID(int id, bool threaded);
    bool saveWithDataID(int id) { return saveWithDataID(id, true); }
    // The ids in the given order.
    bool saveFromDataIDs(const std::vector<int>& ids, bool threaded);
    bool saveFromDataIDs(const std::vector<int>& ids) { return saveFromDataIDs(ids, true); }
    // Ids 1 to 5.
    bool saveAll(bool threaded);
    bool saveAll() { return saveAll(true); }
    // Ids 6, 7, 8 and 5.
    bool saveAllFast(bool threaded);
    bool saveAllFast() { return saveAllFast(true); }
    // Id 1, threaded.
    bool saveStageData();

    // ---- reading --------------------------------------------------------------------------------
    // {"stage_data_dic": the restored saved stage} when the document exists and the stage file
    // holds at least one entry; else an empty dictionary.
    engine::Dictionary* loadStageData();
    // A new stage record set up from loadStageData(), or null when it is empty.
    BattleStageData* loadSaveDataOfStage();
    engine::Dictionary* restoreLoadDataOfStage(engine::Dictionary* saved);
    // The set-up dictionary unchanged without a quick-save dictionary.
    engine::Dictionary* restoreLoadDataOfStageFast(engine::Dictionary* savedFast, engine::Dictionary* setup);
    // Every dictionary of the array restored by a temporary record; entries giving none dropped.
    engine::Array* restoreLoadDataOfCommandsMaster(engine::Array* saved);
    engine::Array* restoreLoadDataOfUnits(engine::Array* saved);
    engine::Array* restoreLoadDataOfBattles(engine::Array* saved);
    // The i-th quick dictionary merged into the i-th set-up dictionary, for the indices both
    // arrays have; the set-up array unchanged without a quick array.
    engine::Array* restoreLoadDataOfUnitsFast(engine::Array* savedFast, engine::Array* setup);
    engine::Array* restoreLoadDataOfBattlesFast(engine::Array* savedFast, engine::Array* setup);
    // The resume set read all at once into {"stage_data_dic", "commands", "mys", "battles"}, and
    // "party_data" when its file exists; null when the stage, commands, units or waves are missing.
    engine::Dictionary* loadAll();

    // ---- debug master files ---------------------------------------------------------------------
    // An array of character (command) objects written unscrambled as a dictionary keyed by each
    // object's "id" text; false for a missing document or when the file could not be written.
    bool saveCharacterMasterDataWithString(const std::string& text);
    bool saveCharacterMasterDataWithString(KWJSON* json);
    bool saveCommandMasterDataWithString(const std::string& text);
    bool saveCommandMasterDataWithString(KWJSON* json);
    engine::Dictionary* createCharacterMasterDataWithJSON(KWJSON* json);
    engine::Dictionary* createCommandMasterDataWithJSON(KWJSON* json);

    // ---- resume checks --------------------------------------------------------------------------
    // The checks that look at the saved stage also require it to belong to the kept document (the
    // same stage key): a stage file left by another battle counts as no saved stage.
    // The document and the full files 1 to 4 of this battle are kept.
    bool isSaveDataOfMake();
    // isSaveDataOfMake() and the quick files 6 to 8 exist.
    bool isSaveDataOfBattle();
    // A battle that can be resumed: the document is kept and the saved stage has not ended.
    bool isSaveData();
    // The document is kept and the saved stage is the tutorial's.
    bool isTutorialOfSaveData();
    // A kept battle has ended but its end has not reached the server yet: deleting its files
    // would lose the result.
    bool isSaveDataOfNoClearConnect();

    // ---- deleting -------------------------------------------------------------------------------
    // Deletes the document, the full and quick files, the formation and clear-time files and the
    // prepared random list; true only when every deletion succeeded. Deck files stay.
    bool deleteAll();
    // Deletes the quick files; true when all of them are gone.
    bool deleteAllFast();
    // Deletes the quick file of id 6, 7 or 8, or the command file for id 9; other ids do nothing.
    bool deleteWithDataID(int id);
    bool deleteFromDataIDs(const std::vector<int>& ids);

    // The running wave; none while no battle data is set up (the waves come with the set-up).
    virtual BattleData* getRunningBattleData() { return nullptr; }
    // The special boss of wave `index`; none while no battle data is set up.
    virtual BattleEnemy* getSpecialBossByStageIndex(int /*index*/) { return nullptr; }
    // Copies the character's skeletal-motion files into the battle's temporary motion folder under
    // its character number, overwriting what is there when `overwrite` is true; nothing for null.
    void copyCharacterMotionFiles(BattleCharacter* character, bool overwrite);
    void copyCharacterMotionFiles(BattleCharacter* character) { copyCharacterMotionFiles(character, true); }
    // Copies the character's pictures (the atlas pages its motions name) into the battle's
    // temporary folder under its character number; nothing for null.
    void copyCharacterAtlasFiles(BattleCharacter* character);
    // Makes the given array the units, whatever was set up before: screens that show one unit
    // outside a battle use it. Null leaves an empty array.
    void forceReplaceUnits(engine::Array* units);

private:
    SaveData* saveDataOfID(int id);
    // The saved stage record when it belongs to the kept document, else null.
    BattleStageData* loadSaveDataOfStageOfThisBattle();

    engine::RefPtr<BattleStageData> _stageData;
    engine::RefPtr<engine::Array> _units;
    engine::RefPtr<engine::Array> _battles;
    engine::RefPtr<engine::Array> _commandsMaster;
    std::unique_ptr<Battle::PartyData> _partyData;
    engine::RefPtr<BattleCombo> _comboData;
};
