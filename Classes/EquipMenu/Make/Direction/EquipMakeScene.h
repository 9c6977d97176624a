#pragma once

#include "Core/Scene/KWScene.h"
#include "Core/Scene/KWSceneChangeLayerInterface.h"

#include <string>

// The equipment make result scene (scene 15). Its screens are not built yet: for now it is the bare scene frame.
class EquipMakeScene : public KWScene, public KWSceneChangeLayerInterface {
public:
    // The server path of the make result; written by the "make" link.
    static std::string _accessUrl;

    ~EquipMakeScene() override;

    // No contents states yet: the running layer stays as it is.
    KWLayer* changeToContentsLayer() override;
};
