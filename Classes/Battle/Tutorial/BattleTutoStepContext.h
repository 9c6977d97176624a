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
    // The steps at which the player picks a command while the explanation loops.
    static constexpr std::initializer_list<int> kCommandSteps = {12, 16, 21, 24, 35};
    // The steps whose explanation ends as the picked commands start acting; the battle resumes at
    // each of them.
    static constexpr std::initializer_list<int> kActionSteps = {9, 13, 17, 22, 26, 36};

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
