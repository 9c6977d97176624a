/*
 * Runs the download of a stage background against a loopback server and a device folder, and
 * compares three views of the result: the processor's own state, the files on the device and the
 * requests the server received. SetUp stores the stage data and login blob and serves three
 * layers, and a test then changes the server or the device before it calls startProcessor. From
 * there runUntilEnded waits for completion or for an alert, and the failure tests press the
 * alert's button to send the failed layer through a second round.
 */
#include "Classes/Connection/LayerTestFixture.h"

#include "Battle/BattleDataManager.h"
#include "Battle/DownloadResourceProcessor.h"
#include "Battle/System.h"
#include "BattleRecordFixture.h"

#include "engine/base/Ref.h"
#include "engine/scene/Image.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Fault = server::LoopbackGameServer::Fault;

// Stored as the login blob in SetUp and expected back unchanged in the `ldata` field of a download
// request.
constexpr const char* kBlob = "REwt+QkxPQg=";

// The stage's background 7 in the large resource directory: three layers on the server, none on
// the device yet. Alerts go on the page scene.
class DownloadResourceProcessorTest : public LayerTestFixture {
public:
    void SetUp() override
    {
        LayerTestFixture::SetUp();
        chooseResourceDirectory(true);
        storeLoginBlob(kBlob);
        BattleDataManager* manager = Battle::System::sharedSystem()->getDataManager();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // stage data.
        ASSERT_NE(manager, nullptr);
        manager->setupStageWithData(battletest::textDictionary({{"key", "k"}, {"background_id", "7"}}));
        // One pixel with four channels, encoded as a genuine PNG, because an answer that is no
        // picture counts as a failed layer. The bytes are kept in a string so that they can be
        // both served and compared with the stored file.
        const unsigned char pixel[] = {10, 20, 30, 255};
        std::vector<unsigned char> png = engine::Image::encodePng(pixel, 1, 1, true);
        _png.assign(png.begin(), png.end());
        for (int layer = 1; layer <= 3; ++layer) {
            servePicture(layer);
        }
    }

    // Public and static because the lambdas of FailedLayerCase call it from outside the class.
    // Layer 3 gives "sp/image/battle_bg/resources-large/7-3.png".
    static std::string serverPath(int layer)
    {
        return "sp/image/battle_bg/resources-large/7-" + std::to_string(layer) + ".png";
    }
    // Ends like the server path but starts under "images" in the test's folder, so layer 3 is
    // "images/battle_bg/resources-large/7-3.png" there.
    std::string localPath(int layer) const
    {
        return _dir.file("images/battle_bg/resources-large/7-" + std::to_string(layer) + ".png");
    }
    void servePicture(int layer) { _server.setRawRoute(serverPath(layer), _png, "image/png"); }
    bool onDevice(int layer) const { return engine::FileUtils::getInstance()->isFileExist(localPath(layer)); }

    DownloadResourceProcessor* startProcessor()
    {
        // Keys and display target are set before execute because a run can complete inside that
        // call, as it does when no layer is missing. A second call replaces the processor held
        // from the first.
        _processor = DownloadResourceProcessor::create();
        _processor->addWithKeys(
            {DownloadResourceProcessor::PROCESS_START_BG, DownloadResourceProcessor::PROCESS_CONNECTING});
        _processor->setDisplayTargetNode(_scene);
        _processor->execute();
        return _processor.get();
    }
    bool runUntilEnded()
    {
        // A run with a failed layer stops at the alert without completing, so waiting for
        // completion alone would not end. The caller still has to check which of the two happened.
        return runUntil([&] { return _processor->isCompleted() || alertOnScreen() != nullptr; });
    }

    std::string _png;
    engine::RefPtr<DownloadResourceProcessor> _processor;
};

TEST_F(DownloadResourceProcessorTest, EveryMissingLayerIsFetchedAndKeptOnTheDevice)
{
    startProcessor();
    // Checked before the test waits for anything: the three requests are under way as soon as
    // execute returns.
    EXPECT_TRUE(_processor->isDownloading());
    EXPECT_EQ(_processor->getDownloading().size(), 3u);
    EXPECT_FALSE(_processor->isCompleted());
    ASSERT_TRUE(runUntilEnded());

    EXPECT_TRUE(_processor->isCompleted());
    EXPECT_FALSE(_processor->isDownloading());
    EXPECT_FALSE(_processor->isFailedToDownload());
    for (int layer = 1; layer <= 3; ++layer) {
        ASSERT_TRUE(onDevice(layer)) << layer;
        EXPECT_EQ(engine::FileUtils::getInstance()->getStringFromFile(localPath(layer)), _png);
        EXPECT_EQ(requestsOn(serverPath(layer)).size(), 1u) << layer;
    }
    EXPECT_EQ(requestsOn(serverPath(1)).front().field("ldata"), kBlob);
}

TEST_F(DownloadResourceProcessorTest, LayersOnTheDeviceAreNotFetchedAndNoneMissingCompletesAtOnce)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    ASSERT_TRUE(files->createDirectory(_dir.file("images/battle_bg/resources-large")));
    // Layer 2 is put in place by hand, which leaves layers 1 and 3 to fetch and explains the two
    // requests counted below.
    ASSERT_TRUE(files->writeStringToFile(_png, localPath(2)));
    startProcessor();
    ASSERT_TRUE(runUntilEnded());
    EXPECT_TRUE(_processor->isCompleted());
    EXPECT_EQ(requestsOn(serverPath(2)).size(), 0u);
    EXPECT_EQ(_server.requestCount(), 2u);

    // Drops the two requests of the first run, so the count at the end belongs to the second run
    // alone.
    _server.clearRequests();
    startProcessor();
    EXPECT_TRUE(_processor->isCompleted()) << "everything is there";
    // Gives a stray request time to reach the server; without the wait, a count of zero would
    // prove little.
    settle();
    EXPECT_EQ(_server.requestCount(), 0u);
}

// A layer that could not be fetched, or whose answer is no picture, is offered again once the
// others have ended; the processor completes only when every layer is on the device.
struct FailedLayerCase {
    const char* name;
    // Takes the running test as an argument because the cases are built before there is a fixture
    // whose server they could change.
    std::function<void(DownloadResourceProcessorTest&)> breakLayer;
};

void PrintTo(const FailedLayerCase& c, std::ostream* out)
{
    *out << c.name;
}

class FailedLayerTest : public DownloadResourceProcessorTest, public ::testing::WithParamInterface<FailedLayerCase> {};

TEST_P(FailedLayerTest, IsOfferedAgainAfterTheOthersEnded)
{
    // Has to come before the start, since the requests go out during execute. SetUp has served the
    // three layers by then, so this spoils layer 3 only.
    GetParam().breakLayer(*this);
    startProcessor();
    ASSERT_TRUE(runUntilEnded());

    KWAlertLayer* alert = alertOnScreen();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getMessage(), kRetryText);
    EXPECT_EQ(captionOf(alert), "Retry");
    EXPECT_FALSE(_processor->isCompleted());
    EXPECT_FALSE(_processor->isDownloading());
    ASSERT_EQ(_processor->getFailed().size(), 1u);
    EXPECT_EQ(_processor->getFailed().front().resourcePath, serverPath(3));
    EXPECT_EQ(_processor->getFailed().front().localPath, localPath(3));
    // The layers that arrived are kept although the run as a whole did not complete.
    EXPECT_TRUE(onDevice(1));
    EXPECT_TRUE(onDevice(2));
    EXPECT_FALSE(onDevice(3));

    // The two calls together cover each case: clearing faults undoes the server error, and serving
    // the picture again restores the missing route and replaces the HTML answer.
    _server.clearFaults();
    servePicture(3);
    alert->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
    EXPECT_TRUE(_processor->isDownloading());
    ASSERT_TRUE(runUntil([&] { return _processor->isCompleted(); }));
    EXPECT_TRUE(onDevice(3));
    // One request from the failed round and one from the retry.
    EXPECT_EQ(requestsOn(serverPath(3)).size(), 2u);
    EXPECT_EQ(requestsOn(serverPath(1)).size(), 1u) << "only the failed one again";
}

// Three ways to lose layer 3: no route for it, an error status, and an answer that arrives but
// holds HTML where a picture is expected.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailedLayerTest,
    ::testing::Values(FailedLayerCase{"NotFound",
                                      [](DownloadResourceProcessorTest& t) {
                                          t._server.removeRoute(DownloadResourceProcessorTest::serverPath(3));
                                      }},
                      FailedLayerCase{"ServerError",
                                      [](DownloadResourceProcessorTest& t) {
                                          t._server.failPath(DownloadResourceProcessorTest::serverPath(3),
                                                             Fault::serverError(500));
                                      }},
                      FailedLayerCase{"NoPicture",
                                      [](DownloadResourceProcessorTest& t) {
                                          t._server.setRawRoute(DownloadResourceProcessorTest::serverPath(3),
                                                                "<html>gone</html>", "text/html");
                                      }}),
    [](const ::testing::TestParamInfo<FailedLayerCase>& info) { return info.param.name; });

} // namespace
