/*
 * Gives the preview tests a running scene, a recording audio backend and layout files to read, and
 * puts the engine's shared objects back between tests. The loader library and the resources
 * manager are dropped in the reset hook, audio and scene are built in SetUp, and TearDown resets
 * the Director first and the base fixture last. A derived fixture has to call this SetUp before it
 * uses the scene or the audio. The helpers put a file's contents on the scene and count the
 * recorded audio calls.
 */
#pragma once

#include "Core/Audio/KWAudioEngine.h"
#include "Core/Preview/QOXCCBPreviewContents.h"
#include "Core/Preview/QOXCCBPreviewContentsObserver.h"
#include "Core/Widget/MenuItemAnimationImageLoader.h"
#include "Resource/ResourcesManager.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "support/EngineTestFixture.h"
#include "support/FrameDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// Counts the ends a contents reports.
class ContentsEnds : public QOXCCBPreviewContentsObserver {
public:
    // Appends on each report, so a contents that ended twice would be listed twice.
    void completedAllTimeLine(QOXCCBPreviewContents* contents) override { ended.push_back(contents); }
    std::vector<QOXCCBPreviewContents*> ended;
};

// The layout files of tests/data/preview (and the tiny picture their buttons show) plus files a
// test writes into its own folder; a running scene stepped at 1/60 s; recording audio; a fresh
// loader library, with the image menu item's loader that the preview files use.
class PreviewTestFixture : public testsupport::EngineTestFixture {
public:
    static constexpr const char* kClick = "sounds/web/se/dec.mp3";

    std::vector<std::string> searchPaths() const override
    {
        return {_dir.path(), testData("preview/"), testData("scene/")};
    }

    void resetMore() override
    {
        // The library is shared by the whole process; without this, a loader registered by one
        // test would still be found by the next.
        engine::NodeLoaderLibrary::destroyInstance();
        ResourcesManager::Destroy();
    }

    void SetUp() override
    {
        EngineTestFixture::SetUp();
        auto backend = std::make_unique<engine::NullAudioBackend>();
        // The plain pointer is taken before the move, because the engine owns the backend from
        // then on. It serves for reading the calls as long as this backend stays set.
        _audio = backend.get();
        engine::SimpleAudioEngine::getInstance().setBackend(std::move(backend));
        KWAudioEngine::resetForTests();
        _scene = engine::Scene::create();
        ASSERT_NE(_scene, nullptr);
        engine::Director::getInstance()->runWithScene(_scene);
        _driver.stepFrames(1);
    }

    void TearDown() override
    {
        engine::Director::resetForTests();
        engine::AutoreleasePool::getInstance().clear();
        KWAudioEngine::resetForTests();
        EngineTestFixture::TearDown();
    }

    // Not part of SetUp: the display page registers a loader under this name itself, and its tests
    // check that.
    static void registerImageItems()
    {
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader("MenuItemAnimationImage",
                                                                     MenuItemAnimationImageLoader::create());
    }

    void write(const std::string& name, const std::string& text) const
    {
        // A failed assertion here leaves this helper but not the calling test, which then goes on
        // without the file.
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(text, _dir.file(name)));
    }

    // The file's contents on the running scene; null when it does not read.
    QOXCCBPreviewContents* show(const std::string& path) const
    {
        QOXCCBPreviewContents* contents = QOXCCBPreviewContents::createFromCcbi(path);
        if (contents != nullptr) {
            _scene->addChild(contents);
        }
        return contents;
    }

    int effectsPlayed(const std::string& path) const { return audioCalls("playEffect", path); }
    int effectsPlayed() const
    {
        return static_cast<int>(std::count_if(_audio->calls().begin(), _audio->calls().end(),
                                              [](const engine::AudioCall& call) { return call.name == "playEffect"; }));
    }
    int audioCalls(const std::string& name, const std::string& firstArgument) const
    {
        int count = 0;
        for (const engine::AudioCall& call : _audio->calls()) {
            // Adds 1 when the name and the first argument both match. The check for empty
            // arguments has to come before args[0] is read.
            count += call.name == name && !call.args.empty() && call.args[0] == firstArgument;
        }
        return count;
    }

    testsupport::FrameDriver _driver;
    engine::Scene* _scene = nullptr;
    engine::NullAudioBackend* _audio = nullptr;
};
