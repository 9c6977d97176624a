#pragma once

#include "Core/Scene/KWScene.h"
#include "Core/Scene/KWSceneChangeLayerInterface.h"

class KWJSON;

// The resource download scene (scene 5): a full-screen download of the kept download list
// (DownloadLayer). The list is class-wide: whoever opens the scene sets it first.
class DownloadScene : public KWScene, public KWSceneChangeLayerInterface {
public:
    // Keeps the list (retained; the one before is released). Null forgets it.
    static void setDownloadList(KWJSON* list);
    static KWJSON* getDownloadList();

    ~DownloadScene() override;

    // The scene frame, every resource cache dropped, the attack types read again and the download
    // screen as the contents layer.
    bool init() override;

    // No contents states: the running layer stays as it is.
    KWLayer* changeToContentsLayer() override;
};
