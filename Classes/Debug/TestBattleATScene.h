#pragma once

#include "Battle/BaseLayer/BattleScene.h"

// The AT gauge battle test (scene 30). Its screens are not built yet: for now it is the bare scene frame.
class TestBattleATScene : public BattleScene {
public:
    ~TestBattleATScene() override;
};
