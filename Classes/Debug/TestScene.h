#pragma once

#include "Core/Scene/KWScene.h"

// The scene stack test (scene 24). Its screens are not built yet: for now it is the bare scene frame.
class TestScene : public KWScene {
public:
    ~TestScene() override;
};
