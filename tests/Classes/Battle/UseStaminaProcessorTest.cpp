/*
 * Checks how a quest battle spends its stamina: one POST to the onset route, whose reply decides
 * whether the processor completes or an alert stops it. The fixture puts a stage and its retry
 * data into the shared data manager, each case sets the stamina state with arrange() and any
 * special server answer, and only then starts the processor, since starting it may send the
 * request. Frames are then run until it completes or shows an alert, and the result is read from
 * the stage, the retry data and the requests the loopback server recorded. The last three tests
 * leave the processor to the data manager, stepping its set-up by repeated settingBattleData()
 * calls.
 */
#include "Classes/Connection/LayerTestFixture.h"

#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/BattleDataManager.h"
#include "Battle/Loading/BattleDataSettingLayer.h"
#include "Battle/BattleQuestRetryData.h"
#include "Battle/BattleStageData.h"
#include "Battle/System.h"
#include "Battle/UseStaminaProcessor.h"
#include "Core/Json/KWJSON.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Array.h"
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>

namespace {

using Manager = BattleDataManager;
using Fault = server::LoopbackGameServer::Fault;

// The same string sets the route, makes it fail and counts its requests, so all three speak of one
// path.
constexpr const char* kOnsetPath = "battle/onset";
constexpr const char* kBlob = "U1RB+TUlOQ=";

// A quest battle (not the tutorial, which spends no stamina) whose stage is set up in the battle's
// own data manager, its document kept, and the game server answering the stamina use from the
// fixture set. Alerts go on the page scene.
class UseStaminaProcessorTest : public LayerTestFixture {
public:
    void SetUp() override
    {
        LayerTestFixture::SetUp();
        std::string error;
        ASSERT_TRUE(_server.loadFixtures(DH_SOURCE_DIR "/server/fixtures/routes.txt", error)) << error;
        // Stored before any processor starts, because the request carries it as its ldata field.
        storeLoginBlob(kBlob);
        _manager = Battle::System::sharedSystem()->getDataManager();
        ASSERT_NE(_manager, nullptr);
        std::ifstream in(testData("Battle/battle_start.json"), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        std::string document = text.str();
        // The 13 characters replaced are exactly "tutorial": 1 with its quotes and its single
        // space. If the document were spaced otherwise, find would give npos and replace would
        // throw, so the set-up cannot go on with a tutorial battle unnoticed.
        document.replace(document.find(R"("tutorial": 1)"), 13, R"("tutorial": 0)");
        ASSERT_TRUE(_manager->saveBattleDataWithString(document));
        // The stage is built from what loadBattleJson() gives back, so the document has to be
        // saved first.
        _manager->setupStageWithData(_manager->createStageDataWithJSON(_manager->loadBattleJson()));
        ASSERT_FALSE(stage()->isTutorial());
        ASSERT_NE(retry(), nullptr);
    }

    // Asked of the manager on each call and not kept, so a case sees the stage the manager has
    // now.
    BattleStageData* stage() const { return _manager->getStageData(); }
    BattleQuestRetryData* retry() const { return stage()->getBattleQuestRetryData(); }

    // The stamina state the case starts from.
    void arrange(bool staminaSpent, int openRetry)
    {
        stage()->setUseStaminaCompleteFlag(staminaSpent);
        retry()->setOpenRetryFlg(openRetry);
    }

    // The processor as the data manager keeps it, started by its first step.
    UseStaminaProcessor* startProcessor()
    {
        // The RefPtr keeps the processor alive over the frames that follow; the raw pointer
        // returned below is good only as long as _processor holds it.
        _processor = UseStaminaProcessor::create();
        _processor->addWithKeys({UseStaminaProcessor::PROCESS_START, UseStaminaProcessor::PROCESS_CONNECTING});
        // The node has to be set before execute(): alerts go on it, and without one a refused
        // reply shows none.
        _processor->setDisplayTargetNode(_scene);
        _processor->execute();
        return _processor.get();
    }
    // Frames until the processor completes or shows an alert.
    bool runUntilEnded()
    {
        // True for either end, so a case still has to check isCompleted() or the alert to know
        // which one it got.
        return runUntil([&] { return _processor->isCompleted() || alertOnScreen() != nullptr; });
    }

    // The stage record as its file has it now.
    BattleStageData* savedStage() const { return _manager->loadSaveDataOfStage(); }

    Manager* _manager = nullptr;
    engine::RefPtr<UseStaminaProcessor> _processor;
};

TEST_F(UseStaminaProcessorTest, AnAcceptedStaminaUseCompletesKeepsTheStaminaFiguresAndWritesTheStage)
{
    arrange(false, 0);
    startProcessor();
    EXPECT_FALSE(_processor->isCompleted()) << "the connecting key waits for the reply";
    ASSERT_TRUE(runUntilEnded());

    EXPECT_TRUE(_processor->isCompleted());
    EXPECT_EQ(alertOnScreen(), nullptr);
    // Exactly one: an accepted use must not be sent twice.
    ASSERT_EQ(requestsOn(kOnsetPath).size(), 1u);
    const server::LoopbackGameServer::Request request = requestsOn(kOnsetPath).front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.field("ldata"), kBlob);
    EXPECT_TRUE(stage()->isUseStaminaComplete());
    // 42, 60 and 3 are the figures of the fixture route loaded in SetUp, so a change there has to
    // be made here too.
    EXPECT_EQ(retry()->getAct(), 42);
    EXPECT_EQ(retry()->getMaxAct(), 60);
    EXPECT_EQ(retry()->getRecoveryItemNum(), 3);
    // Read back from the file, which shows that the flag was written and not just set on the stage
    // in memory.
    BattleStageData* saved = savedStage();
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->isUseStaminaComplete()) << "a resumed battle does not spend the stamina twice";
}

TEST_F(UseStaminaProcessorTest, AnAcceptedReplyWithoutStaminaFiguresSetsThemToNought)
{
    // 100000 is the code that counts as accepted; the reply carries nothing else.
    _server.setRoute(kOnsetPath, R"({"error_cd": 100000})");
    arrange(false, 0);
    // Starting from 9 makes the 0 expected below proof that the reply overwrote the old figure.
    retry()->setAct(9);
    retry()->setMaxAct(9);
    startProcessor();
    ASSERT_TRUE(runUntilEnded());

    EXPECT_TRUE(_processor->isCompleted());
    EXPECT_EQ(retry()->getAct(), 0);
    EXPECT_EQ(retry()->getMaxAct(), 0);
    EXPECT_EQ(retry()->getRecoveryItemNum(), 0);
}

// Whether a request goes out, and how often a 5xx answer is sent again, by the stamina state.
struct StartCase {
    // Also the suffix of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    bool staminaSpent;
    int openRetry;
    // -1: no request, completed at once.
    int requestsOnServerError;
};

// GoogleTest finds this by argument type and prints the name in place of the struct's raw bytes.
void PrintTo(const StartCase& c, std::ostream* out)
{
    *out << c.name;
}

class StaminaStartTest : public UseStaminaProcessorTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StaminaStartTest, SendsTheRequestOnlyWhenTheStaminaIsDue)
{
    const StartCase& c = GetParam();
    _server.failPath(kOnsetPath, Fault::serverError(503));
    arrange(c.staminaSpent, c.openRetry);
    startProcessor();

    if (c.requestsOnServerError < 0) {
        EXPECT_TRUE(_processor->isCompleted()) << "nothing to spend";
        // Gives a request sent by mistake time to arrive before the count is read.
        settle();
        EXPECT_EQ(_server.requestCount(), 0u);
        return;
    }
    ASSERT_TRUE(runUntilEnded());
    EXPECT_EQ(requestsOn(kOnsetPath).size(), static_cast<std::size_t>(c.requestsOnServerError));
    EXPECT_FALSE(_processor->isCompleted());
}

// With openRetry 1 the request goes out even when the stamina is spent, and a 503 is followed by
// two more tries, 3 requests in all. With 0 a due stamina is asked for once; with 0 or 2 a spent
// one sends nothing.
INSTANTIATE_TEST_SUITE_P(States, StaminaStartTest,
                         ::testing::Values(StartCase{"DueWithoutRetry", false, 0, 1},
                                           StartCase{"DueWithRetryOpen", false, 1, 3},
                                           StartCase{"SpentWithoutRetry", true, 0, -1},
                                           StartCase{"SpentWithRetryClosed", true, 2, -1},
                                           StartCase{"SpentWithRetryOpen", true, 1, 3}),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.name; });

TEST_F(UseStaminaProcessorTest, AFailedRequestOffersARetryThatSendsItAgain)
{
    arrange(false, 0);
    // Fails one request only, so the one sent by the retry button gets the fixture's answer and
    // the count ends at 2.
    _server.failNext(Fault::closeWithoutAnswer());
    startProcessor();
    ASSERT_TRUE(runUntilEnded());

    KWAlertLayer* alert = alertOnScreen();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getMessage(), kRetryText);
    EXPECT_EQ(captionOf(alert), "Retry");
    EXPECT_FALSE(_processor->isCompleted()) << "the loading screen stays";
    EXPECT_FALSE(stage()->isUseStaminaComplete());

    alert->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
    // Waits for completion alone, as runUntilEnded() would also stop at an alert that is still on
    // screen.
    ASSERT_TRUE(runUntil([&] { return _processor->isCompleted(); }));
    EXPECT_EQ(requestsOn(kOnsetPath).size(), 2u);
    EXPECT_TRUE(stage()->isUseStaminaComplete());
    EXPECT_EQ(retry()->getAct(), 42);
}

// A reply the server did not accept never lets the battle go on: it shows the contact alert, whose
// button leads to the title, and the stage stays unspent.
struct RefusedCase {
    const char* name;
    std::function<void(server::LoopbackGameServer&)> answer;
    // Text the log must hold, which tells the reasons for refusal apart although the player sees
    // the same alert.
    const char* logged;
};

void PrintTo(const RefusedCase& c, std::ostream* out)
{
    *out << c.name;
}

class RefusedStaminaTest : public UseStaminaProcessorTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedStaminaTest, EndsInTheContactAlertAndTheTitle)
{
    GetParam().answer(_server);
    arrange(false, 0);
    startProcessor();
    ASSERT_TRUE(runUntilEnded());

    KWAlertLayer* alert = alertOnScreen();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getMessage(), kContactText);
    EXPECT_EQ(captionOf(alert), "O K");
    EXPECT_FALSE(_processor->isCompleted());
    EXPECT_FALSE(stage()->isUseStaminaComplete());
    // Two of the replies carry "act": 5; a 5 here would mean that figures were taken from a
    // refused reply.
    EXPECT_EQ(retry()->getAct(), 0);
    EXPECT_TRUE(logged(GetParam().logged)) << GetParam().logged;
    EXPECT_EQ(requestsOn(kOnsetPath).size(), 1u) << "never sent again";

    // Counted before the press, so the difference of one belongs to the button alone.
    const int sounds = decideSounds();
    alert->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
    ASSERT_TRUE(runUntil([] { return shownSceneId() == scene_def::SCENE_TITLE; }));
    EXPECT_EQ(decideSounds(), sounds + 1);
}

// A reply without a code is logged as -1. NotJson holds the accepted code but breaks off after the
// comma, so it is refused for not parsing, whatever its code says.
INSTANTIATE_TEST_SUITE_P(
    Replies, RefusedStaminaTest,
    ::testing::Values(
        RefusedCase{"OtherErrorCode", [](auto& s) { s.setRoute(kOnsetPath, R"({"error_cd": 100001, "act": 5})"); },
                    "error_cd 100001"},
        RefusedCase{"NoErrorCode", [](auto& s) { s.setRoute(kOnsetPath, R"({"act": 5})"); }, "error_cd -1"},
        RefusedCase{"EmptyDocument", [](auto& s) { s.setRoute(kOnsetPath, "{}"); }, "empty or does not parse"},
        RefusedCase{"NotJson", [](auto& s) { s.setRoute(kOnsetPath, R"({"error_cd": 100000,)"); },
                    "empty or does not parse"},
        RefusedCase{"NotBase64", [](auto& s) { s.setRawRoute(kOnsetPath, "%%% not base64", "text/plain"); },
                    "empty or does not parse"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

TEST_F(UseStaminaProcessorTest, WithoutADisplayNodeNoAlertIsShown)
{
    _server.setRoute(kOnsetPath, R"({"error_cd": 5})");
    arrange(false, 0);
    // The steps of startProcessor() without the display node.
    _processor = UseStaminaProcessor::create();
    _processor->addWithKeys({UseStaminaProcessor::PROCESS_START, UseStaminaProcessor::PROCESS_CONNECTING});
    _processor->execute();
    // Neither completion nor an alert will come here, so the wait is for the request; settle()
    // then leaves time for the reply to be handled.
    ASSERT_TRUE(runUntil([&] { return _server.requestCount() >= 1; }));
    settle();

    EXPECT_EQ(alertOnScreen(), nullptr);
    EXPECT_FALSE(_processor->isCompleted());
}

TEST_F(UseStaminaProcessorTest, AReplyAfterTheProcessorIsGoneReachesNobody)
{
    // The 200 ms hold the answer back until the processor has been let go.
    _server.failNext(Fault::stallFor(std::chrono::milliseconds(200)));
    arrange(false, 0);
    startProcessor();
    _processor = nullptr;
    // Clears the pool so that a reference waiting there does not keep the processor alive after
    // _processor let it go.
    engine::AutoreleasePool::getInstance().clear();
    settle();

    // The request did go out, so the unspent flag below means its reply changed nothing.
    EXPECT_EQ(requestsOn(kOnsetPath).size(), 1u);
    EXPECT_FALSE(stage()->isUseStaminaComplete());
    EXPECT_EQ(alertOnScreen(), nullptr);
}

// The data manager's own set-up, driven to its last phase, spends the stamina through the same
// request before the battle's first turn; a refused one keeps the set-up at its stamina phase.
TEST_F(UseStaminaProcessorTest, TheSetUpWaitsForTheStaminaUseBeforeItsLastPhases)
{
    ResourcesManager::sharedManager()->initMotionResources();
    _manager->initBattleData();
    // Each check also moves the set-up one call on, while the frames between checks let the reply
    // come in.
    ASSERT_TRUE(runUntil([&] {
        _manager->settingBattleData();
        return _manager->getDataSettingPhase() == Manager::PHASE_FINISHED;
    }));

    EXPECT_EQ(requestsOn(kOnsetPath).size(), 1u);
    EXPECT_TRUE(_manager->getStageData()->isUseStaminaComplete());
    EXPECT_EQ(_manager->getStageData()->getBattleQuestRetryData()->getAct(), 42);
    EXPECT_EQ(_manager->getUnits()->count(), 2u);
}

TEST_F(UseStaminaProcessorTest, ARefusedStaminaUseNeverFinishesTheSetUp)
{
    _server.setRoute(kOnsetPath, R"({"error_cd": 200001})");
    ResourcesManager::sharedManager()->initMotionResources();
    _manager->initBattleData();
    ASSERT_TRUE(runUntil([&] {
        _manager->settingBattleData();
        return _server.requestCount() >= 1;
    }));
    settle();
    // Ten more calls after the refusal give the set-up every chance to move on; it has to stay at
    // PHASE_CONNECTING_STAMINA.
    for (int frame = 0; frame < 10; ++frame) {
        _manager->settingBattleData();
    }

    EXPECT_EQ(_manager->getDataSettingPhase(), Manager::PHASE_CONNECTING_STAMINA);
    EXPECT_FALSE(_manager->getStageData()->isUseStaminaComplete());
}

// The set-up's own request shows its alert on the loading layer the battle layer shows meanwhile,
// and the processor keeps that layer while it waits, even once the battle layer lets it go.
TEST_F(UseStaminaProcessorTest, TheSetUpsRequestAlertsOnTheBattleLayersLoadingLayer)
{
    _server.setRoute(kOnsetPath, R"({"error_cd": 200001})");
    ResourcesManager::sharedManager()->initMotionResources();
    BattleLayer* battle = BattleLayer::create();
    ASSERT_NE(battle, nullptr);
    battle->setupForInit();
    _scene->addChild(battle);
    battle->displayDataSettingLayer();
    // Held by the test so that the layer can still be examined after the battle layer dismisses
    // it.
    engine::RefPtr<BattleDataSettingLayer> loading = battle->getDataSettingLayer();
    ASSERT_NE(loading, nullptr);
    _manager->initBattleData();
    ASSERT_TRUE(runUntil([&] {
        _manager->settingBattleData();
        return _server.requestCount() >= 1;
    }));
    // While the request is out, the manager's current initializer is the stamina processor; any
    // other type gives null here.
    auto* processor = dynamic_cast<UseStaminaProcessor*>(_manager->getDataInitializer());
    ASSERT_NE(processor, nullptr);
    EXPECT_EQ(processor->getDisplayTargetNode(), loading.get());
    battle->dismissDataSettingLayer();
    // Read after the dismissal and before the test's own reference goes: one for the test and one
    // for the processor make the 2 expected below.
    const unsigned int held = loading->getReferenceCount();
    loading.reset();
    EXPECT_GE(held, 2u) << "the processor holds the layer it shows its alerts on";
    // Looks at the direct children of the given node, since the dismissed layer need not be in the
    // scene any more.
    auto alertOn = [](engine::Node* node) {
        for (engine::Node* child : node->getChildren()) {
            if (dynamic_cast<KWAlertLayer*>(child)) {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(runUntil([&] { return alertOn(processor->getDisplayTargetNode()); }));
}

} // namespace
