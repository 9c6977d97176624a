#pragma once

#include "Battle/BattleDataManager.h"

// The battle data of the tutorial battle. The tutorial is always played from the data its start
// request brought, never from a resume save or saved clear data; its characters start with the
// tutorial's fixed waits, its boss can rise again, and its last attack is arranged so that unit 1
// acts next with full MP.
class BattleTutoDataManager : public BattleDataManager {
public:
    ENGINE_CREATE_FUNC(BattleTutoDataManager)

    // The JSON initializer on the start request's keys, without the clear-time file.
    void settingBattleDataObjectsFromLoadData() override;
    // Reads no saved clear data; the set-up goes straight on to choosing the loader.
    void initWithClearData() override;
    // The running wave's motion files, the motion resources, the tutorial start of every
    // character of the stage and the stage not yet entered by enemies; the action queue stays.
    void setupStageStart() override;
    // Only the boss (character 11) rises again.
    void resurrection() override;
    // As the normal set-up, each unit then given its tutorial set-up (full MP).
    void setupUnitsWithData(engine::Array* array) override;
    // That character rises again; false (logged) when the battle has no such character.
    virtual bool resurrectionByCharacterNumber(int number);
    // Empties the action queue, gives every living unit and every enemy of the running wave a wait
    // of 200 and unit 1 full MP and a wait of 0, so that unit 1 acts next.
    void setTutoLastAttack();
};
