#pragma once

#include "Core/Scene/KWLayer.h"

#include "engine/base/Color.h"

namespace engine {
class Ref;
}

// The screen of the scene stack test: its stack level and the buttons that push, replace and pop
// whole scenes of the same test.
class TestSceneLayer : public KWLayer {
public:
    static constexpr int kLevelLabelTag = 99;
    static constexpr int kPushTag = 1000;
    static constexpr int kReplaceTag = 1001;
    static constexpr int kPopTag = 1002;
    static constexpr int kPopToRootTag = 1003;
    static constexpr int kPopToLevel3Tag = 1004;
    static constexpr int kBackTag = 1005;
    static constexpr int kPopTargetLevel = 3;
    static constexpr float kTransitionSeconds = 0.5f;
    static constexpr const char* kFont = "fonts/Arial-BoldMT.ttf";

    ENGINE_CREATE_FUNC(TestSceneLayer)

    ~TestSceneLayer() override;

    bool init() override;

    // -1 until the scene that shows the layer sets it.
    int stackLevel() const { return _stackLevel; }
    void setStackLevel(int level);
    // The button of the sender's tag. "Pop Scene" keeps the bottom scene, whose pop would end the
    // director.
    void callbackMenuAction(engine::Ref* sender);

    // An opaque colour of the engine's lrand48, a draw for each of red, green and blue; the stack
    // tests tell their screens apart by it.
    static engine::Color4B randomColor();

    std::string getDumpClassName() const override { return "TestSceneLayer"; }

private:
    int _stackLevel = -1;
};
