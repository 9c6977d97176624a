#pragma once

#include "Core/Scene/KWScene.h"

// The sound stress test (scene 34). Its screens are not built yet: for now it is the bare scene frame.
class TestSoundStressScene : public KWScene {
public:
    ~TestSoundStressScene() override;
};
