#pragma once

#include "Core/Scene/KWScene.h"
#include "Core/Scene/KWSceneChangeLayerInterface.h"

// The title screen (scene 3): registration, version check and the way back into the game. Its screens are not built
// yet: for now it is the bare scene frame.
class TitleScene : public KWScene, public KWSceneChangeLayerInterface {
public:
    ~TitleScene() override;

    // No contents states yet: the running layer stays as it is.
    KWLayer* changeToContentsLayer() override;
};
