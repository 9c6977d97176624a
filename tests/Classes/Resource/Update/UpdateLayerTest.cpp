#include "Classes/Core/Scene/ServerSceneTestFixture.h"
#include "Classes/Resource/Update/UpdateTestArchives.h"

#include "Core/File/KWFileUtils.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/PageMenu/QOXScene.h"
#include "Resource/ResourcesManager.h"
#include "Resource/Update/UpdateLayer.h"
#include "Resource/Update/UpdateProgressLayer.h"
#include "Resource/Update/Updater.h"

#include "engine/network/HttpClient.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/ControlButton.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kTexts = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>ConnectionError_Retry</key><string>[retry]</string>
<key>ConnectionError_Retry_Contact</key><string>[contact]</string>
</dict></plist>)";

// The resource-update page in the menu scene, against the loopback server: the download list,
// one archive, the version report and the three master tables.
class UpdateLayerTest : public ServerSceneTestFixture {
protected:
    UpdateLayerTest() : ServerSceneTestFixture(kTexts) {}

    void SetUp() override
    {
        ServerSceneTestFixture::SetUp();
        QOXStaticDataCollection::destroy();
        engine::UserDefault::getInstance()->setBoolForKey("tutoClearFlg", true);
        engine::UserDefault::getInstance()->setStringForKey("masterVersion", "0101.0000");
        _server.setRoute("ver/dup", "{\"error_cd\":1,\"host\":\"" + _server.url() +
                                        "data/\",\"versions\":{\"1.0.1\":[\"a.zip\"]}}");
        _server.setRawRoute("data/1.0.1/*", makeTestArchive(_dir, "a", {{"texts/tips.txt", "T"}}), "application/zip");
        _server.setRoute("ver/vdu", "{\"error_cd\":100000}");
        _server.setRoute("ver/cdvCard",
                         "{\"error_cd\":0,\"ver\":\"0102.0000\",\"MODIFIED\":\"m\",\"M_CARDS\":[{\"1\":\"10011\"}]}");
        _server.setRoute("ver/cdvCommand", "{\"error_cd\":0,\"MODIFIED\":\"c\"}");
        _server.setRoute("ver/cdvEq", "{\"error_cd\":0,\"MODIFIED\":\"e\"}");
        engine::HttpClient::getInstance()->setTimeoutForRead(20);
        ResourcesManager::sharedManager()->setResorutionGroupSize();
    }

    void TearDown() override
    {
        QOXStaticDataCollection::destroy();
        ServerSceneTestFixture::TearDown();
    }

    static Resource::UpdateLayer* page()
    {
        KWScene* scene = shownScene();
        return scene != nullptr ? dynamic_cast<Resource::UpdateLayer*>(scene->getRunningLayer()) : nullptr;
    }

    testsupport::TouchInjector _touches{_driver};
};

TEST_F(UpdateLayerTest, TheUpdateRunsItsTasksAndTheFinishButtonLeadsIntoTheGame)
{
    director()->runWithScene(KWScene::create());
    ASSERT_NE(QOXScene::changePageById(Resource::UpdateLayer::kPageId), nullptr);
    ASSERT_TRUE(_driver.stepUntil([] { return page() != nullptr; }));
    EXPECT_EQ(page()->getPageId(), Resource::UpdateLayer::kPageId);
    EXPECT_EQ(engine::HttpClient::getInstance()->getTimeoutForRead(), Resource::UpdateLayer::kReadTimeoutSeconds);

    ASSERT_TRUE(_driver.stepUntil([] { return page() != nullptr && page()->getUpdater()->isCompleted(); }));
    Resource::UpdateProgressLayer* progress = page()->getProgressLayer();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(page()->getUpdater()->getProgress()->getTasksDone(), 10);
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("dataVersion"), "1.0.1");
    EXPECT_EQ(ResourcesManager::sharedManager()->getMasterVersion(), "0102.0000");
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(KWFileUtils::writablePathForApp("texts/tips.txt")));
    _driver.stepFrames(2);
    EXPECT_EQ(progress->getProgressName()->getString(), "Complete");
    EXPECT_EQ(progress->getGaugePercent()->getString(), "0.0%");

    // The finish timeline shows the button, which sends the player to the web scene.
    auto* button =
        dynamic_cast<engine::ControlButton*>(progress->getChildByTag(Resource::UpdateProgressLayer::kFinishButtonTag));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(_driver.stepUntil([&] { return button->isVisible(); }));
    engine::Size size = button->getContentSize();
    _touches.tap(button->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f)));
    ASSERT_TRUE(_driver.stepUntil(
        [] { return shownScene() != nullptr && shownScene()->getSceneId() == scene_def::SCENE_WEB; }));
    _driver.stepFrames(2);
    EXPECT_EQ(engine::HttpClient::getInstance()->getTimeoutForRead(), 20);
}

} // namespace
