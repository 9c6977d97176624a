#pragma once

#include "Classes/EquipMenu/Make/Direction/DirectionSceneTestFixture.h"

#include "Core/Scene/FooterLayer.h"
#include "Core/Scene/KWLayer.h"
#include "Speak/Direction/EventSummaryScene.h"
#include "Speak/Direction/SpeakScene.h"
#include "Web/WebScene.h"

#include "engine/base/Array.h"
#include "engine/platform/FileUtils.h"
#include "support/AudioRecording.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

// The story and the event summary scenes against the loopback server: their access paths and the
// web scene's cleared after each test, their good replies read from the test data.
class ScriptSceneTestFixture : public DirectionSceneTestFixture {
protected:
    static constexpr const char* kStoryPath = "speakj/index/5";
    static constexpr const char* kEventPath = "eventopj/index/1";

    void TearDown() override
    {
        SpeakScene::_accessUrl.clear();
        EventSummaryScene::_accessUrl.clear();
        WebScene::_accessUrl.clear();
        DirectionSceneTestFixture::TearDown();
    }

    static std::string testData(const std::string& name)
    {
        const std::string text =
            engine::FileUtils::getInstance()->getStringFromFile(std::string(DH_TEST_DATA_DIR "/Speak/") + name);
        EXPECT_FALSE(text.empty()) << name;
        return text;
    }

    // The scene entered on its access path, the path answered with `reply`.
    template <typename Scene>
    Scene* enterWith(scene_def::SceneId id, std::string& accessUrl, const char* path, const std::string& reply)
    {
        accessUrl = path;
        _server.setRoute(path, reply);
        return enter<Scene>(id);
    }

    SpeakScene* enterStory(const std::string& reply)
    {
        return enterWith<SpeakScene>(scene_def::SCENE_SPEAK, SpeakScene::_accessUrl, kStoryPath, reply);
    }

    EventSummaryScene* enterEvent(const std::string& reply)
    {
        return enterWith<EventSummaryScene>(scene_def::SCENE_EVENT_SUMMARY, EventSummaryScene::_accessUrl, kEventPath,
                                            reply);
    }

    // The classes of the scene's contents stack, bottom first.
    static std::vector<std::string> stackOf(KWScene* scene)
    {
        std::vector<std::string> classes;
        engine::Array* layers = scene != nullptr ? scene->getContentsLayerStack() : nullptr;
        for (std::size_t i = 0; layers != nullptr && i < layers->count(); ++i) {
            classes.push_back(static_cast<KWLayer*>(layers->getObjectAtIndex(i))->getDumpClassName());
        }
        return classes;
    }

    // The classes on the scene's footer frame.
    static std::vector<std::string> footerOf(KWScene* scene)
    {
        std::vector<std::string> classes;
        FooterLayer* footer = scene != nullptr ? scene->getFooterLayer() : nullptr;
        if (footer == nullptr) {
            return classes;
        }
        for (engine::Node* child : footer->getChildren()) {
            classes.push_back(child->getDumpClassName());
        }
        return classes;
    }

    // The web scene shows and has asked the server for the page of `path`.
    bool leftFor(const std::string& path)
    {
        _driver.stepFrames(2);
        if (shownScene() == nullptr || shownScene()->getSceneId() != scene_def::SCENE_WEB) {
            return false;
        }
        return _driver.stepUntil([&] { return requestsTo(path) > 0; }, 6000, std::chrono::milliseconds(10000));
    }

    int musicPlays(const std::string& part) const
    {
        return testsupport::audioCallCount(_audio, "playBackgroundMusic", part);
    }

    void pressOk() { alertOnScreen()->menuAlertPressByTag(KWAlertLayer::kTagOkButton); }
};
