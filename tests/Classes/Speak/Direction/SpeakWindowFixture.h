#pragma once

#include "Core/Json/KWJSON.h"
#include "Resource/ResourcesManager.h"
#include "Speak/Direction/SpeakData.h"
#include "Speak/Direction/SpeakLayer.h"
#include "Speak/Direction/SpeakScene.h"

#include "Classes/Speak/Direction/CompletionRecorder.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Node.h"
#include "support/EngineTestFixture.h"
#include "support/FrameDriver.h"
#include "support/ResourcePack.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// The story's window layers on a running story scene at 1/60 s, their layouts read from the
// downloaded half of the sample pack. The scene holds a recorder under which a test puts its
// layer, a script the test keeps (set with useStory) and a player whose talk index the test sets.
class SpeakWindowFixture : public testsupport::EngineTestFixture {
public:
    // One message of a script: its window keys, its text and its font size.
    struct Message {
        int windowType = -1; // -1 leaves WIN_TYPE out of the document
        int side = 0;
        std::string body;
        int bodySize = 0;
    };

    std::vector<std::string> searchPaths() const override { return {testsupport::serverResourcesPath()}; }

    void resetMore() override
    {
        ResourcesManager::Destroy();
        engine::NodeLoaderLibrary::destroyInstance();
    }

    // The script document of those messages, numbered from 1.
    static std::string storyDocument(const std::vector<Message>& messages)
    {
        std::string json =
            R"({"TITLE_TEXT": "Chapter 1: The Hollow at Dusk", "MESSAGE_NUM": )" + std::to_string(messages.size());
        for (std::size_t i = 0; i < messages.size(); ++i) {
            const Message& message = messages[i];
            const std::string n = std::to_string(i + 1);
            if (message.windowType != -1) {
                json += R"(, "WIN_TYPE)" + n + R"(": )" + std::to_string(message.windowType);
            }
            json += R"(, "CHAR_ON)" + n + R"(": )" + std::to_string(message.side) + R"(, "BODY)" + n + R"(": ")" +
                    message.body + R"(", "BODY_SIZE)" + n + R"(": )" + std::to_string(message.bodySize);
        }
        return json + "}";
    }

protected:
    void SetUp() override
    {
        EngineTestFixture::SetUp();
        _scene = engine::createWithInit<SpeakScene>();
        ASSERT_NE(_scene.get(), nullptr);
        engine::Director::getInstance()->runWithScene(_scene.get());
        _recorder = CompletionRecorder::create();
        _scene->addChild(_recorder.get());
        _player = SpeakLayer::create();
        _scene->setSpeakLayer(_player.get());
        _driver.stepFrames(1);
    }

    void TearDown() override
    {
        if (_scene) {
            _scene->setSpeakData(nullptr);
            _scene->setSpeakLayer(nullptr);
            _scene->removeAllChildren();
        }
        _recorder.reset();
        _player.reset();
        _story.reset();
        _scene.reset();
        EngineTestFixture::TearDown();
    }

    // The script of those messages becomes the running scene's.
    SpeakData* useStory(const std::vector<Message>& messages)
    {
        _story = SpeakData::create();
        _story->setup(KWJSON::createWithJSONString(storyDocument(messages).c_str()));
        _scene->setSpeakData(_story.get());
        return _story.get();
    }

    void setTalkIndex(int index) { _player->setTalkIndex(index); }

    // Frames until no timeline of the manager runs, within two seconds of frame time.
    void stepUntilStill(engine::AnimationManager* manager)
    {
        _driver.stepUntil([manager] { return manager == nullptr || manager->getRunningSequenceName().empty(); }, 120);
    }

    testsupport::FrameDriver _driver;
    engine::RefPtr<SpeakScene> _scene;
    engine::RefPtr<CompletionRecorder> _recorder;
    engine::RefPtr<SpeakLayer> _player;
    engine::RefPtr<SpeakData> _story;
};
