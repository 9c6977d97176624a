#pragma once

#include "Core/Scene/KWScene.h"
#include "Core/Scene/KWSceneChangeLayerInterface.h"

#include <string>

// The equipment refine result scene (scene 14). Its screens are not built yet: for now it is the bare scene frame.
class EquipRefineScene : public KWScene, public KWSceneChangeLayerInterface {
public:
    // The server path of the refine result; written by the "pudding" link.
    static std::string _accessUrl;

    ~EquipRefineScene() override;

    // No contents states yet: the running layer stays as it is.
    KWLayer* changeToContentsLayer() override;
};
