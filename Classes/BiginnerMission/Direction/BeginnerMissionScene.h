#pragma once

#include "Core/Scene/KWScene.h"
#include "Core/Scene/KWSceneChangeLayerInterface.h"

#include <string>

// The beginner-mission scene (scene 19). Its screens are not built yet: for now it is the bare scene frame.
class BeginnerMissionScene : public KWScene, public KWSceneChangeLayerInterface {
public:
    // The server path of the mission sheet; written by the "bm" link.
    static std::string _accessUrl;

    ~BeginnerMissionScene() override;

    // No contents states yet: the running layer stays as it is.
    KWLayer* changeToContentsLayer() override;
};
