#pragma once

#include "Core/Scene/KWScene.h"

// The impersonation tool (scene 45). Its screens are not built yet: for now it is the bare scene frame.
class ImpersonateScene : public KWScene {
public:
    ~ImpersonateScene() override;
};
