#pragma once

#include "Core/Scene/KWScene.h"
#include "Core/Scene/KWSceneChangeLayerInterface.h"

#include <string>

// The event summary scene (scene 20). Its screens are not built yet: for now it is the bare scene frame.
class EventSummaryScene : public KWScene, public KWSceneChangeLayerInterface {
public:
    // The server path of the event summary; written by the "eventop" link.
    static std::string _accessUrl;

    ~EventSummaryScene() override;

    // No contents states yet: the running layer stays as it is.
    KWLayer* changeToContentsLayer() override;
};
