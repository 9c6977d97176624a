#pragma once

#include "Battle/BaseLayer/BattleScene.h"

// The AT gauge test (scene 30): a test battle from the test save files in the AT test, where only
// the test unit and the test enemy live and the test battle layer puts the AT controls over the
// party panel at the battle start. 1 goes straight on to building the test battle layer (3), which
// then runs (4).
class TestBattleATScene : public BattleScene {
public:
    // Destroys the battle system before the scene goes.
    ~TestBattleATScene() override;

    // The battle scene's init, then the debug data manager in the AT test and the request of 1.
    // False only when the base fails.
    bool init() override;
    // 1 requests 3 without the master-data check; the others as the battle scene.
    KWLayer* changeToContentsLayer() override;

    std::string getDumpClassName() const override { return "TestBattleATScene"; }

protected:
    BattleLayer* createBattleLayer() override;
};
