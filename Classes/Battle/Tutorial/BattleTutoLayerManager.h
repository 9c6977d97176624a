#pragma once

#include "Battle/BaseLayer/BattleLayerManager.h"

// The layer manager of the tutorial battle: the normal one, with the command choices the script
// makes for the player and the checks of the choices it asks the player to make. The boss's
// revival leaves the party status panels as they are.
class BattleTutoLayerManager : public BattleLayerManager {
public:
    ENGINE_CREATE_FUNC(BattleTutoLayerManager)

    // The stage's enemy revival set-up and the AT gauge's; the party panels are not touched.
    void setupForBeforeResurrection() override;
    // The command the script chooses at that tutorial step, selected on its unit panel; other
    // steps change nothing.
    virtual void setExecutionCommand(int step);
    // The last attack's command choice: setExecutionCommand(step).
    virtual void setTutoLastAttack(int step);
    // The player has chosen what the script asks at that tutorial step: every enabled panel with an
    // expected command shows that command selected. True for steps that expect nothing.
    virtual bool isTutoSelectCommand(int step);
};
