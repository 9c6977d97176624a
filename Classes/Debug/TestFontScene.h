#pragma once

#include "Core/Scene/KWScene.h"

// The font test (scene 36). Its screens are not built yet: for now it is the bare scene frame.
class TestFontScene : public KWScene {
public:
    ~TestFontScene() override;
};
