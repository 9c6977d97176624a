#pragma once

#include "Battle/BaseLayer/BattleScene.h"

// The battle background test (scene 31): the battle's background, screen shake and stage effects
// tried without a battle. It keeps the normal battle data manager and never starts the battle
// steps; 3 builds the test layer on the geometry of a battle layer read only as a template, and
// 4 lets it run.
class TestBattleBGScene : public BattleScene {
public:
    ~TestBattleBGScene() override;

    // No battle data is prepared.
    void initBattleData() override {}
    // 3: the background test layer in the contents layer's place, 4 requested; 2 and 4 as the
    // battle scene.
    KWLayer* changeToContentsLayer() override;

    std::string getDumpClassName() const override { return "TestBattleBGScene"; }
};
