#pragma once

#include "Core/Scene/KWScene.h"

// The first scene of the run (scene 1): the launch picture on white for one second, then a white
// fade into the logo.
class LaunchImageScene : public KWScene {
public:
    static constexpr float SHOW_SECONDS = 1.0f;
    static constexpr const char* kImage = "images/common/launch.png";

    ~LaunchImageScene() override;

    // The scene base's init, then the white layer and the picture (an empty sprite when the
    // picture is missing).
    bool init() override;
    // Sets the one-shot timer.
    void onEnter() override;
    // Leaves for the logo.
    void transitionNextScene(float dt);
};
