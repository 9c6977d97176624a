#pragma once

#include "Battle/BaseLayer/BattleScene.h"

// The boss battle test (scene 28): a list of prepared battle situations, each a set of battle save
// files; choosing one plays it as a normal battle, with normal units and enemies. The list shows
// first (1, then 2); the chosen case's battle layer is built (3) and runs (4) as the battle
// scene's.
class TestBattleBossScene : public BattleScene {
public:
    // Destroys the battle system before the scene goes.
    ~TestBattleBossScene() override;

    // The battle scene's init, then the debug data manager in the boss battle test and the request
    // of the case list. False only when the base fails.
    bool init() override;
    // The scene node's entry only: the busy indicator of the battle scene belongs to the moment a
    // case is chosen, not to the list.
    void onEnter() override;
    // 1: the case list pushed and 2 requested; 2, 3 and 4 as the battle scene.
    KWLayer* changeToContentsLayer() override;

    std::string getDumpClassName() const override { return "TestBattleBossScene"; }
};
