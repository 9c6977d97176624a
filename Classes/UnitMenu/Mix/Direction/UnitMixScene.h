#pragma once

#include "Core/Scene/KWScene.h"
#include "Core/Scene/KWSceneChangeLayerInterface.h"

#include <string>

// The mix and limit-break result scene (scene 16). Its screens are not built yet: for now it is the bare scene frame.
class UnitMixScene : public KWScene, public KWSceneChangeLayerInterface {
public:
    // The server path of the result; written by the "mix" and "breakt" links.
    static std::string _accessUrl;
    // 1 for a mix, 2 for a limit break; written by the same links.
    static int _type;

    ~UnitMixScene() override;

    // No contents states yet: the running layer stays as it is.
    KWLayer* changeToContentsLayer() override;
};
