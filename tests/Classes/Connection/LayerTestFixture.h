#pragma once

#include "Classes/Connection/ConnectionTestFixture.h"

#include "Battle/System.h"
#include "Connection/ConnectableLayer.h"
#include "Connection/HttpConnector.h"
#include "Connection/QOXHttpConnectionSubject.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Audio/KWAudioEngine.h"
#include "Core/Save/SaveDataManager.h"
#include "Core/Scene/KWScene.h"
#include "Core/Widget/KWAlertLayer.h"
#include "Maintenance/MaintenanceScene.h"
#include "Web/WebScene.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/director/TransitionScene.h"
#include "engine/java/HeadlessGameActivityJava.h"
#include "engine/text/Label.h"
#include "support/ResourcePack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The scene a page lives in: an in-house scene with no id of its own, so any scene change shows.
class PageScene : public KWScene {
public:
    static PageScene* create() { return engine::createWithInit<PageScene>(); }
};

// A page that writes down every hand-over it gets ("success", "notify", "error") and can be told
// to answer otherwise than its base. It tells the test when it is destroyed.
class RecordingLayer : public ConnectableLayer {
public:
    ENGINE_CREATE_FUNC(RecordingLayer)
    ~RecordingLayer() override
    {
        if (_destroyed != nullptr) {
            *_destroyed = true;
        }
    }

    bool handleSuccess(HttpConnector* connector) override
    {
        _handled.push_back("success");
        const bool base = ConnectableLayer::handleSuccess(connector);
        if (_onSuccess) {
            auto next = std::move(_onSuccess);
            next(this);
        }
        return _successAnswer.value_or(base);
    }
    bool handleNotifyTransfer(HttpConnector* connector) override
    {
        _handled.push_back("notify");
        return ConnectableLayer::handleNotifyTransfer(connector);
    }
    bool handleError(HttpConnector* connector) override
    {
        _handled.push_back("error");
        return ConnectableLayer::handleError(connector);
    }

    const std::vector<std::string>& handled() const { return _handled; }
    void answerSuccessWith(bool answer) { _successAnswer = answer; }
    // Run once, inside the next success hand-over.
    void onNextSuccess(std::function<void(RecordingLayer*)> action) { _onSuccess = std::move(action); }
    void reportDestructionTo(bool* destroyed) { _destroyed = destroyed; }

private:
    std::vector<std::string> _handled;
    std::optional<bool> _successAnswer;
    std::function<void(RecordingLayer*)> _onSuccess;
    bool* _destroyed = nullptr;
};

// A request test with pages: the request world of ConnectionTestFixture, a page scene running,
// recording audio and activity (the busy indicator's calls), and a sound mapping that knows music
// numbers 2 and 7. Frames run at 1/60 s.
class LayerTestFixture : public ConnectionTestFixture {
public:
    static constexpr const char* kMusic2 = "sounds/bgm/bgm_002.mp3";
    static constexpr const char* kMusic7 = "sounds/bgm/bgm_007.mp3";
    static constexpr const char* kPagePath = "page/x";

    void resetMore() override
    {
        ConnectionTestFixture::resetMore();
        Battle::System::Destroy();
        WebScene::_accessUrl.clear();
        MaintenanceScene::setDownloadJsonList(nullptr);
    }

    void SetUp() override
    {
        ConnectionTestFixture::SetUp();
        // The alert's frame and buttons ship with the app.
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(testsupport::packagedResourcesPath());
        auto activity = std::make_unique<engine::HeadlessGameActivityJava>();
        _activity = activity.get();
        engine::JavaBridge::getInstance().setGameActivity(std::move(activity));
        auto backend = std::make_unique<engine::NullAudioBackend>();
        _audio = backend.get();
        engine::SimpleAudioEngine::getInstance().setBackend(std::move(backend));
        KWAudioEngine::resetForTests();
        writeSoundMapping();
        AudioManager::resetForTests();

        _scene = PageScene::create();
        ASSERT_NE(_scene, nullptr);
        engine::Director::getInstance()->runWithScene(_scene);
        _driver.stepFrames(1);
        _server.setRoute(kPagePath, R"({"error_cd":0})");
    }

    void TearDown() override
    {
        // The scenes and their pages go first, so the replies still out reach nobody.
        _pages.clear();
        engine::Director::resetForTests();
        engine::AutoreleasePool::getInstance().clear();
        SaveDataManager::drainWriters();
        ConnectionTestFixture::TearDown();
        KWAudioEngine::resetForTests();
        AudioManager::resetForTests();
    }

    void writeSoundMapping()
    {
        auto* mapping = engine::Dictionary::create();
        mapping->setObject(engine::String::create(kMusic2), "2");
        mapping->setObject(engine::String::create(kMusic7), "7");
        ASSERT_TRUE(engine::PropertyList::writeToFile(mapping, _dir.file("pack/sounds/mapping.plist")));
    }

    static QOXHttpConnection::RequestParam pageRequest(const std::string& postData = "&deck_no=2")
    {
        QOXHttpConnection::RequestParam param;
        param.path = kPagePath;
        param.postData = postData;
        param.tag = "page-x";
        return param;
    }

    // A page pushed onto the page scene. The test keeps it too, so that it can still be asked what
    // it was handed after a reaction replaced its scene.
    RecordingLayer* addPage()
    {
        RecordingLayer* layer = RecordingLayer::create();
        _scene->pushContentsLayer(layer);
        _pages.emplace_back(layer);
        return layer;
    }

    // The in-house scene on screen (the incoming one of a transition).
    static KWScene* shownScene()
    {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        if (auto* transition = dynamic_cast<engine::TransitionScene*>(running)) {
            return dynamic_cast<KWScene*>(transition->getInScene());
        }
        return dynamic_cast<KWScene*>(running);
    }
    static int shownSceneId()
    {
        KWScene* scene = shownScene();
        return scene != nullptr ? scene->getSceneId() : -1;
    }

    static KWAlertLayer* alertOnScreen()
    {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        if (running == nullptr) {
            return nullptr;
        }
        for (engine::Node* child : running->getChildren()) {
            if (auto* alert = dynamic_cast<KWAlertLayer*>(child); alert != nullptr && alert->getParent() != nullptr) {
                return alert;
            }
        }
        return nullptr;
    }
    static std::string captionOf(KWAlertLayer* alert)
    {
        engine::Node* menu = alert != nullptr ? alert->getChildByTag(KWAlertLayer::kTagMenu) : nullptr;
        engine::Node* button = menu != nullptr ? menu->getChildByTag(KWAlertLayer::kTagOkButton) : nullptr;
        auto* caption = button != nullptr ? button->getChildByTag<engine::Label>(KWAlertLayer::kTagCaption) : nullptr;
        return caption != nullptr ? caption->getString() : "(no caption)";
    }

    // How often the activity was asked to show and to dismiss the busy indicator.
    int activityCalls(const std::string& call) const
    {
        std::vector<std::string> calls = _activity->callTexts();
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    int indicatorShows() const { return activityCalls("progressShow()"); }
    int indicatorDismissals() const { return activityCalls("progressFinish()"); }
    bool busy() const { return _activity->isProgressShow().value_or(false); }

    int audioCalls(const std::string& name, const std::string& firstArgument) const
    {
        int count = 0;
        for (const engine::AudioCall& call : _audio->calls()) {
            count += call.name == name && !call.args.empty() && call.args[0] == firstArgument;
        }
        return count;
    }
    int decideSounds() const { return audioCalls("playEffect", ConnectableLayer::kDecideSound); }

    // Frames until the page has been handed `count` results.
    bool runUntilHandled(RecordingLayer* layer, std::size_t count = 1)
    {
        return runUntil([&] { return layer->handled().size() >= count; });
    }
    // Every request out answered and every reply delivered, then a few frames more, so anything
    // that would react to them has had its chance.
    void settle(int frames = 12)
    {
        engine::HttpClient::getInstance()->drain();
        _driver.stepFrames(frames);
    }

    std::vector<server::LoopbackGameServer::Request> requestsOn(const std::string& path) const
    {
        std::vector<server::LoopbackGameServer::Request> found;
        for (const auto& request : _server.requests()) {
            if (request.path == path) {
                found.push_back(request);
            }
        }
        return found;
    }

    PageScene* _scene = nullptr;
    std::vector<engine::RefPtr<RecordingLayer>> _pages;
    engine::HeadlessGameActivityJava* _activity = nullptr;
    engine::NullAudioBackend* _audio = nullptr;
};
