#pragma once

#include "Core/Scene/KWScene.h"
#include "Core/Scene/KWSceneChangeLayerInterface.h"

#include <string>

// The battle result scene (scene 11). Its screens are not built yet: for now it is the bare scene frame.
class BattleResultScene : public KWScene, public KWSceneChangeLayerInterface {
public:
    // The server path from which the scene loads its result document on entry.
    static std::string _accessUrl;

    ~BattleResultScene() override;

    // No contents states yet: the running layer stays as it is.
    KWLayer* changeToContentsLayer() override;
};
