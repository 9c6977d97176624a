/*
 * Isolates tests that share process-wide engine singletons: SetUp gives the singletons a clean
 * state, the test body drives code that calls out through JavaBridge, and TearDown puts the
 * defaults back. The bridge owns the four headless objects, while the fixture keeps plain pointers
 * to them for setting answers and reading recorded calls. A derived fixture that overrides
 * TearDown has to call this one as well, or its state reaches the next test.
 */
#pragma once

#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/java/HeadlessFrameActivityJava.h"
#include "engine/java/HeadlessGameActivityJava.h"
#include "engine/java/HeadlessPlatformSupportJava.h"
#include "engine/java/HeadlessTwitterSupportJava.h"
#include "engine/java/JavaBridge.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <memory>

// Each test gets fresh headless Java classes (kept here to read what was called), a fresh writable
// folder, a key-value store read from it and a fresh director.
class BridgeFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils::getInstance()->resetForTests();
        engine::FileUtils::getInstance()->setWritablePath(_dir.path());
        // Dropped only after the writable path has moved, so that the next getInstance() builds
        // its store from this test's folder.
        engine::UserDefault::destroyInstance();
        engine::Director::resetForTests();

        auto& bridge = engine::JavaBridge::getInstance();
        auto platform = std::make_unique<engine::HeadlessPlatformSupportJava>();
        auto activity = std::make_unique<engine::HeadlessGameActivityJava>();
        auto frame = std::make_unique<engine::HeadlessFrameActivityJava>();
        auto twitter = std::make_unique<engine::HeadlessTwitterSupportJava>();
        // The plain pointers are taken before the moves below, because each unique_ptr is null
        // afterwards.
        _platform = platform.get();
        _activity = activity.get();
        _frame = frame.get();
        _twitter = twitter.get();
        bridge.setPlatformSupport(std::move(platform));
        bridge.setGameActivity(std::move(activity));
        bridge.setFrameActivity(std::move(frame));
        bridge.setTwitterSupport(std::move(twitter));
    }

    void TearDown() override
    {
        // The bridge owned the headless objects, so the four pointers must not be used from here
        // on.
        engine::JavaBridge::getInstance().resetToHeadless();
        engine::Director::resetForTests();
        engine::AutoreleasePool::getInstance().clear();
        engine::UserDefault::destroyInstance();
        engine::FileUtils::getInstance()->resetForTests();
    }

    // Constructed before SetUp and destroyed after TearDown, so the path holds for the whole test.
    testsupport::TempAppDir _dir;
    engine::HeadlessPlatformSupportJava* _platform = nullptr;
    engine::HeadlessGameActivityJava* _activity = nullptr;
    engine::HeadlessFrameActivityJava* _frame = nullptr;
    engine::HeadlessTwitterSupportJava* _twitter = nullptr;
};
