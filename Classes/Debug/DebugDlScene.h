#pragma once

#include "Core/Scene/KWScene.h"

// The download tool of the debug build (scene 46). Its screens are not built yet: for now it is the bare scene frame.
class DebugDlScene : public KWScene {
public:
    ~DebugDlScene() override;
};
