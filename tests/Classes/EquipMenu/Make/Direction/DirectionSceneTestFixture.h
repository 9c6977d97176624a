#pragma once

#include "Classes/Core/Scene/ServerSceneTestFixture.h"

#include "Core/Scene/SceneManager.h"
#include "EquipMenu/Make/Direction/ResultDirectionScene.h"

#include "engine/network/HttpClient.h"
#include "engine/platform/SecureStore.h"
#include "support/ResourcePack.h"

#include <string>

// A result direction scene against the loopback server: the server half of the pack on the search
// paths (the directions' layouts and pictures), a stored login blob, the alerts' texts told apart.
class DirectionSceneTestFixture : public ServerSceneTestFixture {
protected:
    static constexpr const char* kTexts = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>ConnectionError_Retry</key><string>[retry]</string>
    <key>ConnectionError_Retry_Contact</key><string>[contact]</string>
    <key>Alert_LatestVersion</key><string>[latest]</string>
    <key>Alert_MoveToStore</key><string>[store]</string>
</dict>
</plist>
)";

    DirectionSceneTestFixture() : ServerSceneTestFixture(kTexts) {}

    void SetUp() override
    {
        ServerSceneTestFixture::SetUp();
        engine::FileUtils::getInstance()->addSearchPath(testsupport::serverResourcesPath());
        engine::SecureStore::getInstance()->setStringForKey("preRequestData", "blob-1");
    }

    // The scene of the id entered, its request answered; null when the id makes no scene of the
    // class. The scene is told apart before it runs: a reply may replace it (maintenance), and the
    // pointer is then only compared, never followed.
    template <typename Scene = ResultDirectionScene> Scene* enter(scene_def::SceneId id)
    {
        auto* scene = dynamic_cast<Scene*>(SceneManager::sharedManager()->create(id));
        if (scene == nullptr) {
            return nullptr;
        }
        director()->runWithScene(scene);
        answersArrive();
        return scene;
    }

    // Frames until every request sent so far, resends included, has been answered and handled.
    void answersArrive()
    {
        for (int round = 0; round < 6; ++round) {
            _driver.stepFrames(1);
            engine::HttpClient::getInstance()->drain();
            _driver.stepFrames(2);
        }
    }

    int requestsTo(const std::string& path)
    {
        engine::HttpClient::getInstance()->drain();
        int count = 0;
        for (const server::LoopbackGameServer::Request& request : _server.requests()) {
            count += request.path == path;
        }
        return count;
    }

    static std::string alertText()
    {
        KWAlertLayer* alert = alertOnScreen();
        auto* label = alert != nullptr ? alert->getChildByTag<engine::Label>(KWAlertLayer::kTagMessage) : nullptr;
        return label != nullptr ? label->getString() : "(no alert)";
    }

    bool busy() const { return _activity->isProgressShow().value_or(false); }
};
