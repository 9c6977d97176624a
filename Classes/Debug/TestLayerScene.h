#pragma once

#include "Core/Scene/KWScene.h"

// The layer stack test (scene 25). Its test layer is not built yet: for now its own init is the
// scene base's and the scene is the bare frame.
class TestLayerScene : public KWScene {
public:
    ~TestLayerScene() override;

    bool init() override;
};
