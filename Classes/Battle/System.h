#pragma once

#include "engine/base/Ref.h"

class BattleDataManager;

namespace Battle {

// The battle singleton through which every part of a battle reaches the others. For now it holds
// the battle-wide debug flag that the resource loaders consult and the data manager, whose resume
// checks and file deletion the start-up screens use; the other managers, the step progressors and
// the play modes join it with the battle itself.
class System : public engine::Ref {
public:
    enum AutoBattleMode : int {
        AUTO_BATTLE_MODE_OFF = 0,
        AUTO_BATTLE_MODE_ON = 1,
    };

    // Made and initialised on first use; lives until Destroy().
    static System* sharedSystem();
    // Leaves debug mode, destroys the shared prepared random list, releases the data manager,
    // deletes the singleton and forgets it (the next sharedSystem() makes a fresh one).
    static void Destroy();

    ~System() override;

    // Creates the data manager (left null when it cannot be made); always succeeds.
    virtual bool init();
    virtual BattleDataManager* getDataManager() { return _dataManager; }
    // True while a debug battle runs: edited resource files are then read again on every use.
    virtual bool getDebugMode() const { return _debugMode; }
    virtual void setDebugMode(bool debugMode) { _debugMode = debugMode; }

    // Mode off, stored under "autoBattleMode" so that the next battle starts without it.
    void disableAutoBattle();
    AutoBattleMode getAutoBattleMode() const { return _autoBattleMode; }

private:
    BattleDataManager* _dataManager = nullptr;
    AutoBattleMode _autoBattleMode = AUTO_BATTLE_MODE_OFF;
    bool _debugMode = false;
};

} // namespace Battle
