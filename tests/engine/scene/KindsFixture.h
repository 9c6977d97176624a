#pragma once

#include "engine/director/Director.h"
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

namespace kinds {

// Each test of the node kinds starts from a fresh director and empty caches, with the fixtures of
// tests/data/scene on the search path, a temporary writable folder and the log collected.
class KindsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->resetForTests();
        files->setWritablePath(_dir.path());
        files->addSearchPath(std::string(DH_TEST_DATA_DIR) + "/scene/");
        engine::Director::resetForTests();
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        _previousSink = engine::Log::setSink([this](engine::LogLevel, std::string_view, std::string_view message) {
            std::lock_guard<std::mutex> lock(_logMutex);
            _logLines.emplace_back(message);
        });
    }

    void TearDown() override
    {
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::Director::resetForTests();
        engine::Log::setSink(_previousSink);
        engine::FileUtils::getInstance()->resetForTests();
    }

    std::size_t logCount()
    {
        std::lock_guard<std::mutex> lock(_logMutex);
        return _logLines.size();
    }

    bool logged(std::string_view part)
    {
        std::lock_guard<std::mutex> lock(_logMutex);
        for (const std::string& line : _logLines) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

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

    testsupport::TempAppDir _dir;

private:
    engine::LogSink _previousSink;
    std::mutex _logMutex;
    std::vector<std::string> _logLines;
};

} // namespace kinds
