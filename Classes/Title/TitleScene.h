#pragma once

#include "Core/Scene/KWScene.h"
#include "Core/Scene/KWSceneChangeLayerInterface.h"

// The title screen (scene 3): registration, version check and the way back into the game, all in
// its one contents layer (TitleLayer). The scene goes through three contents states, one a frame:
// it starts, builds the layer from its layout, then lets it run.
class TitleScene : public KWScene, public KWSceneChangeLayerInterface {
public:
    enum ContentsState : int {
        STATE_START = 1,
        STATE_BUILD_LAYER = 2,
        STATE_RUN_LAYER = 3,
    };

    ~TitleScene() override;

    // The scene base's init; then the first state is asked for and the update scheduled.
    bool init() override;
    // Loads the sprite sheets of the web and menu screens and takes down the busy indicator the
    // screen before may have left up.
    void onEnter() override;

    // State 1 asks for state 2; state 2 pushes the title layer and returns it; state 3 marks it
    // running. A layout that cannot be read leaves the bare frame (the layer has logged why).
    KWLayer* changeToContentsLayer() override;
};
