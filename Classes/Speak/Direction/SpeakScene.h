#pragma once

#include "Core/Scene/KWScene.h"
#include "Core/Scene/KWSceneChangeLayerInterface.h"

#include <string>

// The story scene (scene 13). Its screens are not built yet: for now it is the bare scene frame.
class SpeakScene : public KWScene, public KWSceneChangeLayerInterface {
public:
    // The server path from which the scene loads its story document; written by the "story" link.
    static std::string _accessUrl;

    ~SpeakScene() override;

    // No contents states yet: the running layer stays as it is.
    KWLayer* changeToContentsLayer() override;
};
