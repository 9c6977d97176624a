#pragma once

#include "Battle/BaseLayer/BattleScene.h"

// The battle background test (scene 31). Its screens are not built yet: for now it is the bare scene frame.
class TestBattleBGScene : public BattleScene {
public:
    ~TestBattleBGScene() override;
};
