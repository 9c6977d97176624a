#pragma once

#include <initializer_list>

class BattleTutoDataManager;
class BattleTutoInfoLayer;
class BattleTutoLayer;
class BattleTutoLayerManager;

// What the tutorial's battle steps reach beyond what every step reaches (BattleStepContext): the
// tutorial layer and its information overlay, the tutorial managers, and the two things the
// script does at its fixed tutorial steps. Each is none, or does nothing, when the battle runs
// without the tutorial's layer or managers.
class BattleTutoStepContext {
public:
    static BattleTutoLayer* tutoLayer();
    static BattleTutoInfoLayer* infoLayer();
    static BattleTutoLayerManager* layerManager();
    static BattleTutoDataManager* dataManager();

    // The tutorial step counter is one of the steps.
    static bool isStep(std::initializer_list<int> steps);
    // The overlay plays the end of the current explanation.
    static void endTutoStep();
    // The battle pauses for the tutorial and the current explanation ends.
    static void pauseAndEndTutoStep();
};
