#pragma once

#include "Battle/BaseLayer/BattleScene.h"

// The test battle (scene 26): a real battle from the test save files with the debug battle data
// in the command test, so that every command of the command master can be tried on the test
// characters. It first checks that the command master was imported (1, then 2 with the alert
// when it was not), then builds the test battle layer (3) and lets it run (4).
class TestBattleScene : public BattleScene {
public:
    // Destroys the battle system before the scene goes.
    ~TestBattleScene() override;

    // The battle scene's init, then the debug data manager in the command test and the request
    // of the master-data check. False only when the base fails.
    bool init() override;
    // 1: the data-setting layer pushed, 2 requested, the check run at once; 2, 3 and 4 as the
    // battle scene, 3 building the test battle layer in the data-setting layer's place.
    KWLayer* changeToContentsLayer() override;

    std::string getDumpClassName() const override { return "TestBattleScene"; }

protected:
    BattleLayer* createBattleLayer() override;
};
