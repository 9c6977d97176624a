#pragma once

class ATManager;
class BattleActionDirector;
class BattleATLayer;
class BattleDataManager;
class BattleEndMonitor;
class BattleLayer;
class BattleLayerManager;
class BattleLogics;
class BattlePartyStatusLayer;
class BattleStageData;
class BattleStageLayer;

namespace Battle {
class StageInfoLayer;
class System;
} // namespace Battle

// What a battle step reaches of the running battle: the battle system's managers and the battle
// screen's layers, each none when it is missing (no battle screen yet, or a battle run without
// one). A presentation that is missing counts as finished, as a screen that shows nothing would:
// a step never waits for a layer that is not there.
class BattleStepContext {
public:
    static Battle::System* system();
    static BattleDataManager* dataManager();
    static BattleStageData* stageData();
    static ATManager* atManager();
    static BattleEndMonitor* endMonitor();
    static BattleLogics* logics();
    static BattleActionDirector* actionDirector();
    static BattleLayerManager* layerManager();
    static BattleLayer* battleLayer();
    static BattleStageLayer* stageLayer();
    static BattleATLayer* atLayer();
    static BattlePartyStatusLayer* partyStatusLayer();
    static Battle::StageInfoLayer* stageInfoLayer();

    // The running wave's index; 0 without a data manager.
    static int runningWaveIndex();
    // The battle runs the tutorial.
    static bool isTutorial();

    // The stage layer's per-frame update.
    static void updateStage(float dt);
    // The stage layer's, then the party status layer's per-frame update.
    static void updateStageAndParty(float dt);
    // The battle layer drops every action item.
    static void resetActions();
    // Every action item of the battle layer has finished.
    static bool actionsFinished();
    // The party status panels have finished entering.
    static bool panelsEntered();
    // The stage and the AT gauge swap the unit views as the formation places the units; the
    // party status panels are laid out again and enter.
    static void swapUnitViews();
    // The unit change has been shown: every action item has finished and the panels have entered.
    static bool unitChangeShown();
    // The stage information layer still plays its animation.
    static bool stageInfoPlaying();
};
