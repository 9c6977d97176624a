#pragma once

#include "Battle/BaseLayer/BattleScene.h"

// The boss battle test (scene 28). Its screens are not built yet: for now it is the bare scene frame.
class TestBattleBossScene : public BattleScene {
public:
    ~TestBattleBossScene() override;
};
