#pragma once

#include "Battle/BattleCharacterOwner.h"
#include "Battle/Stage/BattleCombo.h"
#include "engine/base/Ref.h"

#include <map>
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

class BattleActionData;
class SaveValueSink;
class BattleActionQueue;
class BattleCharacter;
class BattleData;
class BattleDropItem;
class BattleEnemy;
class BattleLogics;
class BattleResultDropItemData;
class BattleStageData;
class BattleUnit;
class CharacterCommand;
class KWJSON;
class OrderProcessor;
class PreparedRandomAccessor;
class SaveData;

// The data of one battle: the stage record, the units (numbered 1 to 10 in the set-up order), the
// waves with their enemies (numbered 11 to 22 in each wave's order), the command master list, the
// action queue, the party data, the drops and the forced actions. It sets the battle up in phases,
// one per frame of the INIT step, answers the questions the steps, rules and screens ask about the
// characters, runs the AT progress and the queue of the turn loop, and keeps the battle-start
// document and the resume files. While it holds a battle it is the characters' owner.
class BattleDataManager : public engine::Ref, public BattleCharacterOwner {
public:
    // The most characters a side can be numbered with: units 1 to 10, enemies 11 to 22 a wave.
    static constexpr int kMaxUnits = 10;
    static constexpr int kMaxEnemiesOfWave = 12;
    static constexpr int kFirstEnemyNumber = 11;
    // The most units that stand in the battle at once; the others wait on the bench.
    static constexpr int kUnitsInBattle = 5;

    // A forced action waiting to be queued: the character and the commands it must use.
    struct ForceActionConfig {
        int characterNumber = -1;
        std::vector<int> commandIds;
        bool enabled = false;
    };
    // Which side may drop an item type.
    struct DropItemConfig {
        int itemType = 0;
        bool fromUnits = false;
        bool fromEnemies = false;
    };

    // The set-up phases; each call of settingBattleData() performs the step of one. The base
    // set-up runs 0-1-2-3-4-5-7-8-9-10-11-12-13-19-20-24-(25)-26-27-28.
    enum DataSettingPhase : int {
        PHASE_INIT_WITH_CLEAR_DATA = 0,
        PHASE_CHOOSE_LOADER = 1,
        PHASE_LOADING = 2,
        PHASE_MAKING_OBJECTS = 3,
        PHASE_SAVE_ALL = 4,
        PHASE_AFTER_SAVE = 5,
        PHASE_DOWNLOADING_RESOURCE = 6,
        PHASE_AFTER_DOWNLOAD = 7,
        PHASE_START_CACHE = 8,
        PHASE_CREATING_CACHE = 9,
        PHASE_AFTER_CACHE = 10,
        PHASE_TEMP_DIRECTORY = 11,
        PHASE_SETUP_MOTION_RESOURCES = 12,
        PHASE_MAKING_MOTION_RESOURCES = 13,
        PHASE_SETUP_TEMP_ATLAS = 14,
        PHASE_MAKING_TEMP_ATLAS = 15,
        PHASE_SETUP_TEMP_MOTION = 16,
        PHASE_MAKING_TEMP_MOTION = 17,
        PHASE_AFTER_TEMP_FILES = 18,
        PHASE_END_MONITOR_RESOURCES = 19,
        PHASE_INITIALIZE_SOUND = 20,
        PHASE_SETUP_UNIT_ICONS = 21,
        PHASE_MAKING_UNIT_ICONS = 22,
        PHASE_AFTER_UNIT_ICONS = 23,
        PHASE_USE_STAMINA = 24,
        PHASE_CONNECTING_STAMINA = 25,
        PHASE_AFTER_STAMINA = 26,
        PHASE_RELEASE = 27,
        PHASE_FINISHED = 28,
    };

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
    // The record through which a quick save (ids 6, 7, 8 and 5) is written as one save point; it is
    // on disk only while a quick save is being put in place, or after a process was killed then.
    static constexpr const char* kSavePointRecordFileName = "sv_battle_save_point.dat";

    ENGINE_CREATE_FUNC(BattleDataManager)

    BattleDataManager();
    ~BattleDataManager() override;

    // Creates the stage record, the three record arrays, the action queue, the dummy character
    // data and cache, the drop table, the party data and the combo data; empties the forced
    // actions.
    virtual bool init();
    // The battle's combo gauge, saved inside the stage record.
    virtual BattleCombo* getComboData() { return _comboData.get(); }

    BattleStageData* getStageData() const { return _stageData.get(); }
    engine::Array* getUnits() override { return _units.get(); }
    engine::Array* getBattles() const { return _battles.get(); }
    engine::Array* getCommandsMaster() const { return _commandsMaster.get(); }
    BattleActionQueue* getActionQueue() const { return _actionQueue.get(); }
    BattleDropItem* getDropItem() const { return _dropItem.get(); }
    // The placeholder character dictionary the dummy units and enemies are set up with.
    engine::Dictionary* getDummyCharacterData() const { return _dummyCharacterData.get(); }
    Battle::PartyData* getPartyData() const { return _partyData.get(); }

    // ---- flags ----------------------------------------------------------------------------------
    virtual bool getNeedChangeUnitPhase() { return _needChangeUnitPhase; }
    void setNeedChangeUnitPhase(bool need) override { _needChangeUnitPhase = need; }
    virtual std::vector<ForceActionConfig> getForceActionConfigs() { return _forceActionConfigs; }
    virtual std::vector<DropItemConfig> getDropItemConfigs() { return _dropItemConfigs; }
    virtual bool getGiveUpFlag() { return _giveUp; }
    virtual void setGiveUpFlag(bool giveUp) { _giveUp = giveUp; }
    virtual int getDataSettingPhase() { return _dataSettingPhase; }
    virtual OrderProcessor* getDataInitializer() { return _dataInitializer.get(); }
    virtual bool getDeadSomeoneInAction() { return _deadSomeoneInAction; }
    void setDeadSomeoneInAction(bool dead) override { _deadSomeoneInAction = dead; }
    virtual bool getStaminaConnectionFlag() { return _staminaConnection; }
    // False skips the stamina request of the set-up.
    virtual void setStaminaConnectionFlag(bool connect) { _staminaConnection = connect; }

    // ---- set-up from data -----------------------------------------------------------------------
    // Each also makes this manager the characters' owner, which they ask for their commands.
    virtual void setupStageWithData(engine::Dictionary* data);
    // One command per dictionary, in order; other entries are skipped.
    virtual void setupCommandsMasterWithData(engine::Array* array);
    // The i-th dictionary (from 0) becomes unit i + 1. Past ten units the rest are left out with a
    // log line: unit numbers above 10 would be read as enemies.
    virtual void setupUnitsWithData(engine::Array* array);
    // One wave per dictionary, its enemies numbered from 11. Past twelve enemies a wave the rest
    // are left out with a log line, for the same reason.
    virtual void setupBattleAndEnemiesWithData(engine::Array* array);
    void setupComboData(engine::Dictionary* data);
    // Item types 1 to 5, dropped by enemies; type 1 also by units in a PvP battle.
    void setupDropItemConfigs();
    // The stage from the saved "stage_data_dic" of the dictionary.
    void setupClearData(engine::Dictionary* data);

    // ---- set-up phases --------------------------------------------------------------------------
    void initBattleData();
    // Performs the step of the current phase; nothing once the phase is 28.
    virtual void settingBattleData();
    void changeDataSettingPhase(int phase) { _dataSettingPhase = phase; }
    // Keeps the process as the one the phases step, releasing the one kept before.
    void initDataInitializer(OrderProcessor* process);
    void releaseDataInitializer();
    // The steps of the phases, by phase number.
    virtual void initWithClearData();
    virtual void settingBattleDataObjectsFromLoadData();
    virtual void loadingBattleDataObjectsFromLoadData();
    virtual void makingBattleDataObjectsFromLoadData();
    void downloadingResource();
    // A set-up that routes through the download enters phase 6 by this; the base never does.
    void startResourceDownload();
    void startCacheCreate();
    void creatingCache();
    virtual void setupMotionResources();
    virtual void makingMotionResurces();
    virtual void setupTempAtlasFiles();
    virtual void makingTempAtlasFiles();
    virtual void setupTempMotionFiles();
    virtual void makingTempMotionFiles();
    virtual void initializeSound();
    virtual void setupUnitIconResources();
    virtual void makingUnitIconResources();
    // True when it made a request; false when the stamina counted as spent without one.
    bool startUseStaminaConnection();
    void connectingUseStaminaConnection();
    // The stamina request is made outside the tutorial and debug mode while the stamina
    // connection flag is set.
    bool shouldConnectForUseStamina();

    // ---- lists and look-ups ---------------------------------------------------------------------
    // New arrays on every call.
    engine::Array* getUnitsByAlive();
    engine::Array* getUnitsInBattle();
    // None with five units or fewer; else the units on the bench.
    engine::Array* getBenchWarmers();
    int getRunningBattleDataIndex() override;
    BattleData* getBattleDataByIndex(int index);
    virtual BattleData* getRunningBattleData();
    engine::Array* getEnemiesOfStage();
    engine::Array* getEnemiesByAliveOfStage();
    engine::Array* getEnemiesOfBattle(int index) override;
    // Units, then the running wave's enemies.
    engine::Array* getAllCharactersOfStage();
    // Units in battle, then the running wave's enemies.
    engine::Array* getCharactersInBattle();
    // Units, the enemies of every wave, then one stand-in per further form of each character's
    // transformation chain, so that every form's motions are prepared; none without units or waves.
    engine::Array* getAllCharactersInBattle() override;
    std::map<int, std::vector<float>> getConvertedStartWaitsOfRunningBattle() override;
    // The units array takes the contents of the array when it holds any.
    void forceReplaceUnits(engine::Array* array);
    BattleUnit* getUnitByNumber(int number);
    BattleEnemy* getEnemyByNumber(int number);
    BattleCharacter* getCharacterByNumber(int number);
    BattleCharacter* getCharacterByMasterID(int masterId);
    CharacterCommand* getCommandMasterDataByID(int id) override;
    engine::Array* getCommandsMasterDataByCharacter(BattleCharacter* character) override;
    BattleUnit* getDummyBattleUnit(int number);
    BattleEnemy* getDummyBattleEnemy(int number);
    engine::Array* getTalkListWithStageIndex(int index);
    engine::Array* getEndTalkListWithStageIndex(int index);
    virtual BattleEnemy* getSpecialBossByStageIndex(int index);
    int getTotalDamageOfStageAtCharacter(int number);
    int getTotalDamageOfStageAtSpecialBoss();
    int getRemainingHPOfSpecialBoss();
    bool isLastStage();
    bool isGameOver();
    bool isEnemyAllKillOfStage();
    bool isAutoBattle();
    bool canContinue();
    PreparedRandomAccessor* getSystemRandomAccessor();
    int getCountMaxOfForcingCommand(Character* character) override;
    // Enemy type: 11 to 22; any other type: 1 to 10.
    static std::vector<int> getCharacterNumbersForType(int type);
    // Of the living units whose AT runs or is ready, the one with the smallest wait; none.
    BattleCharacter* getCharacterByNextAttacker();
    // The first six numbers of the side mapped to 25, 25, 25, 9, 8 and 8.
    static std::map<int, int> getRatesForCharacterNum(int type);
    // Names of the command enumerations for logs; "unknown" for other values.
    static std::string getCommandTypeString(int type);
    static std::string getCommandTargetTypeString(int type);
    static std::string getCommandKindString(int kind);

    // ---- run-time operations --------------------------------------------------------------------
    // One frame of the AT step: every character's AT, the party data, the combo, the AT order, and
    // the first character whose turn came queued, the battle then changing to the action step.
    void updateAT(float dt);
    // Targetable units numbered 1.. by ascending wait (equal waits by number); others -1.
    void assignATOrder();
    bool registerCharacterToActionQueue(BattleCharacter* character);
    bool registerCharacterToActionQueue(engine::Array* characters, int count);
    void resetActionQueue();
    void resultingInAction(BattleActionData* action);
    void resultingInCurrentAction();
    void updateCharacterDataForFinishAction(BattleActionData* action, int actionId);
    void setTargetingUnit(int number);
    void setTargetingEnemy(int number);
    void setTargetingCharacter(int number);
    // Type 1 the units, any other the running wave's enemies.
    BattleCharacter* searchTargetingCharacter(int type);
    void clearTargetingCharacter(int type);
    virtual void setupStageStart();
    virtual void setupNextBattle();
    void changeBattleUnit();
    virtual void resurrection();
    void killEnemyOfAll();
    // The continue's cost and count, the resurrection, and the full set saved with the quick files
    // removed as one save point.
    void updateContinueSuccess();
    void setupBattleEnd();
    void transformCharacter(engine::Dictionary* data);
    engine::Array* getCharactersOfTransformationStandBy();
    bool existTransformationStandByCharacters();
    void updateCharactersTransformationStatus();
    void addForceActionConfig(const ForceActionConfig& config) { _forceActionConfigs.push_back(config); }
    void resetForceActionConfigs() { _forceActionConfigs.clear(); }
    int getEnabledIndexOfForceActionConfig();
    virtual bool setupForceActionInit();
    void setupForceBossActionOfBattleEnd();
    void setupForcingCommandOfTransformation();
    bool resetActionQueueByCharacterAndCommandOfForce(BattleCharacter* character, const std::vector<int>& ids);
    void addDropItem(int type, int count, int dropper, int collector);
    void addDropItem(BattleResultDropItemData* resultDropData);
    void healDropItems();
    void clearDropItem();
    void resetDropItemConfigs() { _dropItemConfigs.clear(); }
    // The config of the type, or one of type 0 that lets nobody drop.
    DropItemConfig getDropItemConfigByType(int type);
    bool isDropItemFromCharacter(BattleCharacter* character, int type);

    // ---- temporary resources --------------------------------------------------------------------
    void copyCharacterAtlasFiles(BattleCharacter* character);
    // Every character of the stage.
    void copyCharacterAtlasFiles();
    void copyCharacterMotionFiles();
    // The battle temporary folder and the motion resources of every character in battle.
    virtual void setupTempData();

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
    // The kept document parsed (autoreleased) whatever its "error_cd"; null when the file, its
    // "stage_data_dic" text or the text's JSON is missing. `fileRead` tells whether the file was
    // there to read, for callers that treat a missing file apart from an unreadable one.
    static KWJSON* readBattleJson(bool& fileRead);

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
    // The ids in the given order, as one save point (see kSavePointRecordFileName): a kill amid
    // the files leaves all of them from this save or all of them from the previous one.
    bool saveFromDataIDs(const std::vector<int>& ids, bool threaded);
    bool saveFromDataIDs(const std::vector<int>& ids) { return saveFromDataIDs(ids, true); }
    // Ids 1 to 5.
    bool saveAll(bool threaded);
    bool saveAll() { return saveAll(true); }
    // Ids 6, 7, 8 and 5 as one save point (see kSavePointRecordFileName): a resume finds all of
    // them from this save or all of them from the previous one. The records hand over their values
    // now as plain data (no engine object); threaded, the files' texts are made and written on the
    // save layer's writer thread in the order of saves, byte for byte the property lists of the
    // dictionaries saveDataOfID gives. True when every record could be written (unthreaded: was
    // written).
    bool saveAllFast(bool threaded);
    bool saveAllFast() { return saveAllFast(true); }
    // Id 1, threaded.
    bool saveStageData();
    // Puts in place the rest of a quick save that a killed process left half written. Every read
    // and single-file write of the resume set calls it first; true when nothing was left over or
    // it is now in place.
    static bool completeSavePoint();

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

    // Copies the character's skeletal-motion files into the battle's temporary motion folder under
    // its character number, overwriting what is there when `overwrite` is true; nothing for null.
    void copyCharacterMotionFiles(BattleCharacter* character, bool overwrite);
    void copyCharacterMotionFiles(BattleCharacter* character) { copyCharacterMotionFiles(character, true); }

protected:
    // The kept process made anew: created, given the keys and kept.
    void keepProcess(OrderProcessor* process, const std::vector<std::string>& keys);

private:
    // Installs this manager as the characters' owner.
    void holdBattle() { BattleCharacterOwner::setCurrent(this); }
    // One step of the kept process; true when it reports completion (or there is none).
    bool stepDataInitializer();
    // One step of the kept process; the phase becomes `next` when it completes.
    void advanceWhenStepped(int next);
    // The decimal texts of the numbers (or master ids) of the characters.
    static std::vector<std::string> numberKeys(engine::Array* characters);
    // The units for a unit number, else the running wave's enemies.
    engine::Array* charactersOfSide(int number);
    // The stage is a PvP battle.
    bool isPvP() const;
    // The battle's rules.
    static BattleLogics* battleLogics();
    SaveData* saveDataOfID(int id);
    // The saved stage record when it belongs to the kept document, else null.
    BattleStageData* loadSaveDataOfStageOfThisBattle();

    // The quick file of the id as plain values, as saveDataOfID's dictionary holds them; false,
    // with nothing written, when its records give nothing (the file is then left as it was).
    bool writeSaveValuesFastOfID(int id, SaveValueSink& out) const;
    // The files of the ids (those that give a dictionary) written and the files of `removedIds`
    // removed, as one save point through the quick save's record (kSavePointRecordFileName).
    bool saveSavePoint(const std::vector<int>& ids, const std::vector<int>& removedIds, bool threaded);

    engine::RefPtr<BattleStageData> _stageData;
    engine::RefPtr<engine::Array> _units;
    engine::RefPtr<engine::Array> _battles;
    engine::RefPtr<engine::Array> _commandsMaster;
    engine::RefPtr<BattleActionQueue> _actionQueue;
    engine::RefPtr<engine::Dictionary> _dummyCharacterData;
    engine::RefPtr<engine::Dictionary> _dummyCharacterCache;
    engine::RefPtr<BattleDropItem> _dropItem;
    std::unique_ptr<Battle::PartyData> _partyData;
    engine::RefPtr<BattleCombo> _comboData;
    bool _needChangeUnitPhase = false;
    std::vector<ForceActionConfig> _forceActionConfigs;
    std::vector<DropItemConfig> _dropItemConfigs;
    bool _giveUp = false;
    int _dataSettingPhase = PHASE_INIT_WITH_CLEAR_DATA;
    engine::RefPtr<OrderProcessor> _dataInitializer;
    bool _deadSomeoneInAction = false;
    bool _staminaConnection = true;
};
