#pragma once

#include "Core/Scene/KWScene.h"

// The debug settings scene (scene 23). Its screens are not built yet: for now it is the bare scene frame.
class DebugConfigScene : public KWScene {
public:
    ~DebugConfigScene() override;
};
