#pragma once

#include "Core/Scene/KWScene.h"

class TestSceneLayer;

// The scene stack test (scene 24): each scene of the test shows how deep the scene stack is and
// pushes, replaces or pops scenes like itself.
class TestScene : public KWScene {
public:
    ~TestScene() override;

    // The scene base's init, then its one test layer as the contents layer.
    bool init() override;
    // The level the layer shows.
    void setStackLevel(int level);

    // Null when it could not be made; held by the contents stack.
    TestSceneLayer* getTestLayer() const { return _layer; }

    std::string getDumpClassName() const override { return "TestScene"; }

private:
    TestSceneLayer* _layer = nullptr;
};
