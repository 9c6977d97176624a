#pragma once

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "support/EngineTestFixture.h"

#include <string>
#include <vector>

namespace kinds {

// Each test of the node kinds starts from a fresh director and empty caches, with the fixtures of
// tests/data/scene on the search path, a temporary writable folder and the log collected.
class KindsTest : public testsupport::EngineTestFixture {
protected:
    std::vector<std::string> searchPaths() const override { return {testData("scene/")}; }

    // A running scene, so that nodes added to it enter the stage and get their updates.
    engine::Scene* runScene()
    {
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        step();
        return scene;
    }

    static void step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
        }
    }
};

} // namespace kinds
