#pragma once

#include "Battle/BattleDataManager.h"

#include <string>
#include <vector>

// The battle data of the test battles: the battle is set up from the test save files and the debug
// command master instead of the server's battle-start reply, with test characters (except in the
// boss battle test), and each test finishes the set-up its own way. The battle system holds it
// from changeManagerToDebug until it is destroyed.
class BattleDebugDataManager : public BattleDataManager {
public:
    enum DebugType : int {
        DEBUG_TYPE_NONE = 0,
        DEBUG_TYPE_COMMAND = 1,
        DEBUG_TYPE_CHARACTER = 2,
        DEBUG_TYPE_BATTLE = 3,
        DEBUG_TYPE_AT = 4,
    };

    // The characters the AT gauge test keeps alive: its unit, and the first enemy of the first wave.
    static constexpr unsigned int kATTestUnitNumber = 3;
    static constexpr unsigned int kATTestEnemyNumber = kFirstEnemyNumber;

    ENGINE_CREATE_FUNC(BattleDebugDataManager)

    // The debug type of the data manager that holds the battle; none when it is not a debug one.
    static DebugType runningDebugType();
    // The battle system's data manager becomes a debug one of the type (the test scenes' start);
    // nothing without a battle system.
    static void installOnBattleSystem(DebugType type);

    // Always the test save files: a test initializer on the stage, commands, units, waves and the
    // prepared random list; in the boss battle test it reads the paths given here.
    void settingBattleDataObjectsFromLoadData() override;
    // One step of the set-up processor; once it completes, the debug type's finishing step.
    void makingBattleDataObjectsFromLoadData() override;
    // No saved clear data is read; the set-up goes straight on to choosing the loader.
    void initWithClearData() override;
    // A test battle needs no battle-start document.
    bool isSaveJsonData() override;
    // The character test only makes the temporary folder; the others as a normal battle.
    void setupTempData() override;
    // Test units, except in the boss battle test.
    void setupUnitsWithData(engine::Array* array) override;
    // Waves of test enemies, except in the boss battle test.
    void setupBattleAndEnemiesWithData(engine::Array* array) override;
    virtual DebugType getDebugType() const { return _debugType; }
    virtual void setDebugType(DebugType type) { _debugType = type; }

    // The four files of the boss battle test, in the test initializer's order.
    void setLoadPaths(const std::vector<std::string>& paths) { _loadPaths = paths; }
    std::vector<std::string> getLoadPaths() const { return _loadPaths; }

    void settingDebugCommand();
    // The units become one placeholder test unit, number 1.
    void settingDebugCharacter();
    void settingDebugBattle();
    // Every test character takes its first command; all but the AT test's unit and enemy die.
    void settingDebugAT();

private:
    bool usesTestCharacters() const { return _debugType != DEBUG_TYPE_BATTLE; }

    DebugType _debugType = DEBUG_TYPE_NONE;
    std::vector<std::string> _loadPaths;
};
