#pragma once

#include "Core/Scene/KWScene.h"

// The letter label test (scene 35). Its screens are not built yet: for now it is the bare scene frame.
class TestLabelScene : public KWScene {
public:
    ~TestLabelScene() override;
};
