#pragma once

#include "Core/Scene/KWScene.h"

// The sound test (scene 32). Its screens are not built yet: for now it is the bare scene frame.
class TestSoundScene : public KWScene {
public:
    ~TestSoundScene() override;
};
