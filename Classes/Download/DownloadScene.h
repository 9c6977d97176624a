#pragma once

#include "Core/Scene/KWScene.h"
#include "Core/Scene/KWSceneChangeLayerInterface.h"

#include <string>

class KWJSON;

// The resource download scene (scene 5): a full-screen download of the kept download list
// (DownloadLayer). The list is class-wide: whoever opens the scene sets it first.
class DownloadScene : public KWScene, public KWSceneChangeLayerInterface {
public:
    // Keeps the list (retained; the one before is released). Null forgets it.
    static void setDownloadList(KWJSON* list);
    static KWJSON* getDownloadList();
    // The message key of the kept list, for a registered player: "DownloadScene_001" without a
    // list, "_002" for an empty document and, for a list answered with code 0, "_003" without
    // "versions" and "_004" with empty ones; empty otherwise.
    static std::string listMessageKey();

    ~DownloadScene() override;

    // The scene frame, every resource cache dropped, the attack types read again and the download
    // screen as the contents layer.
    bool init() override;

    // No contents states: the running layer stays as it is.
    KWLayer* changeToContentsLayer() override;
};
