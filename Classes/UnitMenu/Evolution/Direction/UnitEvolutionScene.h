#pragma once

#include "Core/Scene/KWScene.h"
#include "Core/Scene/KWSceneChangeLayerInterface.h"

#include <string>

// The evolution result scene (scene 17). Its screens are not built yet: for now it is the bare scene frame.
class UnitEvolutionScene : public KWScene, public KWSceneChangeLayerInterface {
public:
    // The server path of the evolution result; written by the "evo" link.
    static std::string _accessUrl;

    ~UnitEvolutionScene() override;

    // No contents states yet: the running layer stays as it is.
    KWLayer* changeToContentsLayer() override;
};
