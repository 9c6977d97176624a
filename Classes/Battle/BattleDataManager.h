#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Dictionary;
}

class BattleCharacter;
class BattleData;
class BattleEnemy;

// The battle's data, its set-up and its save and resume files. For now it holds only what the
// start-up and the maintenance screen need: the resume checks of the saved battle and the deletion
// of the battle files.
// The battle itself comes later.
class BattleDataManager : public engine::Ref {
public:
    // The files of the resume set: 1 to 5 the full save, 6 to 8 the quick save.
    enum SaveDataID : int {
        SAVE_DATA_STAGE = 1,
        SAVE_DATA_UNITS = 2,
        SAVE_DATA_BATTLES = 3,
        SAVE_DATA_COMMANDS = 4,
        SAVE_DATA_PARTY = 5,
        SAVE_DATA_STAGE_FAST = 6,
        SAVE_DATA_UNITS_FAST = 7,
        SAVE_DATA_BATTLES_FAST = 8,
    };

    static constexpr const char* kBattleJsonFileName = "battle_data_json.plist";
    static constexpr const char* kFormationFileName = "sv_formation.plist";
    static constexpr const char* kClearTimeFileName = "sv_cleartime.plist";

    ENGINE_CREATE_FUNC(BattleDataManager)

    ~BattleDataManager() override = default;

    virtual bool init();

    // The file name of a resume-set id; empty for any other id.
    static std::string fileNameOfDataID(int id);

    // Keeps the battle-start reply as the battle-start document: {"stage_data_dic": text},
    // scrambled, written now. Only a reply that parses and whose "error_cd" is 0 is kept; false
    // for any other text, and when the file could not be written (the old one then stays).
    bool saveBattleDataWithString(const std::string& text);

    // The battle-start document is kept.
    virtual bool isSaveJsonData();
    // The document and the full files 1 to 4 are kept.
    bool isSaveDataOfMake();
    // A kept battle has ended but its end has not reached the server yet: deleting its files
    // would lose the result.
    bool isSaveDataOfNoClearConnect();
    // A battle that can be resumed: the document is kept and the saved stage has not ended.
    bool isSaveData();
    // The document is kept and the saved stage is the tutorial's.
    bool isTutorialOfSaveData();
    // The saved stage dictionary (autoreleased), or null when there is none or it is empty.
    engine::Dictionary* loadSaveDataOfStage();

    // Deletes the document, the full and quick files, the formation and clear-time files and the
    // prepared random list; true only when every deletion succeeded.
    bool deleteAll();
    // Deletes the quick files; true when all of them are gone.
    bool deleteAllFast();

    // The running wave; none while no battle data is set up (the waves come with the set-up).
    virtual BattleData* getRunningBattleData() { return nullptr; }
    // The special boss of wave `index`; none while no battle data is set up.
    virtual BattleEnemy* getSpecialBossByStageIndex(int /*index*/) { return nullptr; }
    // Copies the character's skeletal-motion files into the battle's temporary motion folder under
    // its character number, overwriting what is there when `overwrite` is true; nothing for null.
    void copyCharacterMotionFiles(BattleCharacter* character, bool overwrite);
    void copyCharacterMotionFiles(BattleCharacter* character) { copyCharacterMotionFiles(character, true); }
};
