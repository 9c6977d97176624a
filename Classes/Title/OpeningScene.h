#pragma once

#include "Core/Scene/KWScene.h"
#include "Core/Scene/KWSceneChangeLayerInterface.h"

#include <string>

// The opening film (scene 10), shown when a server page asks for it: the film's layer plays its
// timeline with its own music, and its end or the skip button returns to the web scene with the
// page the link carried. The screen stays on while the film runs.
class OpeningScene : public KWScene, public KWSceneChangeLayerInterface {
public:
    static constexpr int kLayerIdMakeOpeningLayer = 1;
    static constexpr int kLayerIdOpeningLayerRunning = 2;

    // The server path the web scene opens when the opening ends; written by the "op" link.
    static std::string _resultUrl;

    ~OpeningScene() override;

    // The scene frame, the first contents state and the per-frame update.
    bool init() override;
    // Keeps the screen on, then the engine's enter.
    void onEnter() override;
    // The engine's exit, then lets the screen go off again.
    void onExit() override;

    // State 1 makes the film's layer and moves to state 2, which marks it running.
    KWLayer* changeToContentsLayer() override;
};
