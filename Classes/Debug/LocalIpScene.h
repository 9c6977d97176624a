#pragma once

#include "Core/Scene/KWScene.h"

// The development server address tool (scene 44). Its screens are not built yet: for now it is the bare scene frame.
class LocalIpScene : public KWScene {
public:
    ~LocalIpScene() override;
};
