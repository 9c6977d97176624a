#pragma once

#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "support/LogCapture.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// The start most engine suites share: file utilities reset, with a temporary writable folder and
// the suite's own search paths; a fresh director; empty sprite-frame and texture caches; and the
// log collected from the end of SetUp to TearDown, so lines the reset itself writes do not count.
// A suite names its search paths (searchPaths) and, if it has more shared state to reset,
// overrides resetMore(), which runs right after the director is reset, at the start and the end.
//
// Header only: it needs DH_TEST_DATA_DIR and GoogleTest, which only the test programs have.
class EngineTestFixture : public ::testing::Test {
protected:
    explicit EngineTestFixture(LogCapture::Format logFormat = LogCapture::Format::Message,
                               engine::LogLevel logMinimum = engine::LogLevel::Debug)
        : _logFormat(logFormat), _logMinimum(logMinimum)
    {
    }

    void SetUp() override
    {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->resetForTests();
        files->setWritablePath(_dir.path());
        for (const std::string& path : searchPaths()) {
            files->addSearchPath(path);
        }
        resetShared();
        _log.emplace(_logFormat, _logMinimum);
    }

    void TearDown() override
    {
        resetShared();
        _log.reset();
        engine::FileUtils::getInstance()->resetForTests();
    }

    // The folders searched for files, in order.
    virtual std::vector<std::string> searchPaths() const = 0;
    // Further shared state the suite resets.
    virtual void resetMore() {}

    // A folder or file under tests/data; `relative` is "" for tests/data/ itself.
    static std::string testData(std::string_view relative)
    {
        return std::string(DH_TEST_DATA_DIR) + "/" + std::string(relative);
    }

    // The lines logged so far, formatted as the suite asked.
    std::vector<std::string> logLines() const { return _log ? _log->lines() : std::vector<std::string>{}; }
    std::size_t logCount() const { return _log ? _log->count() : 0; }
    bool logged(std::string_view part) const { return _log && _log->contains(part); }
    void clearLog()
    {
        if (_log) {
            _log->clear();
        }
    }

    TempAppDir _dir;

private:
    void resetShared()
    {
        engine::Director::resetForTests();
        resetMore();
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
    }

    LogCapture::Format _logFormat = LogCapture::Format::Message;
    engine::LogLevel _logMinimum = engine::LogLevel::Debug;
    std::optional<LogCapture> _log;
};

} // namespace testsupport
