#pragma once

#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/scene/TextureCache.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace text {

// Each text test starts from a fresh director and texture cache, with tests/data on the search
// path (so the bitmap font is "text/test.fnt"), a temporary folder for files a test writes, and
// the log collected.
class TextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->resetForTests();
        files->setWritablePath(_dir.path());
        files->addSearchPath(std::string(DH_TEST_DATA_DIR) + "/");
        engine::Director::resetForTests();
        engine::TextureCache::destroyInstance();
        _previousSink = engine::Log::setSink([this](engine::LogLevel, std::string_view, std::string_view message) {
            std::lock_guard<std::mutex> lock(_logMutex);
            _logLines.emplace_back(message);
        });
    }

    void TearDown() override
    {
        engine::Director::resetForTests();
        engine::TextureCache::destroyInstance();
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

    // Writes a file into the temporary folder with plain stdio; returns its full path.
    std::string put(const std::string& name, const std::string& contents)
    {
        const std::string path = _dir.file(name);
        std::ofstream out(path, std::ios::binary);
        out << contents;
        return path;
    }

    // Copies the fixture page image beside fonts written into the temporary folder.
    std::string putPage(const std::string& name)
    {
        std::ifstream in(std::string(DH_TEST_DATA_DIR) + "/text/test.png", std::ios::binary);
        return put(name, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }

    testsupport::TempAppDir _dir;

private:
    engine::LogSink _previousSink;
    std::mutex _logMutex;
    std::vector<std::string> _logLines;
};

} // namespace text
