#pragma once

#include "Core/Scene/KWScene.h"

// The crash report test (scene 42). Its screens are not built yet: for now it is the bare scene frame.
class TestCrashScene : public KWScene {
public:
    ~TestCrashScene() override;
};
