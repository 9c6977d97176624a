#pragma once

#include "Core/Scene/KWScene.h"
#include "Core/Scene/KWSceneChangeLayerInterface.h"

#include <string>

// The opening film (scene 10), shown when a server page asks for it. Its screens are not built yet: for now it is the
// bare scene frame.
class OpeningScene : public KWScene, public KWSceneChangeLayerInterface {
public:
    // The server path the web scene opens when the opening ends; written by the "op" link.
    static std::string _resultUrl;

    ~OpeningScene() override;

    // No contents states yet: the running layer stays as it is.
    KWLayer* changeToContentsLayer() override;
};
