#pragma once

#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/scene/TextureCache.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace skeletontest {

// Each skeleton test starts from a fresh director and texture cache, with tests/data/skeleton on
// the search path, a temporary writable folder and the log collected.
class SkeletonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->resetForTests();
        files->setWritablePath(_dir.path());
        files->addSearchPath(dataDir());
        engine::Director::resetForTests();
        engine::TextureCache::destroyInstance();
        _previousSink = engine::Log::setSink([this](engine::LogLevel, std::string_view tag, std::string_view message) {
            std::lock_guard<std::mutex> lock(_logMutex);
            _logLines.push_back(std::string(tag) + ": " + std::string(message));
        });
    }

    void TearDown() override
    {
        engine::Director::resetForTests();
        engine::TextureCache::destroyInstance();
        engine::Log::setSink(_previousSink);
        engine::FileUtils::getInstance()->resetForTests();
    }

    static std::string dataDir() { return std::string(DH_TEST_DATA_DIR) + "/skeleton/"; }

    std::vector<std::string> logLines()
    {
        std::lock_guard<std::mutex> lock(_logMutex);
        return _logLines;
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

    testsupport::TempAppDir _dir;

private:
    engine::LogSink _previousSink;
    std::mutex _logMutex;
    std::vector<std::string> _logLines;
};

} // namespace skeletontest
