#pragma once

#include "Debug/OneLayerTestScene.h"
#include "Debug/TestBattleDataLayer.h"

// The battle error replay (scene 33): the battles the game server recorded as failed, looked up
// by record id and replayed as normal battles.
class TestBattleDataScene : public OneLayerTestScene<TestBattleDataLayer> {
public:
    ~TestBattleDataScene() override;

    std::string getDumpClassName() const override { return "TestBattleDataScene"; }
};
