#pragma once

#include "Core/Scene/KWScene.h"

#include <string>

// The gacha draw scene (scene 12). Its screens are not built yet: for now it is the bare scene frame.
class GachaScene : public KWScene {
public:
    // The server path from which the scene loads its draw result; written by the "gacha" link.
    static std::string _accessUrl;

    ~GachaScene() override;
};
