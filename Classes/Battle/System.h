#pragma once

#include "engine/base/Ref.h"

class ATManager;
class BattleActionDirector;
class BattleDataManager;
class BattleEndMonitor;
class BattleLayerManager;

namespace Battle {

// The battle singleton through which every part of a battle reaches the others. For now it holds
// the battle-wide debug flag that the resource loaders consult, the data manager, whose resume
// checks and file deletion the start-up screens use, the AT manager, the layer manager, the action
// director, the end monitor (whose totals the stage record saves), the reserved step change and the
// auto-battle mode; the logics, the step progressors and the play modes join it with the battle itself.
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

    // Creates the data manager, the AT manager, the layer manager, the action director and the end
    // monitor (each left null when it cannot be made); always succeeds.
    virtual bool init();
    virtual BattleDataManager* getDataManager() { return _dataManager; }
    virtual BattleLayerManager* getLayerManager() { return _layerManager; }
    virtual ATManager* getATManager() { return _atManager; }
    virtual BattleActionDirector* getActionDirector() { return _actionDirector; }
    virtual BattleEndMonitor* getEndMonitor() { return _endMonitor; }
    // True while a debug battle runs: edited resource files are then read again on every use.
    virtual bool getDebugMode() const { return _debugMode; }
    virtual void setDebugMode(bool debugMode) { _debugMode = debugMode; }

    // Mode off, stored under "autoBattleMode" so that the next battle starts without it.
    void disableAutoBattle();
    AutoBattleMode getAutoBattleMode() const { return _autoBattleMode; }
    // Reserves a change to that step, applied at the start of the next frame; a later call in the
    // same frame replaces it. 0 is no reservation.
    void changeStep(int stepId) { _reservedStep = stepId; }
    int getReservedStep() const { return _reservedStep; }
    // True in a PvP battle. No stage is read yet, so never.
    bool isPVP() const { return false; }

private:
    BattleDataManager* _dataManager = nullptr;
    ATManager* _atManager = nullptr;
    BattleLayerManager* _layerManager = nullptr;
    BattleActionDirector* _actionDirector = nullptr;
    BattleEndMonitor* _endMonitor = nullptr;
    AutoBattleMode _autoBattleMode = AUTO_BATTLE_MODE_OFF;
    int _reservedStep = 0;
    bool _debugMode = false;
};

} // namespace Battle
