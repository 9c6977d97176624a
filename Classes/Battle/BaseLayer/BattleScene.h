#pragma once

#include "Core/Scene/KWScene.h"
#include "Core/Scene/KWSceneChangeLayerInterface.h"

// The battle scene (scene 8). Its screens are not built yet: for now it is the bare scene frame.
class BattleScene : public KWScene, public KWSceneChangeLayerInterface {
public:
    ~BattleScene() override;

    // No contents states yet: the running layer stays as it is.
    KWLayer* changeToContentsLayer() override;
};
