#pragma once

#include "Core/Scene/KWScene.h"

// The story picker of the debug build (scene 40). Its screens are not built yet: for now it is the bare scene frame.
class DebugSpeakSelectScene : public KWScene {
public:
    ~DebugSpeakSelectScene() override;
};
