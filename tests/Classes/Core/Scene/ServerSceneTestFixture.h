#pragma once

#include "Classes/Core/Scene/SceneTestFixture.h"

#include "Connection/ServerSettings.h"
#include "Core/Text/StringTranslator.h"
#include "Core/Widget/KWAlertLayer.h"
#include "Maintenance/MaintenanceScene.h"

#include "engine/network/HttpClient.h"
#include "engine/platform/MainThread.h"
#include "engine/render/TreeDump.h"
#include "engine/text/Label.h"
#include "server/LoopbackGameServer.h"
#include "support/LogCapture.h"
#include "support/ResourcePack.h"
#include "support/TreeDumpReader.h"

#include <optional>
#include <string>
#include <vector>

// A scene test whose screens talk to the loopback game server: the screens' layouts and the
// alert's pictures from the app package, the message texts the test gives (so each alert can be
// told apart), the server as the game-server root, and the log collected from the end of SetUp.
// No maintenance reply is kept before or after. TearDown lets every request still out come back
// to nobody, so none lands in the next test.
class ServerSceneTestFixture : public SceneTestFixture {
protected:
    // `texts`: the localisation table, a property list.
    explicit ServerSceneTestFixture(const char* texts) : SceneTestFixture(1.0f / 60.0f), _texts(texts) {}

    void SetUp() override
    {
        SceneTestFixture::SetUp();
        MaintenanceScene::setDownloadJsonList(nullptr);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        ASSERT_TRUE(files->createDirectory(_dir.file("pack/localize")));
        ASSERT_TRUE(files->writeStringToFile(_texts, _dir.file("pack/localize/strings_eng.plist")));
        files->addSearchPath(_dir.file("pack/"));
        files->setDefaultResourceRootPath(testsupport::packagedResourcesPath());
        engine::MainThread::clear();
        engine::MainThread::markCurrentAsMain();
        ASSERT_TRUE(_server.isRunning());
        engine::HttpClient::getInstance()->setCaBundlePath(_server.caBundlePath());
        ASSERT_TRUE(ServerSettings::setGameServerUrl(_server.url()));
        _log.emplace();
    }

    void TearDown() override
    {
        MaintenanceScene::setDownloadJsonList(nullptr);
        _log.reset();
        SceneTestFixture::TearDown();
        engine::HttpClient::getInstance()->drain();
        engine::MainThread::drain();
        engine::MainThread::clear();
    }

    // The first alert box on the running scene, or null.
    static KWAlertLayer* alertOnScreen()
    {
        engine::Scene* running = director()->getRunningScene();
        if (running == nullptr) {
            return nullptr;
        }
        for (engine::Node* child : running->getChildren()) {
            if (auto* alert = dynamic_cast<KWAlertLayer*>(child)) {
                return alert;
            }
        }
        return nullptr;
    }

    // As on a fresh install: the test's table goes, so only the app package's texts are found.
    void keepOnlyThePackagedTexts()
    {
        ASSERT_TRUE(engine::FileUtils::getInstance()->removeFile(_dir.file("pack/localize/strings_eng.plist")));
        StringTranslator::Destroy();
    }

    // The text of every label of the first alert box in the running scene's tree dump, as the
    // player reads them ("" for a label that shows nothing); empty when no alert is shown.
    static std::vector<std::string> alertLabelTexts()
    {
        const testsupport::DumpTree tree(engine::dumpTree(director()->getRunningScene()));
        const std::vector<int> alerts = tree.ofKind("KWAlertLayer");
        std::vector<std::string> texts;
        if (alerts.empty()) {
            return texts;
        }
        for (int index : tree.below(alerts.front())) {
            const testsupport::DumpNode& node = tree.nodes()[static_cast<std::size_t>(index)];
            if (node.kind == "Label") {
                texts.push_back(node.field("text"));
            }
        }
        return texts;
    }

    // The caption of the alert's OK button; "(none)" without one.
    static std::string okCaptionOf(KWAlertLayer* alert)
    {
        engine::Node* menu = alert != nullptr ? alert->getChildByTag(KWAlertLayer::kTagMenu) : nullptr;
        engine::Node* button = menu != nullptr ? menu->getChildByTag(KWAlertLayer::kTagOkButton) : nullptr;
        auto* caption = button != nullptr ? button->getChildByTag<engine::Label>(KWAlertLayer::kTagCaption) : nullptr;
        return caption != nullptr ? caption->getString() : "(none)";
    }

    server::LoopbackGameServer _server;
    std::optional<testsupport::LogCapture> _log;

private:
    const char* _texts;
};
