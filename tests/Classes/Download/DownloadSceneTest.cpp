#include "Classes/Core/Scene/ServerSceneTestFixture.h"
#include "Classes/Resource/Update/UpdateTestArchives.h"

#include "Core/File/KWFileUtils.h"
#include "Core/Json/KWJSON.h"
#include "Core/Scene/SceneManager.h"
#include "Download/Download.h"
#include "Download/DownloadLayer.h"
#include "Download/DownloadScene.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "Resource/ResourcesManager.h"
#include "Resource/Update/DownloadResumePoint.h"

#include "engine/platform/SecureStore.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/ControlButton.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

constexpr const char* kTexts = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>ConnectionError_Retry</key><string>[retry]</string>
<key>ConnectionError_Retry_Contact</key><string>[contact]</string>
<key>DownloadLayer_001</key><string>[stall]</string>
<key>KWAlertLayer_001</key><string>[ok]</string>
</dict></plist>)";

// The download scene against the loopback server: a kept list of two archives, the version
// report, and a registered device.
class DownloadSceneTest : public ServerSceneTestFixture {
protected:
    DownloadSceneTest() : ServerSceneTestFixture(kTexts) {}

    void SetUp() override
    {
        ServerSceneTestFixture::SetUp();
        engine::SecureStore::getInstance()->setStringForKey("preRequestData", "login-blob");
        engine::UserDefault::getInstance()->setBoolForKey("tutoClearFlg", true);
        engine::UserDefault::getInstance()->setStringForKey("dataVersion", "1.0.0");
        // The downloaded resources' probe files, so the version report names the new version.
        engine::FileUtils* files = engine::FileUtils::getInstance();
        for (const char* probe :
             {"images/character_skin/base/10011.png", "ccbi/tutorial/BattleTutoLayer.ccbi", "sounds/mapping.plist"}) {
            const std::string path = _dir.file(std::string("pack/") + probe);
            ASSERT_TRUE(files->createDirectory(path.substr(0, path.rfind('/'))));
            ASSERT_TRUE(files->writeStringToFile("probe", path));
        }
        _server.setRawRoute("data/1.1.0/s/a.zip", makeTestArchive(_dir, "a", {{"texts/a.txt", "A"}}),
                            "application/zip");
        _server.setRawRoute("data/1.1.0/s/b.zip", makeTestArchive(_dir, "b", {{"texts/b.txt", "B"}}),
                            "application/zip");
        _server.setRoute("ver/vdu", "{\"error_cd\":100000}");
        DownloadScene::setDownloadList(KWJSON::createWithJSONString(
            ("{\"error_cd\":1,\"host\":\"" + _server.url() + "data/\",\"versions\":{\"1.1.0\":[\"a.zip\",\"b.zip\"]}}")
                .c_str()));
    }

    void TearDown() override
    {
        DownloadScene::setDownloadList(nullptr);
        QOXStaticDataCollection::destroy();
        ServerSceneTestFixture::TearDown();
    }

    static DownloadLayer* layer()
    {
        KWScene* scene = shownScene();
        if (scene == nullptr || scene->getSceneId() != scene_def::SCENE_DOWNLOAD ||
            scene->getContainerLayer() == nullptr) {
            return nullptr;
        }
        for (engine::Node* child : scene->getContainerLayer()->getChildren()) {
            if (auto* found = dynamic_cast<DownloadLayer*>(child)) {
                return found;
            }
        }
        return nullptr;
    }

    void openScene()
    {
        director()->runWithScene(KWScene::create());
        SceneManager::sharedManager()->replace(scene_def::SCENE_DOWNLOAD);
        ASSERT_TRUE(_driver.stepUntil([] { return layer() != nullptr; }));
    }

    testsupport::TouchInjector _touches{_driver};
};

TEST_F(DownloadSceneTest, WithALoginTheKeptListIsDownloadedReportedAndTheFinishButtonLeadsOn)
{
    openScene();
    EXPECT_EQ(layer()->getUrls().size(), 2u);
    ASSERT_TRUE(_driver.stepUntil(
        [] { return engine::UserDefault::getInstance()->getStringForKey("dataVersion") == "1.1.0"; }));
    EXPECT_EQ(layer()->getGaugePercent()->getString(), "100.00%");
    EXPECT_EQ(layer()->getFileCount()->getString(), "2 / 2");
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("dataDlFinishCount", -1), 0);
    EXPECT_EQ(engine::FileUtils::getInstance()->getStringFromFile(KWFileUtils::writablePathForApp("texts/b.txt")), "B");
    const auto requests = _server.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[2].path, "ver/vdu");
    EXPECT_EQ(requests[2].field("ver").value_or(""), "1.1.0");

    auto* button = dynamic_cast<engine::ControlButton*>(layer()->getChildByTag(DownloadLayer::kFinishButtonTag));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(_driver.stepUntil([&] { return button->isVisible(); }));
    engine::Size size = button->getContentSize();
    _touches.tap(button->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f)));
    ASSERT_TRUE(_driver.stepUntil(
        [] { return shownScene() != nullptr && shownScene()->getSceneId() == scene_def::SCENE_WEB; }));
}

TEST_F(DownloadSceneTest, AVersionReportAnsweredWithZeroLeadsBackToTheTitleAndStoresNothing)
{
    _server.setRoute("ver/vdu", "{\"error_cd\":0}");
    openScene();
    auto alert = [] {
        return dynamic_cast<KWAlertLayer*>(director()->getRunningScene()->getChildByTag(KWAlertLayer::kTagAlert));
    };
    ASSERT_TRUE(_driver.stepUntil([&] { return alert() != nullptr; }));
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("dataVersion"), "1.0.0");
    EXPECT_EQ(okCaptionOf(alert()), "O K");
}

TEST_F(DownloadSceneTest, TwentySecondsWithoutAFinishedArchiveShowTheStallAlertOnce)
{
    _server.failPath("data/1.1.0/s/a.zip", server::LoopbackGameServer::Fault::stallFor(std::chrono::seconds(25)));
    openScene();
    auto stallAlerts = [] {
        int count = 0;
        for (engine::Node* child : director()->getRunningScene()->getChildren()) {
            count += child->getTag() == DownloadLayer::kStallAlertTag ? 1 : 0;
        }
        return count;
    };
    _driver.stepSeconds(19.0);
    EXPECT_EQ(stallAlerts(), 0);
    _driver.stepSeconds(1.5);
    EXPECT_EQ(stallAlerts(), 1);
    _driver.stepSeconds(21.0);
    EXPECT_EQ(stallAlerts(), 1);
    _server.clearFaults();
}

} // namespace
