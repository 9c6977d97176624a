/*
 * Runs connection layers that remove themselves after use against the loopback game server,
 * checking how long they live, what they leave stored and which scene is shown next. The lifetime
 * cases give a layer a flag that its destructor sets, then run frames until that flag or an alert
 * appears. The battle-start cases compare the stored reply with the text the server sent,
 * including when the write fails once or cannot succeed. The ranking case listens for the
 * broadcast and then looks for leftovers in the scene. Routes and faults have to be set before the
 * frames in which they should act.
 */
#include "Classes/Connection/LayerTestFixture.h"

#include "Battle/BattleDataManager.h"
#include "Connection/BattleStartConnectionLayer.h"
#include "Connection/DisposableConnectionLayer.h"
#include "Connection/MBUnitRankingConnectionLayer.h"
#include "Core/Save/SaveData.h"
#include "ManyBattle/MBUnitRankingData.h"

#include "engine/input/EventCustom.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerCustom.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Fault = server::LoopbackGameServer::Fault;
using namespace std::chrono_literals;

// A disposable layer that tells the test when it is destroyed.
class WatchedDisposable : public DisposableConnectionLayer {
public:
    ENGINE_CREATE_FUNC(WatchedDisposable)
    ~WatchedDisposable() override
    {
        // The pointer is null until reportDestructionTo() is called, so a layer nobody watches
        // writes nothing.
        if (_destroyed != nullptr) {
            *_destroyed = true;
        }
    }
    // The flag is borrowed, not owned: the destructor writes through it, so it must stay valid for
    // as long as the layer lives.
    void reportDestructionTo(bool* destroyed) { _destroyed = destroyed; }

private:
    bool* _destroyed = nullptr;
};

class DisposableConnectionLayerTest : public LayerTestFixture {
protected:
    // Creates the layer, lets the frame's autorelease pass and sends the page request.
    WatchedDisposable* startDisposable(bool* destroyed)
    {
        // No frame is stepped in here, so the caller can still check the parent and the kept-alive
        // state before any reply is handled. The flag is handed over before the request starts, so
        // no destruction can be missed.
        WatchedDisposable* layer = WatchedDisposable::create();
        layer->reportDestructionTo(destroyed);
        layer->connectionBefore();
        layer->startConnectionByBothDirection(pageRequest());
        return layer;
    }

    static SaveData* battleDocument() { return SaveData::create(BattleDataManager::kBattleJsonFileName); }

    // The kept battle-start document's text, or "(none)".
    static std::string keptBattleReply()
    {
        // Each call makes a new SaveData and loads it, so the result comes from what was stored
        // and not from an object a layer filled. A missing file gives "(none)", while a file
        // without the expected text gives the other marker, which tells the two failures apart.
        SaveData* data = battleDocument();
        if (data == nullptr || !data->isExist()) {
            return "(none)";
        }
        SaveDataManager::create()->load(data);
        engine::Dictionary* document = data->getDataDictionary();
        // A missing key and a value that is not a String both end as null here, because
        // dynamic_cast passes null through.
        auto* text =
            document != nullptr ? dynamic_cast<engine::String*>(document->objectForKey("stage_data_dic")) : nullptr;
        return text != nullptr ? text->getString() : "(no stage_data_dic)";
    }

    // A quick-save file of an earlier battle, which a new battle start must clear away.
    static void writeOldQuickSave()
    {
        // The content is arbitrary, since oldQuickSaveExists() only asks whether a file of this
        // same name is there.
        SaveData* data = SaveData::create(BattleDataManager::fileNameOfDataID(BattleDataManager::SAVE_DATA_STAGE_FAST));
        auto* content = engine::Dictionary::create();
        content->setObject(engine::String::create("old"), "stage");
        data->setData(content);
        ASSERT_TRUE(SaveDataManager::create()->saveAsEncription(data, false));
    }
    static bool oldQuickSaveExists()
    {
        return SaveData::create(BattleDataManager::fileNameOfDataID(BattleDataManager::SAVE_DATA_STAGE_FAST))
            ->isExist();
    }
};

TEST_F(DisposableConnectionLayerTest, ItSitsInTheRunningSceneUntilItsSuccessThenGoes)
{
    bool destroyed = false;
    WatchedDisposable* layer = startDisposable(&destroyed);
    EXPECT_EQ(layer->getParent(), _scene);
    EXPECT_TRUE(layer->isKeptAlive());
    _driver.stepFrames(1);
    EXPECT_FALSE(destroyed) << "kept alive by itself";

    // The flag comes from the destructor, so this waits for the layer to be freed and not just
    // detached. The layer pointer must not be used after it.
    ASSERT_TRUE(runUntil([&] { return destroyed; }));
    EXPECT_FALSE(busy());
}

TEST_F(DisposableConnectionLayerTest, AfterAFailureItStaysSoItsRetryCanResend)
{
    _server.setRoute(kPagePath, R"({"error_cd":999995})");
    bool destroyed = false;
    WatchedDisposable* layer = startDisposable(&destroyed);
    ASSERT_TRUE(runUntil([&] { return alertOnScreen() != nullptr; }));
    // The extra frames give a layer that wrongly lets go after a failure time to disappear. The
    // check after them is an ASSERT because the next line reads through the layer pointer.
    _driver.stepFrames(3);
    ASSERT_FALSE(destroyed);
    EXPECT_EQ(layer->getParent(), _scene);

    // The route has to change before the button is pressed, or the resend would meet the same
    // error again. The two requests counted at the end are the failed one and this resend.
    _server.setRoute(kPagePath, R"({"error_cd":0})");
    alertOnScreen()->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
    ASSERT_TRUE(runUntil([&] { return destroyed; }));
    EXPECT_EQ(requestsOn(kPagePath).size(), 2u);
}

TEST_F(DisposableConnectionLayerTest, KeepingItselfTwiceStillLetsGoOnce)
{
    bool destroyed = false;
    WatchedDisposable* layer = WatchedDisposable::create();
    layer->reportDestructionTo(&destroyed);
    layer->connectionBefore();
    // If the second call took a reference of its own, the single success would leave one over, the
    // flag would stay false and the wait below would fail.
    layer->connectionBefore();
    layer->startConnectionByBothDirection(pageRequest());
    ASSERT_TRUE(runUntil([&] { return destroyed; })) << "one success gives the one kept reference back";
}

// A layer whose scene goes for good with its request still out is freed with it, and the late
// reply reaches nobody.
TEST_F(DisposableConnectionLayerTest, ItGoesWithItsSceneAndItsLateReplyReachesNobody)
{
    _server.setRoute(kPagePath, R"({"error_cd":1})");
    // The stall holds the reply back, and the wait for the server's count shows that the request
    // has really gone out before the scene is replaced.
    _server.failNext(Fault::stallFor(300ms));
    bool destroyed = false;
    startDisposable(&destroyed);
    ASSERT_TRUE(runUntil([&] { return _server.requestCount() == 1; }));

    PageScene* next = PageScene::create();
    engine::Director::getInstance()->replaceScene(next);
    ASSERT_TRUE(runUntil([&] { return destroyed; }));
    // The layer can be gone well before the stalled reply arrives, so the checks wait a while
    // longer to catch a late effect.
    settle(30);
    EXPECT_EQ(shownScene(), next);
    EXPECT_EQ(WebScene::_accessUrl, "") << "the version page was not opened";
}

// ---- battle start -------------------------------------------------------------------------------

constexpr const char* kBattleReply = R"({"error_cd":0,"stage":{"stage_id":12},"bgm":55})";

TEST_F(DisposableConnectionLayerTest, TheBattleStartKeepsTheReplyAndOpensTheBattle)
{
    writeOldQuickSave();
    // Starting from 3 makes the reset visible. The later read uses -1 as its default, so a removed
    // key would not pass for a stored 0.
    engine::UserDefault::getInstance()->setIntegerForKey("battleContinueCount", 3);
    _server.setRoute("battle/start", kBattleReply);
    BattleStartConnectionLayer::create()->startConnection();
    ASSERT_TRUE(runUntil([&] { return shownSceneId() == scene_def::SCENE_BATTLE; }));

    ASSERT_EQ(requestsOn("battle/start").size(), 1u);
    EXPECT_EQ(keptBattleReply(), kBattleReply);
    EXPECT_FALSE(oldQuickSaveExists()) << "the old battle was cleared";
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("battleContinueCount", -1), 0);
    EXPECT_EQ(indicatorShows(), 2) << "the connection's, then the battle scene's as it enters";
    EXPECT_EQ(indicatorDismissals(), 0) << "the indicator stays for the battle";
    EXPECT_TRUE(busy());
}

TEST_F(DisposableConnectionLayerTest, AOneOffWriteFaultIsRetriedAndTheBattleStillOpens)
{
    _server.setRoute("battle/start", kBattleReply);
    BattleStartConnectionLayer::create()->startConnection();
    ASSERT_TRUE(runUntil([&] { return _server.requestCount() == 1; }));
    // The fault is set only once the server has the request, so that writes made while sending do
    // not use it up.
    engine::FileUtils::getInstance()->setWriteFaultAfter(1);
    ASSERT_TRUE(runUntil([&] { return shownSceneId() == scene_def::SCENE_BATTLE; }));
    // Without this check the test could pass with no write having failed at all.
    EXPECT_TRUE(logged("injected write fault"));
    EXPECT_EQ(keptBattleReply(), kBattleReply);
}

// One way for a battle start to end without a stored battle: either the file cannot be written, or
// the reply itself lacks its error code.
struct UnsavedRow {
    const char* name;
    const char* reply;
    // A folder where the document would go, so that it cannot be written at all.
    bool blockTheFile;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in failures instead
// of its raw bytes.
void PrintTo(const UnsavedRow& row, std::ostream* out)
{
    *out << row.name;
}

// The base is already a test fixture, so only the parameter interface is added to it.
class UnsavedBattleTest : public DisposableConnectionLayerTest, public ::testing::WithParamInterface<UnsavedRow> {};

TEST_P(UnsavedBattleTest, ABattleThatCannotBeKeptLeadsToTheFatalPage)
{
    const UnsavedRow& row = GetParam();
    if (row.blockTheFile) {
        // A folder takes the path the document needs, and the file inside keeps it from being
        // removed as an empty folder.
        std::string folder = battleDocument()->getFullPath();
        ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(folder));
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("x", folder + "/keep"));
    }
    _server.setRoute("battle/start", row.reply);
    BattleStartConnectionLayer::create()->startConnection();
    ASSERT_TRUE(runUntil([&] { return shownSceneId() == scene_def::SCENE_WEB; }));
    EXPECT_EQ(WebScene::_accessUrl, "err/fatal");
    EXPECT_FALSE(busy());
    // Two more frames would show a battle scene opened after the fatal page.
    _driver.stepFrames(2);
    EXPECT_EQ(shownSceneId(), scene_def::SCENE_WEB) << "no battle";
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Replies, UnsavedBattleTest,
                         ::testing::Values(UnsavedRow{"WriteFails", kBattleReply, true},
                                           UnsavedRow{"NoErrorCode", R"({"stage":{"stage_id":12}})", false}),
                         [](const ::testing::TestParamInfo<UnsavedRow>& info) { return std::string(info.param.name); });

// ---- unit ranking -------------------------------------------------------------------------------

TEST_F(DisposableConnectionLayerTest, TheUnitRankingIsFetchedForTheFull64BitStageAndBroadcast)
{
    _server.setRoute("manybattlej/getCardRanking",
                     R"({"error_cd":0,"ranking":[{"rank":1,"title":"a"},null,{"rank":2,"title":"b"}]})");
    std::vector<int> heard;
    std::vector<std::int64_t> floors;
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    // The lambda holds references to the two local lists, so the listener is removed before they
    // go out of scope. A null payload is recorded as -1 and fails the comparison instead of
    // crashing.
    engine::EventListenerCustom* listener = events->addCustomEventListener(
        MBUnitRankingConnectionLayer::S_CUSTOM_EVENT_NAME, [&](engine::EventCustom* event) {
            auto* data = static_cast<MBUnitRankingData*>(event->getUserData());
            heard.push_back(data != nullptr ? data->countRankingRecords() : -1);
            floors.push_back(data != nullptr ? data->getFloorId() : -1);
        });

    MBUnitRankingConnectionLayer* layer = MBUnitRankingConnectionLayer::create();
    // 4000000000 is above the signed 32-bit limit of 2147483647; cut to 32 bits it would turn into
    // -294967296, which the field, body and floor checks would all reveal.
    layer->startConnection(4000000000LL);
    ASSERT_TRUE(runUntil([&] { return !heard.empty(); }));
    events->removeEventListener(listener);

    std::vector<server::LoopbackGameServer::Request> sent = requestsOn("manybattlej/getCardRanking");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("stage_id"), "4000000000");
    // The ampersands on both sides show that the number is complete and stands between other
    // fields.
    EXPECT_NE(sent[0].body.find("&stage_id=4000000000&"), std::string::npos);
    EXPECT_EQ(heard, std::vector<int>{2}) << "one record per entry that is not null";
    EXPECT_EQ(floors, std::vector<std::int64_t>{4000000000LL}) << "the ranking names the floor asked for";
    EXPECT_FALSE(busy());
    _driver.stepFrames(1);
    // The layer may already be freed, so the scene's children are searched instead of using the
    // old pointer.
    for (engine::Node* child : _scene->getChildren()) {
        EXPECT_EQ(dynamic_cast<MBUnitRankingConnectionLayer*>(child), nullptr) << "it removed itself";
    }
}

} // namespace
