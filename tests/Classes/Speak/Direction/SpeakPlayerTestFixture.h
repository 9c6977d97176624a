#pragma once

#include "Classes/EquipMenu/Make/Direction/DirectionSceneTestFixture.h"

#include "Core/Json/KWJSON.h"
#include "Core/Scene/SceneDef.h"
#include "Core/Scene/SceneManager.h"
#include "Speak/Direction/SpeakData.h"
#include "Speak/Direction/SpeakEndLayer.h"
#include "Speak/Direction/SpeakLayer.h"
#include "Speak/Direction/SpeakScene.h"
#include "Web/WebScene.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventTouch.h"
#include "engine/platform/FileUtils.h"
#include "support/AudioRecording.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The story player on a real story scene: the scene runs with the Director, the test keeps the
// script and the player alive itself and hands both to the scene, the player goes on the contents
// stack. Music 7 and 12 and sound 3 have files; music 20 is mapped to a file that does not exist.
class SpeakPlayerTestFixture : public DirectionSceneTestFixture {
public:
    static constexpr const char* kMusic7 = "sounds/bgm/bgm_story_7.mp3";
    static constexpr const char* kMusic12 = "sounds/bgm/bgm_story_12.mp3";
    static constexpr const char* kMusic20 = "sounds/bgm/bgm_story_20.mp3";
    static constexpr const char* kSound3 = "sounds/se/se_story_3.mp3";

protected:
    void SetUp() override
    {
        DirectionSceneTestFixture::SetUp();
        ASSERT_TRUE(testsupport::writeSoundMapping(
            _dir.file("pack/"), {{"7", kMusic7}, {"12", kMusic12}, {"20", kMusic20}, {"3", kSound3}}, true));
        ASSERT_TRUE(engine::FileUtils::getInstance()->removeFile(_dir.file(std::string("pack/") + kMusic20)));
        _audio = testsupport::recordAudio();
    }

    void TearDown() override
    {
        _player = nullptr;
        _data = nullptr;
        WebScene::_accessUrl.clear();
        testsupport::stopRecordingAudio();
        DirectionSceneTestFixture::TearDown();
    }

    // A script of `count` messages with a text each, and the members given (a JSON fragment).
    static std::string script(int count, const std::string& extra = "")
    {
        std::string json = "{" + (extra.empty() ? "" : extra + ", ") + R"("TITLE_TEXT": "Chapter 1", )" +
                           R"("RESULT_URL": "/quest/index", "MESSAGE_NUM": )" + std::to_string(count);
        for (int n = 1; n <= count; ++n) {
            json += R"(, "BODY)" + std::to_string(n) + R"(": "line )" + std::to_string(n) + R"(")";
        }
        return json + "}";
    }

    // The story scene running with the script, the player entered and one frame stepped.
    SpeakLayer* play(const std::string& json)
    {
        _data = SpeakData::create();
        _data->setup(KWJSON::createWithJSONString(json.c_str()));
        auto* scene = dynamic_cast<SpeakScene*>(SceneManager::sharedManager()->create(scene_def::SCENE_SPEAK));
        if (scene == nullptr) {
            ADD_FAILURE() << "scene 13 makes no story scene";
            return nullptr;
        }
        // A scene that enters with its script already read fetches nothing.
        scene->setSpeakData(_data.get());
        director()->runWithScene(scene);
        _driver.stepFrames(1);
        if (SpeakScene::running() != scene) {
            ADD_FAILURE() << "the story scene does not run";
            return nullptr;
        }
        _player = SpeakLayer::create();
        scene->setSpeakLayer(_player.get());
        scene->pushContentsLayer(_player.get());
        _driver.stepFrames(1);
        return _player.get();
    }

    // Somewhere on the story that is neither the skip button nor the back button.
    static engine::Vec2 middle()
    {
        const engine::Size size = director()->getVisibleSize();
        return engine::Vec2(size.width / 2, size.height / 2);
    }

    void tap() { _touches.tap(middle()); }

    // Two fingers that go down together and come up together, within one frame each.
    void tapTwiceInOneFrame()
    {
        engine::EventDispatcher* events = director()->getEventDispatcher();
        events->queueTouch(engine::EventTouch::EventCode::Began, 0, middle());
        events->queueTouch(engine::EventTouch::EventCode::Began, 1, middle());
        _driver.stepFrames(1);
        events->queueTouch(engine::EventTouch::EventCode::Ended, 0, middle());
        events->queueTouch(engine::EventTouch::EventCode::Ended, 1, middle());
        _driver.stepFrames(1);
    }

    // The web scene shows and has asked the server for the URL (the web scene takes the access URL
    // over, and clears it, as it opens).
    bool leftFor(const std::string& url)
    {
        _driver.stepFrames(2);
        if (shownScene() == nullptr || shownScene()->getSceneId() != scene_def::SCENE_WEB) {
            return false;
        }
        const std::string path = url.substr(!url.empty() && url.front() == '/' ? 1 : 0);
        return _driver.stepUntil([&] { return requestsTo(path) > 0; });
    }

    bool logged(const std::string& part) const { return _log && _log->contains(part); }
    void clearLog()
    {
        if (_log) {
            _log->clear();
        }
    }

    bool stillPlaying() const
    {
        return shownScene() != nullptr && shownScene()->getSceneId() == scene_def::SCENE_SPEAK;
    }

    std::vector<std::string> music() const { return testsupport::audioCalls(_audio, "playBackgroundMusic"); }
    int musicStops() const { return static_cast<int>(testsupport::audioCalls(_audio, "stopBackgroundMusic").size()); }

    engine::RefPtr<SpeakData> _data;
    engine::RefPtr<SpeakLayer> _player;
    testsupport::TouchInjector _touches{_driver};
};
