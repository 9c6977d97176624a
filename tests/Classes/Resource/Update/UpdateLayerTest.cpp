/*
 * Drives the update page through whole updates against a loopback server and checks what is left
 * behind: stored versions, unpacked files, request counts, alerts and the next scene. SetUp()
 * registers the good answers and the starting settings. A test that needs a failure lays a fault
 * over one path before it opens the page, then clears it before pressing retry. Everything moves
 * only while the driver steps frames, so the tests wait with stepUntil() and look the page up
 * afresh through page() in every condition.
 */
#include "Classes/Core/Scene/ServerSceneTestFixture.h"
#include "Classes/Resource/Update/UpdateTestArchives.h"

#include "Core/File/KWFileUtils.h"
#include "Download/Download.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/PageMenu/QOXScene.h"
#include "Resource/ResourcesManager.h"
#include "Resource/Update/DownloadListFile.h"
#include "Resource/Update/DownloadTask.h"
#include "Resource/Update/UpdateLayer.h"
#include "Resource/Update/UpdateList.h"
#include "Resource/Update/UpdateProgressLayer.h"
#include "Resource/Update/UpdateTaskProgress.h"
#include "Resource/Update/Updater.h"

#include "engine/network/HttpClient.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/ControlButton.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

// The bracketed values are recognisable markers: an alert that reads "[retry]" took its message
// from the first key and not from the second.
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
        // The base fixture goes first, because the lines below already use its server and its
        // folder.
        ServerSceneTestFixture::SetUp();
        // Destroyed here and again in TearDown(), so that no master table loaded by one test is
        // seen by the next.
        QOXStaticDataCollection::destroy();
        engine::UserDefault::getInstance()->setBoolForKey("tutoClearFlg", true);
        // Older than the "0102.0000" the card answer carries, so a finished update shows as a
        // changed master version.
        engine::UserDefault::getInstance()->setStringForKey("masterVersion", "0101.0000");
        _server.setRoute("ver/dup", "{\"error_cd\":1,\"host\":\"" + _server.url() +
                                        "data/\",\"versions\":{\"1.0.1\":[\"a.zip\"]}}");
        // The wildcard is needed because the archive is requested below a size folder, as in
        // data/1.0.1/<size folder>/a.zip.
        _server.setRawRoute("data/1.0.1/*", makeTestArchive(_dir, "a", {{"texts/tips.txt", "T"}}), "application/zip");
        _server.setRoute("ver/vdu", "{\"error_cd\":100000}");
        _server.setRoute("ver/cdvCard",
                         "{\"error_cd\":0,\"ver\":\"0102.0000\",\"MODIFIED\":\"m\",\"M_CARDS\":[{\"1\":\"10011\"}]}");
        _server.setRoute("ver/cdvCommand", "{\"error_cd\":0,\"MODIFIED\":\"c\"}");
        _server.setRoute("ver/cdvEq", "{\"error_cd\":0,\"MODIFIED\":\"e\"}");
        // A marker value: the page sets its own read timeout while it is open, and the first test
        // expects to find 20 again after leaving it.
        engine::HttpClient::getInstance()->setTimeoutForRead(20);
        ResourcesManager::sharedManager()->setResorutionGroupSize();
    }

    void TearDown() override
    {
        QOXStaticDataCollection::destroy();
        ServerSceneTestFixture::TearDown();
    }

    // Gives null while no scene is shown or while the running layer is another one. Callers
    // therefore test the result before using it, also inside stepUntil() conditions, which run
    // while scenes change.
    static Resource::UpdateLayer* page()
    {
        KWScene* scene = shownScene();
        return scene != nullptr ? dynamic_cast<Resource::UpdateLayer*>(scene->getRunningLayer()) : nullptr;
    }

    // The page is not there as soon as changePageById() returns a result, so frames are stepped
    // until page() finds it.
    void openPage()
    {
        director()->runWithScene(KWScene::create());
        ASSERT_NE(QOXScene::changePageById(Resource::UpdateLayer::kPageId), nullptr);
        ASSERT_TRUE(_driver.stepUntil([] { return page() != nullptr; }));
    }

    // The running task, when it is the download.
    static Resource::DownloadTask* runningDownload()
    {
        Resource::UpdateList* list = page() != nullptr ? page()->getList() : nullptr;
        // The list may have no task, or a task of another type; both end as null here, so a
        // non-null result means the download is the current task.
        return list != nullptr ? dynamic_cast<Resource::DownloadTask*>(list->getTaskOrNull()) : nullptr;
    }

    // Counts exact path matches among the requests the server recorded. Those answered with a
    // fault count too, which is what lets the tests count attempts.
    std::size_t requestsOn(const std::string& path) const
    {
        std::size_t count = 0;
        for (const auto& request : _server.requests()) {
            count += request.path == path ? 1 : 0;
        }
        return count;
    }

    testsupport::TouchInjector _touches{_driver};
};

TEST_F(UpdateLayerTest, TheUpdateRunsItsTasksAndTheFinishButtonLeadsIntoTheGame)
{
    openPage();
    EXPECT_EQ(page()->getPageId(), Resource::UpdateLayer::kPageId);
    EXPECT_EQ(engine::HttpClient::getInstance()->getTimeoutForRead(), Resource::UpdateLayer::kReadTimeoutSeconds);

    // The null check comes first in the condition because the updater is reached through the page.
    ASSERT_TRUE(_driver.stepUntil([] { return page() != nullptr && page()->getUpdater()->isCompleted(); }));
    Resource::UpdateProgressLayer* progress = page()->getProgressLayer();
    ASSERT_NE(progress, nullptr);
    // Matches the size of the picture row checked below: ten tasks, ten pictures.
    EXPECT_EQ(page()->getUpdater()->getProgress()->getTasksDone(), 10);
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("dataVersion"), "1.0.1");
    EXPECT_EQ(ResourcesManager::sharedManager()->getMasterVersion(), "0102.0000");
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(KWFileUtils::writablePathForApp("texts/tips.txt")));
    // The updater is complete before the screen has necessarily drawn it; the extra frames let the
    // labels catch up.
    _driver.stepFrames(2);
    EXPECT_EQ(progress->getProgressName()->getString(), "Complete");
    EXPECT_EQ(progress->getGaugePercent()->getString(), "0.0%");
    // One picture per task, every one lit; a tip from the app's own tips.
    ASSERT_NE(progress->getTaskProgress(), nullptr);
    const auto& pictures = progress->getTaskProgress()->getItems();
    ASSERT_EQ(pictures.size(), 10u);
    for (const Resource::UpdateTaskProgressItem& picture : pictures) {
        EXPECT_EQ(picture.getStatus(), Resource::UpdateTaskProgressItem::STATUS_DONE);
    }
    EXPECT_FALSE(progress->getTipsText()->getString().empty());

    // The finish timeline shows the button, which sends the player to the web scene.
    auto* button =
        dynamic_cast<engine::ControlButton*>(progress->getChildByTag(Resource::UpdateProgressLayer::kFinishButtonTag));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(_driver.stepUntil([&] { return button->isVisible(); }));
    // The middle of the button in its own coordinates, half its width and half its height, is
    // turned into world coordinates, so the tap lands wherever the layout puts the button.
    engine::Size size = button->getContentSize();
    _touches.tap(button->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f)));
    ASSERT_TRUE(_driver.stepUntil(
        [] { return shownScene() != nullptr && shownScene()->getSceneId() == scene_def::SCENE_WEB; }));
    _driver.stepFrames(2);
    // The value from SetUp() is back, so the page's longer-lived setting does not leak into the
    // scenes after it.
    EXPECT_EQ(engine::HttpClient::getInstance()->getTimeoutForRead(), 20);
}

// The downloader gives up on an archive after its own paced retries: the page shows its retry
// alert once, and the player's retry fetches the archive again and the update goes on to the end.
TEST_F(UpdateLayerTest, ADownloadThatGivesUpReachesTheRetryAlertAndARetryCompletesIt)
{
    using namespace std::chrono_literals;
    // Faults and request counts go by the full path, so the size folder is asked of the same
    // function the download list offers instead of being written out.
    const std::string archive = "data/1.0.1/" + Resource::DownloadListFile::currentSizeFolder("") + "/a.zip";
    _server.failPath(archive, server::LoopbackGameServer::Fault::serverError(503));
    openPage();

    // Wider limits than the default, since the alert comes only after the downloader has used up
    // its paced attempts.
    ASSERT_TRUE(_driver.stepUntil([] { return alertOnScreen() != nullptr; }, 6000, 60s));
    ASSERT_NE(runningDownload(), nullptr);
    EXPECT_TRUE(runningDownload()->getDownloader()->hasGivenUp());
    EXPECT_EQ(requestsOn(archive), static_cast<std::size_t>(Download::kMaxAttempts));
    KWAlertLayer* alert = alertOnScreen();
    EXPECT_EQ(alert->getMessage(), "[retry]");

    // Waiting for the player: nothing more is fetched, no second alert, nothing stored.
    _driver.stepSeconds(20.0);
    // Comparing the pointer shows that the very same alert is still up, not a new one with the
    // same text.
    EXPECT_EQ(alertOnScreen(), alert);
    EXPECT_EQ(requestsOn(archive), static_cast<std::size_t>(Download::kMaxAttempts));
    // The version report comes after the archive, so none may have been sent while the download is
    // stuck.
    EXPECT_EQ(requestsOn("ver/vdu"), 0u);
    EXPECT_NE(runningDownload(), nullptr);
    // The second argument is what an unset key returns; reading it back shows that no version was
    // stored.
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("dataVersion", "0.0.0"), "0.0.0");

    // The fault has to go before the button is pressed, or the new attempt would meet the same
    // 503.
    _server.clearFaults();
    alert->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
    ASSERT_TRUE(_driver.stepUntil([] { return page() != nullptr && page()->getUpdater()->isCompleted(); }, 6000, 30s));
    // Exactly one fetch more than the failed round: the first attempt after the retry succeeds.
    EXPECT_EQ(requestsOn(archive), static_cast<std::size_t>(Download::kMaxAttempts) + 1);
    EXPECT_EQ(requestsOn("ver/vdu"), 1u);
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("dataVersion"), "1.0.1");
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(KWFileUtils::writablePathForApp("texts/tips.txt")));
    EXPECT_EQ(alertOnScreen(), nullptr);
}

// On a fresh install nothing is downloaded yet: the alert still shows its message and caption.
TEST_F(UpdateLayerTest, TheDownloadFailureAlertOfAFreshInstallShowsItsTexts)
{
    using namespace std::chrono_literals;
    // Done before the page opens, so that the alert has only the packaged texts to draw on and not
    // the fixture's markers.
    keepOnlyThePackagedTexts();
    _server.failPath("data/1.0.1/" + Resource::DownloadListFile::currentSizeFolder("") + "/a.zip",
                     server::LoopbackGameServer::Fault::serverError(503));
    openPage();
    ASSERT_TRUE(_driver.stepUntil([] { return alertOnScreen() != nullptr; }, 6000, 60s));
    const std::vector<std::string> texts = alertLabelTexts();
    ASSERT_EQ(texts.size(), 2u) << ::testing::PrintToString(texts);
    for (const std::string& text : texts) {
        EXPECT_FALSE(text.empty()) << ::testing::PrintToString(texts);
    }
}

// A failed request still gets the page's own retry, which sends the request again.
TEST_F(UpdateLayerTest, AFailedVersionReportIsSentAgainByTheRetry)
{
    using namespace std::chrono_literals;
    _server.failPath("ver/vdu", server::LoopbackGameServer::Fault::serverError(503));
    openPage();
    ASSERT_TRUE(_driver.stepUntil([] { return alertOnScreen() != nullptr; }, 6000, 30s));
    // One request only: unlike the archive, the report is not repeated until the player asks for
    // it.
    EXPECT_EQ(requestsOn("ver/vdu"), 1u);
    _server.clearFaults();
    alertOnScreen()->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
    ASSERT_TRUE(_driver.stepUntil([] { return page() != nullptr && page()->getUpdater()->isCompleted(); }, 6000, 30s));
    // The failed report and the one sent by the retry; the update then runs to its end without
    // starting over.
    EXPECT_EQ(requestsOn("ver/vdu"), 2u);
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("dataVersion"), "1.0.1");
}

} // namespace
