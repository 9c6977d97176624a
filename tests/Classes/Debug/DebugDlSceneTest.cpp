/*
 * Runs the debug download scene against a loopback server and follows an address from the store or
 * the edit box through the request to the unpacked file. Success shows as a file under AppData, no
 * alert and no remaining download object; failure shows as an alert, with the download object kept
 * until OK is pressed. An empty store and the bare server root both lead to the default address.
 * Waits are limited in frames and in wall time, because the scene runs on the driver's clock while
 * the transfer takes real time.
 */
#include "Classes/Connection/LayerTestFixture.h"

#include "Connection/ServerSettings.h"
#include "Core/Widget/KWAlertLayer.h"
#include "Debug/DebugDlScene.h"
#include "Debug/TestBattleEditBox.h"
#include "Resource/Update/DownloadResumePoint.h"
#include "support/NodeSearch.h"
#include "support/TouchInjector.h"
#include "support/ZipBuilder.h"

#include "engine/director/Director.h"
#include "engine/platform/UserDefault.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace {

using server::LoopbackGameServer;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Both paths are appended directly to the server's url, which therefore has to end in a slash, and
// they are compared in this form with the paths of the logged requests.
constexpr const char* kDefaultPath = "data/debug/1.zip";
constexpr const char* kOtherPath = "data/debug/other.zip";

// The download tool on screen over the loopback server, which serves a one-file archive at the
// default address and another at a second one. Frames run at 1/60 s of the clock.
class DebugDlSceneTest : public LayerTestFixture {
public:
    void SetUp() override
    {
        LayerTestFixture::SetUp();
        serveArchive(kDefaultPath, "debug/default.txt");
        serveArchive(kOtherPath, "debug/other.txt");
    }
    // The scene is released first, while everything the base class set up for it still exists.
    void TearDown() override
    {
        _scene.reset();
        LayerTestFixture::TearDown();
    }

    // The entry's text names the path it was served from, and each archive unpacks to a file name
    // of its own, so a test can tell which address was fetched.
    void serveArchive(const std::string& path, const std::string& entry)
    {
        testsupport::ZipBuilder archive;
        archive.add(entry, "fetched " + path + "\n");
        _server.setRawRoute(path, archive.bytes(), "application/zip");
    }

    // May be called again within a test: _scene then lets go of the old scene and a new one is
    // built, which has to read the stored address afresh.
    DebugDlScene* openScene()
    {
        _scene = DebugDlScene::create();
        if (_scene == nullptr) {
            ADD_FAILURE() << "no scene";
            return nullptr;
        }
        engine::Director::getInstance()->replaceScene(_scene.get());
        _driver.stepFrames(2);
        return _scene.get();
    }
    engine::ControlButton* button(const std::string& title) const
    {
        return dynamic_cast<engine::ControlButton*>(testsupport::findNode(_scene.get(), [&](engine::Node* node) {
            auto* control = dynamic_cast<engine::ControlButton*>(node);
            return control != nullptr && control->getTitleForState(engine::Control::State::NORMAL) == title;
        }));
    }
    // Reports a missing button by its title and returns false, so a caller's ASSERT_TRUE stops the
    // test before it waits for something that was never started.
    bool press(const std::string& title)
    {
        engine::ControlButton* control = button(title);
        EXPECT_NE(control, nullptr) << title;
        return control != nullptr && _touches.tap(control);
    }
    std::string boxText() const
    {
        return _scene != nullptr && _scene->getUrlBox() != nullptr ? _scene->getUrlBox()->getBoxString() : "(no box)";
    }
    KWAlertLayer* alert() const
    {
        return _scene != nullptr ? dynamic_cast<KWAlertLayer*>(_scene->getChildByName(DebugDlScene::kAlertName))
                                 : nullptr;
    }
    static std::string messageOf(KWAlertLayer* shown)
    {
        auto* message = shown != nullptr ? shown->getChildByTag<engine::Label>(KWAlertLayer::kTagMessage) : nullptr;
        return message != nullptr ? message->getString() : "(no message)";
    }
    int requestsFor(const std::string& path) const
    {
        int count = 0;
        for (const LoopbackGameServer::Request& request : _server.requests()) {
            count += request.path == path ? 1 : 0;
        }
        return count;
    }
    std::string defaultUrl() const { return _server.url() + kDefaultPath; }
    static std::string stored() { return engine::UserDefault::getInstance()->getStringForKey(DebugDlScene::kUrlKey); }
    static void store(const std::string& url)
    {
        engine::UserDefault::getInstance()->setStringForKey(DebugDlScene::kUrlKey, url);
    }
    bool unpacked(const std::string& entry) const { return fs::exists(_dir.file("AppData/" + entry)); }

    // Presses Download and runs until the downloader reports its end, bounded by wall time.
    bool downloadToTheEnd()
    {
        if (!press("Download")) {
            return false;
        }
        EXPECT_TRUE(busy());
        // Waits for success only: after a failure the download object stays until the alert is
        // answered, so the condition is not met and the result is false. The 600 frames are 10 s
        // of the driver's clock.
        return _driver.stepUntil([&] { return _scene->getDownload() == nullptr && !busy(); }, 600, 15s);
    }

    // Keeps the scene alive after the director has replaced it, so its state can still be checked
    // then.
    engine::RefPtr<DebugDlScene> _scene;
    testsupport::TouchInjector _touches{_driver};
};

TEST_F(DebugDlSceneTest, AFreshInstallShowsAndFetchesTheDefaultAddress)
{
    ASSERT_NE(openScene(), nullptr);
    EXPECT_EQ(boxText(), defaultUrl());
    EXPECT_EQ(DebugDlScene::getDefaultUrl(), ServerSettings::getGameServerUrl() + "data/debug/1.zip");
    ASSERT_TRUE(downloadToTheEnd());
    EXPECT_TRUE(unpacked("debug/default.txt"));
    EXPECT_FALSE(unpacked("debug/other.txt"));
    EXPECT_EQ(alert(), nullptr);
    // Exactly one request, so the file was neither fetched twice nor tried again.
    EXPECT_EQ(requestsFor(kDefaultPath), 1);
}

TEST_F(DebugDlSceneTest, ATypedAddressIsStoredWhenEditingEndsShownNextTimeAndFetched)
{
    ASSERT_NE(openScene(), nullptr);
    engine::EditBox* field = _scene->getUrlBox()->getEditBox();
    ASSERT_NE(field, nullptr);
    field->setText("");
    field->simulateTyping(_server.url() + kOtherPath);
    // Typing alone must not reach the store; the address is written when the edit ends.
    EXPECT_EQ(stored(), "");
    field->simulateReturn();
    EXPECT_EQ(stored(), _server.url() + kOtherPath);

    ASSERT_NE(openScene(), nullptr);
    EXPECT_EQ(boxText(), _server.url() + kOtherPath);
    ASSERT_TRUE(downloadToTheEnd());
    EXPECT_TRUE(unpacked("debug/other.txt"));
    EXPECT_FALSE(unpacked("debug/default.txt"));
}

TEST_F(DebugDlSceneTest, TheBareServerRootStandsForTheDefaultAddress)
{
    store(ServerSettings::getGameServerUrl());
    ASSERT_NE(openScene(), nullptr);
    EXPECT_EQ(boxText(), defaultUrl());
}

TEST_F(DebugDlSceneTest, ResetStoresTheServerRootAndTheNextDownloadFetchesTheDefault)
{
    store(_server.url() + kOtherPath);
    ASSERT_NE(openScene(), nullptr);
    EXPECT_EQ(boxText(), _server.url() + kOtherPath);
    ASSERT_TRUE(press("Reset"));
    // Reset stores the bare root, not the full default address. The root is read as the default,
    // so the box shows the default although the store holds something shorter.
    EXPECT_EQ(stored(), ServerSettings::getGameServerUrl());
    EXPECT_EQ(boxText(), defaultUrl());
    EXPECT_EQ(_scene->getUrlBox()->getEditBox()->getPlaceHolder(), defaultUrl());
    ASSERT_TRUE(downloadToTheEnd());
    EXPECT_TRUE(unpacked("debug/default.txt"));
    EXPECT_EQ(requestsFor(kOtherPath), 0);
}

TEST_F(DebugDlSceneTest, AStalledReplyEndsAtTheTimeLimitWithTheFailureAlertAndOkReturnsToIdle)
{
    // The stall of 20 s is far longer than the scene's time limit, so the limit and not the reply
    // ends the download.
    _server.failPath(kDefaultPath, LoopbackGameServer::Fault::stallFor(20s));
    ASSERT_NE(openScene(), nullptr);
    ASSERT_TRUE(press("Download"));
    // Waits until the server has seen the request. The frame count is set so high that the 10 s of
    // wall time are the limit that matters.
    ASSERT_TRUE(_driver.stepUntil([&] { return requestsFor(kDefaultPath) >= 1; }, 100000, 10s));
    // Still within the limit: nothing is reported.
    _driver.stepSeconds(4.5);
    EXPECT_EQ(alert(), nullptr);
    EXPECT_TRUE(busy());
    // Sixty frames are one second, so after the 4.5 s above the alert has to appear between 4.5
    // and 5.5 s after the request was seen.
    ASSERT_TRUE(_driver.stepUntil([&] { return alert() != nullptr; }, 60, 5s));
    EXPECT_EQ(messageOf(alert()), "Failed download.");
    EXPECT_FALSE(busy());
    // The download object is still there while the alert shows, though its transfer has stopped;
    // answering OK is what clears it.
    ASSERT_NE(_scene->getDownload(), nullptr);
    EXPECT_FALSE(_scene->getDownload()->isDownloading()) << "the transfer is cancelled at the limit";

    alert()->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
    _driver.stepFrames(1);
    EXPECT_EQ(alert(), nullptr);
    EXPECT_EQ(_scene->getDownload(), nullptr);
    EXPECT_FALSE(unpacked("debug/default.txt"));
}

// The saved count is 3 while the list has one file. A download that started from that count would
// find nothing left to fetch, so the scene must ignore it.
TEST_F(DebugDlSceneTest, AStoredResourceCountPastTheOneFileStillFetchesIt)
{
    // A resume point left by the resource download, even one kept for this very list.
    Resource::DownloadResumePoint::save({defaultUrl()}, 3);
    ASSERT_NE(openScene(), nullptr);
    ASSERT_TRUE(downloadToTheEnd());
    EXPECT_TRUE(unpacked("debug/default.txt"));
    EXPECT_EQ(alert(), nullptr);
}

TEST_F(DebugDlSceneTest, AnHttpAddressEndsInTheFailureAlert)
{
    std::string plain = _server.url() + kDefaultPath;
    // Swaps the first five characters, "https", for "http" and leaves host, port and path alone;
    // this relies on the server's url starting with "https".
    plain.replace(0, std::string("https").size(), "http");
    store(plain);
    ASSERT_NE(openScene(), nullptr);
    EXPECT_EQ(boxText(), plain);
    ASSERT_TRUE(press("Download"));
    ASSERT_TRUE(_driver.stepUntil([&] { return alert() != nullptr; }, 400, 15s));
    EXPECT_EQ(messageOf(alert()), "Failed download.");
    // No request arrived, so the plain address fails before anything is asked of the server.
    EXPECT_EQ(requestsFor(kDefaultPath), 0);
    EXPECT_FALSE(unpacked("debug/default.txt"));
}

TEST_F(DebugDlSceneTest, LeavingDuringADownloadStopsItAndTakesTheIndicatorAway)
{
    _server.failPath(kDefaultPath, LoopbackGameServer::Fault::stallFor(20s));
    ASSERT_NE(openScene(), nullptr);
    ASSERT_TRUE(press("Download"));
    ASSERT_TRUE(busy());
    // The stall keeps the transfer unfinished at this point, so the change of scene is what has to
    // stop it and remove the indicator.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    _driver.stepFrames(2);
    EXPECT_FALSE(busy());
    EXPECT_EQ(_scene->getDownload(), nullptr);
}

} // namespace
