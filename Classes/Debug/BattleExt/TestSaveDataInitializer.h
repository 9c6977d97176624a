#pragma once

#include "Battle/SaveDataInitializer.h"

#include <string>
#include <vector>

namespace engine {
class Dictionary;
}

// Reads a test battle from the test save files, one part per step, into the same loaded-data form
// a resumed battle is read into. A file that is missing or does not read leaves its part out; no
// step moves the battle to the failed-load step.
class TestSaveDataInitializer : public SaveDataInitializer {
public:
    // The paths by position.
    enum PathIndex : std::size_t {
        PATH_STAGE = 0,
        PATH_COMMANDS = 1,
        PATH_UNITS = 2,
        PATH_BATTLES = 3,
    };
    static constexpr const char* kDefaultStagePath = "save/sv_battle_stage_test.plist";
    static constexpr const char* kDefaultCommandsPath = "command_master.plist";
    static constexpr const char* kDefaultUnitsPath = "save/sv_battle_units_test.plist";
    static constexpr const char* kDefaultBattlesPath = "save/sv_battle_battles_test.plist";

    ENGINE_CREATE_FUNC(TestSaveDataInitializer)

    // The loaded-data dictionary and the default paths.
    bool init() override;
    // The stage file, found through the search paths.
    void loadStage() override;
    // The command file from the save folder, else through the search paths: every value of a
    // command master ("command_master.plist", keyed by id), else the array under "commands".
    void loadCommands() override;
    // The array under "battles" of the waves file.
    void loadBattles() override;
    // The array under "mys" of the units file.
    void loadUnits() override;
    virtual std::vector<std::string> getLoadPaths() const { return _loadPaths; }
    void setLoadPaths(const std::vector<std::string>& paths) { _loadPaths = paths; }

private:
    // The path at the position; empty when the list is shorter.
    std::string pathAt(PathIndex index) const;
    // The array under the key of the file at the position, restored by the data manager and
    // stored under the same key.
    void loadArrayPart(PathIndex index, const char* key, engine::Array* (BattleDataManager::*restore)(engine::Array*));

    std::vector<std::string> _loadPaths;
};
