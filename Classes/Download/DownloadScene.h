#pragma once

#include "Core/Scene/KWScene.h"
#include "Core/Scene/KWSceneChangeLayerInterface.h"

// The resource download scene (scene 5). Its screens are not built yet: for now it is the bare scene frame.
class DownloadScene : public KWScene, public KWSceneChangeLayerInterface {
public:
    ~DownloadScene() override;

    // No contents states yet: the running layer stays as it is.
    KWLayer* changeToContentsLayer() override;
};
