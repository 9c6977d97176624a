#pragma once

#include "Process/OrderProcessor.h"

#include <string>

namespace engine {
class Array;
class Dictionary;
} // namespace engine

class BattleDataManager;

// Reads an interrupted battle back from its resume files, one part per step, into the set-up form
// a new battle is read into, so that both are set up by the same code. The quick-save files, where
// there are any, are laid over the full save. A stage, command, unit or wave file that is missing
// abandons the rest and moves the battle to the failed-load step; a missing party file is no fault.
class SaveDataInitializer : public OrderProcessor {
public:
    ENGINE_CREATE_FUNC(SaveDataInitializer)
    ~SaveDataInitializer() override;

    // Makes the loaded-data dictionary.
    bool init() override;
    // Unknown keys are finished without doing anything.
    void execute() override;
    virtual void loadStage();
    virtual void loadCommands();
    virtual void loadBattles();
    virtual void loadUnits();
    virtual void loadPartyData();
    // The prepared random list, so a resumed battle continues the same random sequence.
    virtual void loadRandomNumbers();
    virtual engine::Dictionary* getLoadedData() { return _loadedData.get(); }

private:
    using Restore = engine::Array* (BattleDataManager::*)(engine::Array*);
    using RestoreFast = engine::Array* (BattleDataManager::*)(engine::Array*, engine::Array*);

    // The array under the key of the resume file of the id, restored by the data manager; with a
    // quick-save file (fastDataId, 0 for none) its array laid over it. Stored under the same key; a
    // file or an array that is missing fails with the message.
    void loadArrayPart(int dataId, int fastDataId, const char* key, const char* message, Restore restore,
                       RestoreFast restoreFast);
    // The dictionary of the resume file of the id, or null when it is missing or does not read.
    static engine::Dictionary* loadFile(int dataId);
    // True for an object; for none the processor fails with the message.
    bool validate(const void* object, const char* message);
    // Abandons every key left and reserves the failed-load step.
    void failed(const char* message);

    engine::RefPtr<engine::Dictionary> _loadedData;
};
