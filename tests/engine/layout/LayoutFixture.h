#pragma once

#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "support/EngineTestFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace layouttest {

// Each layout test starts from a fresh director, a fresh shared loader library and empty image
// caches, with tests/data/layout and tests/data/scene (for pictures) on the search path, a
// temporary writable folder for files a test writes itself, and the log collected.
class LayoutTest : public testsupport::EngineTestFixture {
protected:
    LayoutTest() : EngineTestFixture(testsupport::LogCapture::Format::TagAndMessage, engine::LogLevel::Warning) {}

    std::vector<std::string> searchPaths() const override
    {
        return {testData("layout/"), testData("scene/"), _dir.path()};
    }

    void resetMore() override { engine::NodeLoaderLibrary::destroyInstance(); }

    // Warnings and errors logged with the tag (lines are "tag: message").
    std::size_t logCount(std::string_view tag)
    {
        std::size_t count = 0;
        for (const std::string& line : logLines()) {
            count += line.rfind(std::string(tag) + ": ", 0) == 0 ? 1 : 0;
        }
        return count;
    }

    // Writes a layout document into the temporary folder (on the search path) under `name`.
    void writeFile(const std::string& name, std::string_view text)
    {
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(text, _dir.file(name)));
    }

    // A running scene, so that nodes added to it are on the stage.
    engine::Scene* runScene()
    {
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        step(1, 0.0f);
        return scene;
    }

    static void step(int frames = 1, float dt = 0.25f)
    {
        for (int i = 0; i < frames; ++i) {
            engine::Director::getInstance()->mainLoop(dt);
        }
    }
};

} // namespace layouttest
