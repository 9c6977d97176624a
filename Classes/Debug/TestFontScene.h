#pragma once

#include "Core/Scene/KWScene.h"
#include "Core/Scene/KWSceneChangeLayerInterface.h"

#include <string>

class TestFontLayer;

// The font test (scene 36): every font the platform offers, each name written in its own font.
// It starts on an empty contents layer; its first state puts the font list in its place, the
// second keeps the list running. The screen has no control of its own to leave it.
class TestFontScene : public KWScene, public KWSceneChangeLayerInterface {
public:
    static constexpr int kStateShowList = 1;
    static constexpr int kStateListRunning = 2;

    ~TestFontScene() override;

    // The scene's init, an empty contents layer over the visible area, then the list's state.
    bool init() override;
    KWLayer* changeToContentsLayer() override;
    // A new font list; null when it cannot be made.
    virtual TestFontLayer* createTestFontLayer();
    void onExit() override;

    std::string getDumpClassName() const override { return "TestFontScene"; }
};
