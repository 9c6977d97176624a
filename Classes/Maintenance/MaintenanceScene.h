#pragma once

#include "Core/Scene/KWScene.h"

class KWJSON;

// The maintenance notice (scene 6). Whoever receives the server's maintenance code hands the
// reply to the scene class and switches to it. The notice screen itself is not built yet: for
// now the scene keeps the reply and shows its bare frame.
class MaintenanceScene : public KWScene {
public:
    // Keeps the reply (retained) in place of the one kept before; null keeps none.
    static void setDownloadJsonList(KWJSON* reply);
    static KWJSON* getDownloadJsonList();

    ~MaintenanceScene() override;
};
