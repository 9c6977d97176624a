#pragma once

#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace layouttest {

// Each layout test starts from a fresh director, a fresh shared loader library and empty image
// caches, with tests/data/layout and tests/data/scene (for pictures) on the search path, a
// temporary writable folder for files a test writes itself, and the log collected.
class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->resetForTests();
        files->setWritablePath(_dir.path());
        files->addSearchPath(std::string(DH_TEST_DATA_DIR) + "/layout/");
        files->addSearchPath(std::string(DH_TEST_DATA_DIR) + "/scene/");
        files->addSearchPath(_dir.path());
        engine::Director::resetForTests();
        engine::NodeLoaderLibrary::destroyInstance();
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        _previousSink =
            engine::Log::setSink([this](engine::LogLevel level, std::string_view tag, std::string_view message) {
                std::lock_guard<std::mutex> lock(_logMutex);
                if (level >= engine::LogLevel::Warning) {
                    _logLines.push_back(std::string(tag) + ": " + std::string(message));
                }
            });
    }

    void TearDown() override
    {
        engine::Director::resetForTests();
        engine::NodeLoaderLibrary::destroyInstance();
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::Log::setSink(_previousSink);
        engine::FileUtils::getInstance()->resetForTests();
    }

    // Warnings and errors logged so far, as "tag: message".
    std::vector<std::string> logLines()
    {
        std::lock_guard<std::mutex> lock(_logMutex);
        return _logLines;
    }

    std::size_t logCount(std::string_view tag)
    {
        std::size_t count = 0;
        for (const std::string& line : logLines()) {
            count += line.rfind(std::string(tag) + ": ", 0) == 0 ? 1 : 0;
        }
        return count;
    }

    bool logged(std::string_view part)
    {
        for (const std::string& line : logLines()) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    void clearLog()
    {
        std::lock_guard<std::mutex> lock(_logMutex);
        _logLines.clear();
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

    testsupport::TempAppDir _dir;

private:
    engine::LogSink _previousSink;
    std::mutex _logMutex;
    std::vector<std::string> _logLines;
};

} // namespace layouttest
