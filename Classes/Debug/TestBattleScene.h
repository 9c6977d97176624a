#pragma once

#include "Battle/BaseLayer/BattleScene.h"

// The test battle (scene 26). Its screens are not built yet: for now it is the bare scene frame.
class TestBattleScene : public BattleScene {
public:
    ~TestBattleScene() override;
};
