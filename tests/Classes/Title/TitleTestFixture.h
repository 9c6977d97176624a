#pragma once

#include "Classes/Core/Scene/ServerSceneTestFixture.h"

#include "Battle/BattleDataManager.h"
#include "Core/Json/KWJSON.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Widget/KWAlertLayer.h"
#include "Maintenance/MaintenanceScene.h"
#include "Title/TitleLayer.h"

#include "engine/base/Array.h"
#include "engine/network/HttpClient.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "server/LoopbackGameServer.h"
#include "support/TouchInjector.h"

#include <cmath>
#include <optional>
#include <string>

// The title against the loopback game server: texts that tell the alerts apart, and answers for the
// registration, the version check, the crash-log report and the new-install report. The clock stands a quarter second
// past a whole second, so the start button's whole-second rule is exact.
class TitleTestFixture : public ServerSceneTestFixture {
protected:
    static constexpr const char* kRegistrationPath = "entry/pre_entry";
    static constexpr const char* kVersionPath = "ver/cf";
    static constexpr const char* kCrashLogPath = "native/bdel";
    // The headless platform's device id follows the report's path.
    static constexpr const char* kNewInstallPath = "elinej/isnew/headless-device";
    static constexpr const char* kRegistered =
        R"({"error_cd": 0, "user_data": "ud-1", "num_key": "nk-2", "str_key": "sk-3", "member_id": "10042"})";
    static constexpr const char* kAccepted = R"({"error_cd": 0})";
    static constexpr int kStartButtonTag = 1;
    static constexpr int kMenuButtonTag = 2;

    TitleTestFixture() : ServerSceneTestFixture(kTexts) {}

    void SetUp() override
    {
        ServerSceneTestFixture::SetUp();
        _server.setRoute(kRegistrationPath, kRegistered);
        _server.setRoute(kVersionPath, kAccepted);
        _server.setRoute(kCrashLogPath, kAccepted);
        _server.setRoute(kNewInstallPath, kAccepted);
        engine::Clock::setManualTime(std::floor(engine::Clock::nowSeconds()) + 0.25);
    }

    static void storeLoginData(const std::string& blob)
    {
        engine::SecureStore::getInstance()->setStringForKey("preRequestData", blob);
    }

    // The title scene run directly (no fade, so its layer's phases start at once), once its layer
    // is there.
    TitleLayer* enterTitle()
    {
        KWScene* scene = SceneManager::sharedManager()->create(scene_def::SCENE_TITLE);
        if (scene == nullptr) {
            return nullptr;
        }
        director()->runWithScene(scene);
        _driver.stepUntil([&] { return layerOf(scene) != nullptr; }, 10);
        return layerOf(scene);
    }

    // The title with its start button live.
    TitleLayer* enterReadyTitle()
    {
        TitleLayer* layer = enterTitle();
        if (layer == nullptr || !untilPhase(layer, TitleLayer::PHASE_READY)) {
            return nullptr;
        }
        return layer;
    }

    bool untilPhase(TitleLayer* layer, int phase)
    {
        return _driver.stepUntil([&] { return layer->getPhase() == phase; });
    }

    static TitleLayer* layerOf(engine::Node* scene)
    {
        auto* title = dynamic_cast<KWScene*>(scene);
        engine::Array* stack = title != nullptr ? title->getContentsLayerStack() : nullptr;
        if (stack == nullptr || stack->count() == 0) {
            return nullptr;
        }
        return dynamic_cast<TitleLayer*>(stack->getLastObject());
    }

    static KWAlertLayer* alertOf(TitleLayer* layer)
    {
        return layer != nullptr ? dynamic_cast<KWAlertLayer*>(layer->getChildByTag(KWAlertLayer::kTagAlert)) : nullptr;
    }

    void tapButton(TitleLayer* layer, int tag)
    {
        auto* button = dynamic_cast<engine::ControlButton*>(layer->getChildByTag(tag));
        ASSERT_NE(button, nullptr) << "the layout has button " << tag;
        engine::Size size = button->getContentSize();
        _touches.tap(button->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f)));
    }

    void tapStart(TitleLayer* layer) { tapButton(layer, kStartButtonTag); }

    // Requests on the path the server has seen, once everything sent so far has been answered.
    int requestsTo(const std::string& path)
    {
        engine::HttpClient::getInstance()->drain();
        int count = 0;
        for (const server::LoopbackGameServer::Request& request : _server.requests()) {
            count += request.path == path;
        }
        return count;
    }

    std::optional<server::LoopbackGameServer::Request> lastRequestTo(const std::string& path)
    {
        engine::HttpClient::getInstance()->drain();
        std::optional<server::LoopbackGameServer::Request> last;
        for (const server::LoopbackGameServer::Request& request : _server.requests()) {
            if (request.path == path) {
                last = request;
            }
        }
        return last;
    }

    // How often the platform was asked for the advertising id.
    int advertisingIdRequests() const
    {
        int count = 0;
        for (const std::string& call : _platform->callTexts()) {
            count += call.rfind("fetchAdvertisingId", 0) == 0;
        }
        return count;
    }

    bool busy() const { return _activity->isProgressShow().value_or(false); }

    // Runs frames until the answers of the requests sent so far have been handled.
    void answersArrive()
    {
        engine::HttpClient::getInstance()->drain();
        _driver.stepFrames(3);
    }

    testsupport::TouchInjector _touches{_driver};

private:
    static constexpr const char* kTexts = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>ConnectionError_Retry</key><string>[retry]</string>
    <key>ConnectionError_Retry_Confirm</key><string>[confirm]</string>
    <key>ConnectionError_Retry_Contact</key><string>[contact]</string>
    <key>Alert_LatestVersion</key><string>[latest]</string>
    <key>Alert_MoveToStore</key><string>[store]</string>
    <key>TitleLayer_001</key><string>[quit]</string>
</dict>
</plist>
)";
};
