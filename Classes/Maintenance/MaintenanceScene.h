#pragma once

#include "Core/Scene/KWScene.h"

class KWJSON;

// The maintenance notice (scene 6). Whoever receives the server's maintenance code hands the
// reply to the scene class and switches to it (KWScene::toMaintenance does both); the scene's one
// contents layer builds its notice from that reply and lets the player ask again.
class MaintenanceScene : public KWScene {
public:
    // Keeps the reply (retained) in place of the one kept before; null keeps none.
    static void setDownloadJsonList(KWJSON* reply);
    static KWJSON* getDownloadJsonList();

    ~MaintenanceScene() override;

    // The scene base's init, then the notice layer as the contents layer. A layout that cannot be
    // read leaves the bare frame (the layer has logged why).
    bool init() override;
};
