#pragma once

#include "Core/Scene/KWScene.h"

// The battle character viewer (scene 27). Its screens are not built yet: for now it is the bare scene frame.
class TestBattleCharacterScene : public KWScene {
public:
    ~TestBattleCharacterScene() override;
};
