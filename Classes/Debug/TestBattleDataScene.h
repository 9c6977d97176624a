#pragma once

#include "Core/Scene/KWScene.h"

// The battle data test (scene 33). Its screens are not built yet: for now it is the bare scene frame.
class TestBattleDataScene : public KWScene {
public:
    ~TestBattleDataScene() override;
};
