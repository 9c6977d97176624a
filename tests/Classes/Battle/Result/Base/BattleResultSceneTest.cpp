/*
 * Runs the battle result scene against a loopback game server and checks where each reply leads:
 * to the pages, an alert, a stop dialog or another scene. A test registers its route or fault
 * first and then enters the scene, because entering sends the request for the result document. The
 * auto-cycle tests go on from there: a timer steps the pages' tasks, a countdown ends in the
 * auto-start request, and a refusal of that request shows a dialog and stops the cycle. The scene
 * takes its path from a static field, which the fixture sets before each test and clears
 * afterwards.
 */
#include "Classes/EquipMenu/Make/Direction/DirectionSceneTestFixture.h"

#include "Battle/BattleDataManager.h"
#include "Battle/BattleQuestRetryData.h"
#include "Battle/Result/Base/BRAutoAlertLayer.h"
#include "Battle/Result/Base/BRAutoLayer.h"
#include "Battle/Result/Base/BattleResultData.h"
#include "Battle/Result/Base/BattleResultScene.h"
#include "Battle/Result/PvP/PvPBattleResultData.h"
#include "Battle/Stage/BattleActInfoLayer.h"
#include "Core/Json/KWJSON.h"
#include "Core/Save/SaveDataManager.h"
#include "Core/Scene/ModalLayer.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Timer/TaskComponent.h"
#include "Core/Widget/MenuItemImageWithTitle.h"
#include "Maintenance/MaintenanceScene.h"
#include "QOX/Common/QOXInfoDialog.h"

#include "engine/base/Base64.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/SecureStore.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "support/ResourcePack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Fault = server::LoopbackGameServer::Fault;

// Used both as the scene's access path and as the server's route, so the two have to stay the same
// text, without a leading slash.
constexpr const char* kResultPath = "questj/result/7";
// The path the scene asks when the result document has no RESULT_URL_AUTO of its own.
constexpr const char* kAutoStartPath = "questj/autoStart";
// 100000 is the code under which the scene uses the reply's data. It has a stage name and no retry
// array, so it gives a quest result without the auto cycle.
constexpr const char* kQuestResult = R"({"error_cd": 100000, "STAGE_NAME": "Gate", "RESULT_URL": "/quest/index"})";
// Retry open and on: the auto header and the auto progress come up with the pages.
constexpr const char* kAutoResult = R"({"error_cd": 100000, "STAGE_NAME": "Gate", "RESULT_URL": "/quest/index",
    "quest_retry_array": {"retry_can": 1, "retry_on": 1, "retry_recovery_on": 1, "act_use": 5, "act": 4,
                          "need_recovery": 1}})";

// The result scene against the loopback server, its layouts from the server half of the pack.
class BattleResultSceneTest : public DirectionSceneTestFixture {
protected:
    void SetUp() override
    {
        DirectionSceneTestFixture::SetUp();
        // Has to be in place before enterResult(), which is when the scene reads it. Tests that
        // need another path overwrite it at their start.
        BattleResultScene::_accessUrl = kResultPath;
    }

    void TearDown() override
    {
        // The static outlives the scene, so without this the path would carry over into tests that
        // run later in the same process.
        BattleResultScene::_accessUrl.clear();
        DirectionSceneTestFixture::TearDown();
    }

    // Scene 11 entered, its first request answered.
    BattleResultScene* enterResult() { return enter<BattleResultScene>(scene_def::SCENE_BATTLE_RESULT); }

    // Looks only at the direct children of the modal layer on display. Null stands for no scene,
    // no modal layer or a modal layer of another kind, so a test can also use it to check that the
    // dialog has gone.
    static QOXInfoDialog* stopDialog()
    {
        KWScene* scene = shownScene();
        ModalLayer* modal = scene != nullptr ? scene->getDisplayedModalLayer() : nullptr;
        if (modal == nullptr) {
            return nullptr;
        }
        for (engine::Node* child : modal->getChildren()) {
            if (auto* dialog = dynamic_cast<QOXInfoDialog*>(child)) {
                return dialog;
            }
        }
        return nullptr;
    }

    // Gives a marker text when there is no dialog, so that a failed comparison says so instead of
    // crashing on a null pointer.
    static std::string stopDialogText()
    {
        QOXInfoDialog* dialog = stopDialog();
        return dialog != nullptr && dialog->getTextLabel() != nullptr ? dialog->getTextLabel()->getString()
                                                                      : "(no dialog)";
    }

    static std::string titleOf(engine::Node* button)
    {
        // The title is a child label found by its tag, not a property of the button. A null button
        // is allowed and gives the marker text.
        auto* label =
            button != nullptr ? button->getChildByTag<engine::Label>(MenuItemImageWithTitle::kTagTitleLabel) : nullptr;
        return label != nullptr ? label->getString() : "(no title)";
    }
};

// ---- the result reply -------------------------------------------------------------------------

enum class Answer { Json, NoResponse, Raw };

struct ReplyCase {
    const char* name;
    // Decides how the body goes out. Raw sends it as it stands, so the BadJson row has to do its
    // own Base64 in order to get past the decoding and fail in the parser. NoResponse closes the
    // connection and leaves the body unused.
    Answer answer;
    std::string body;
    std::string alert; // the alert's text, or "" for none
    int scene;         // the scene shown afterwards
};

class BattleResultReplyTest : public BattleResultSceneTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(BattleResultReplyTest, TheReplyEndsWhereTheTableSays)
{
    const ReplyCase& c = GetParam();
    if (c.answer == Answer::NoResponse) {
        _server.failPath(kResultPath, Fault::closeWithoutAnswer());
    } else if (c.answer == Answer::Raw) {
        _server.setRawRoute(kResultPath, c.body, "text/plain");
    } else {
        _server.setRoute(kResultPath, c.body);
    }
    BattleResultScene* scene = enterResult();
    ASSERT_NE(scene, nullptr);
    // alertText() gives "(no alert)" when none is up, so an empty expectation is turned into that
    // text before comparing.
    EXPECT_EQ(c.alert.empty() ? "(no alert)" : c.alert, alertText());
    KWScene* shown = shownScene();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getSceneId(), c.scene);
    // The busy indicator has to be gone after every outcome, or it would go on covering the alert
    // or the pages.
    EXPECT_FALSE(busy());
    if (c.answer == Answer::NoResponse) {
        // The first send and the two resends.
        EXPECT_EQ(requestsTo(kResultPath), 3);
    }
}

// A document without a code ends like one with an unknown code, in the contact alert, even when it
// holds a stage name. Only a missing answer offers a retry. Maintenance shows no alert and changes
// the scene instead.
INSTANTIATE_TEST_SUITE_P(
    Table, BattleResultReplyTest,
    ::testing::Values(
        ReplyCase{"NoResponse", Answer::NoResponse, "", "[retry]", scene_def::SCENE_BATTLE_RESULT},
        ReplyCase{"BadBase64", Answer::Raw, "%%% not base64 %%%", "[contact]", scene_def::SCENE_BATTLE_RESULT},
        ReplyCase{"BadJson", Answer::Raw, engine::Base64::encode("{\"error_cd\": "), "[contact]",
                  scene_def::SCENE_BATTLE_RESULT},
        ReplyCase{"EmptyDocument", Answer::Json, "{}", "[contact]", scene_def::SCENE_BATTLE_RESULT},
        ReplyCase{"UnknownCode", Answer::Json, R"({"error_cd": 1})", "[contact]", scene_def::SCENE_BATTLE_RESULT},
        ReplyCase{"NoCode", Answer::Json, R"({"STAGE_NAME": "Gate"})", "[contact]", scene_def::SCENE_BATTLE_RESULT},
        ReplyCase{"Store", Answer::Json, R"({"error_cd": 999996})", "DuskHollow[latest]DuskHollow[store]",
                  scene_def::SCENE_BATTLE_RESULT},
        ReplyCase{"Maintenance", Answer::Json, R"({"error_cd": 999998, "message": "down"})", "",
                  scene_def::SCENE_MAINTENANCE},
        ReplyCase{"Quest", Answer::Json, kQuestResult, "", scene_def::SCENE_BATTLE_RESULT}),
    [](const ::testing::TestParamInfo<ReplyCase>& info) { return std::string(info.param.name); });

TEST_F(BattleResultSceneTest, TheContactAlertLeadsToTheTitleWithItsOwnCaption)
{
    _server.setRoute(kResultPath, R"({"error_cd": 5})");
    ASSERT_NE(enterResult(), nullptr);
    EXPECT_EQ(okCaptionOf(alertOnScreen()), "O K");
    alertOnScreen()->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
    // The scene change is not finished within the button call, so a few frames pass before the new
    // scene is looked at.
    _driver.stepFrames(3);
    ASSERT_NE(shownScene(), nullptr);
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_TITLE);
}

TEST_F(BattleResultSceneTest, TheRetryAlertFetchesTheDocumentAgain)
{
    _server.failPath(kResultPath, Fault::closeWithoutAnswer());
    ASSERT_NE(enterResult(), nullptr);
    ASSERT_EQ(alertText(), "[retry]");
    // The fault has to go before the button is pressed, or the second fetch would fail just as the
    // first did.
    _server.clearFaults();
    _server.setRoute(kResultPath, kQuestResult);
    alertOnScreen()->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
    answersArrive();
    auto* scene = dynamic_cast<BattleResultScene*>(shownScene());
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(scene->getBattleResultData(), nullptr);
    // Three sends from the first attempt, which include its two resends, and one from the retry.
    EXPECT_EQ(requestsTo(kResultPath), 4);
}

TEST_F(BattleResultSceneTest, TheDocumentIsPostedWithTheLoginBlob)
{
    _server.setRoute(kResultPath, kQuestResult);
    ASSERT_NE(enterResult(), nullptr);
    engine::HttpClient::getInstance()->drain();
    const std::vector<server::LoopbackGameServer::Request> requests = _server.requests();
    ASSERT_FALSE(requests.empty());
    // The result document is the first thing the scene asks for, so the first recorded request is
    // the one to check.
    const server::LoopbackGameServer::Request& request = requests.front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, kResultPath);
    EXPECT_EQ(request.field("ldata").value_or("(none)"), "blob-1");
}

// The rows mix the keys on purpose: the first has PvP keys next to a stage name and is still a
// quest, the second has CARD_NUM with an empty stage name and is still PvP. A missing name counts
// like an empty one.
TEST_F(BattleResultSceneTest, TheStageNameAloneTellsAQuestFromAPvpResult)
{
    struct Case {
        const char* body;
        bool pvp;
    };
    const Case cases[] = {
        {R"({"error_cd": 100000, "STAGE_NAME": "Gate", "ENEMY_NAME": "x", "WIN_NUM": 3})", false},
        {R"({"error_cd": 100000, "STAGE_NAME": "", "CARD_NUM": 2})", true},
        {R"({"error_cd": 100000})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        _server.setRoute(kResultPath, c.body);
        BattleResultScene* scene = enterResult();
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scene->getBattleResultData(), nullptr);
        // The type of the data object shows which branch was taken, as both kinds come back
        // through the same getter.
        EXPECT_EQ(dynamic_cast<PvPBattleResultData*>(scene->getBattleResultData()) != nullptr, c.pvp);
        EXPECT_NE(scene->getResultLayer(), nullptr);
        // None of the documents has a retry array, so no auto header may appear for either kind.
        EXPECT_EQ(scene->getAutoHeader(), nullptr);
    }
}

// ---- refused access paths ---------------------------------------------------------------------

struct PathCase {
    const char* name;
    std::string path;
};

class BattleResultAccessPathTest : public BattleResultSceneTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(BattleResultAccessPathTest, IsNeverRequestedAndEndsInTheContactAlert)
{
    // Replaces the path from SetUp() before the scene reads it.
    BattleResultScene::_accessUrl = GetParam().path;
    ASSERT_NE(enterResult(), nullptr);
    EXPECT_EQ(alertText(), "[contact]");
    engine::HttpClient::getInstance()->drain();
    // Counts requests to any path, so a refused path that was trimmed or rewritten and then sent
    // would be caught as well.
    EXPECT_EQ(_server.requestCount(), 0u);
    EXPECT_FALSE(busy());
}

// Covers other hosts in several spellings, paths that climb out of the root, and characters that a
// URL parser may read in more than one way. An empty path is refused too and does not fall back to
// the server's root.
INSTANTIATE_TEST_SUITE_P(
    Refused, BattleResultAccessPathTest,
    ::testing::Values(PathCase{"Empty", ""}, PathCase{"OtherHost", "https://evil.example/questj/result"},
                      PathCase{"SchemeRelative", "//evil.example/questj/result"},
                      PathCase{"UserPart", "user@evil.example/questj"}, PathCase{"Backslash", "questj\\result"},
                      PathCase{"ControlCharacter", std::string("questj/result\n1")},
                      PathCase{"LeavesTheRoot", "questj/../../admin"}, PathCase{"Javascript", "javascript:alert(1)"},
                      PathCase{"DoubleSlashInside", "questj//result"}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

// ---- the auto cycle ---------------------------------------------------------------------------

TEST_F(BattleResultSceneTest, RetryOpenAndOnShowsTheHeaderAndRunsTheProgress)
{
    _server.setRoute(kResultPath, kAutoResult);
    BattleResultScene* scene = enterResult();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getAutoHeader(), nullptr);
    EXPECT_NE(scene->getAutoLayer(), nullptr);
    EXPECT_TRUE(scene->isAutoProgressRunning());
    EXPECT_EQ(scene->getAutoHeader()->getPositionY(),
              KWScene::getVisibleSize().height - scene->getAutoHeader()->getContentSize().height);

    // The header's switch is the one way to stop it.
    scene->getAutoHeader()->actionOfRetry(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    // One press has three effects that belong together: the timer stops, the auto layer is removed
    // and the data's auto flag is cleared. If the flag stayed set, leaving the scene would still
    // treat the cycle as running.
    EXPECT_FALSE(scene->isAutoProgressRunning());
    EXPECT_EQ(scene->getAutoLayer(), nullptr);
    EXPECT_FALSE(scene->getBattleResultData()->isAuto());
}

TEST_F(BattleResultSceneTest, RetryOnWithoutRetryOpenNeverStartsTheProgress)
{
    _server.setRoute(kResultPath, R"({"error_cd": 100000, "STAGE_NAME": "Gate",
        "quest_retry_array": {"retry_can": 0, "retry_on": 1}})");
    BattleResultScene* scene = enterResult();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getAutoHeader(), nullptr);
    EXPECT_FALSE(scene->isAutoProgressRunning());
    // Asked for directly as well, because the condition has to hold inside startAutoProgress() and
    // not only where the scene calls it on entry.
    scene->startAutoProgress();
    EXPECT_FALSE(scene->isAutoProgressRunning());
}

TEST_F(BattleResultSceneTest, APvpResultNeverStartsTheProgress)
{
    // There is no STAGE_NAME, so this is a PvP result, and the open and switched-on retry must be
    // ignored.
    _server.setRoute(kResultPath, R"({"error_cd": 100000, "quest_retry_array": {"retry_can": 1, "retry_on": 1}})");
    BattleResultScene* scene = enterResult();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getAutoHeader(), nullptr);
    EXPECT_FALSE(scene->isAutoProgressRunning());
    // A full second is more than the 0.6 s a step needs, so a timer that did run would act within
    // this one call.
    scene->updateAutoTask(1.0f);
    EXPECT_EQ(scene->getAutoAlert(), nullptr);
}

TEST_F(BattleResultSceneTest, TheSearchFindsTheFirstEnabledTaskDepthFirstThroughTaskNodesOnly)
{
    _server.setRoute(kResultPath, kQuestResult);
    BattleResultScene* scene = enterResult();
    ASSERT_NE(scene, nullptr);
    // Adds a child with one task and returns the task component. The task is added before it is
    // switched on or off, since the switch refers to it by name. The parent owns the node, so the
    // returned pointer is good as long as the tree is.
    auto withTask = [](engine::Node* parent, const char* name, bool enabled) {
        engine::Node* node = engine::Node::create();
        TaskComponent* task = TaskComponent::create();
        task->addTask([] {}, name);
        task->setEnabledTask(name, enabled);
        node->addComponent(task);
        parent->addChild(node);
        return task;
    };
    // The tree is root with three children: "end" (disabled) with "inner" below it, a plain node
    // with "hidden" below it, and "later". A depth-first walk thus meets "inner" before "later".
    engine::Node* root = engine::Node::create();
    TaskComponent* page = withTask(root, "end", false);
    TaskComponent* nested = withTask(page->getOwner(), "inner", true);
    engine::Node* plain = engine::Node::create();
    root->addChild(plain);
    withTask(plain, "hidden", true);
    TaskComponent* later = withTask(root, "later", true);

    // A disabled task does not stop the search: the node has a task component, so its children are
    // still visited.
    EXPECT_EQ(scene->findEnabledTask(root), nested);
    // Running a task also disables it, which is why the next search moves on to "later" and the
    // one after that finds nothing.
    nested->doTask("inner");
    EXPECT_EQ(scene->findEnabledTask(root), later) << "a node without a task component is not searched below";
    later->doTask("later");
    EXPECT_EQ(scene->findEnabledTask(root), nullptr);
    EXPECT_EQ(scene->findEnabledTask(nullptr), nullptr);
}

// The page step: frames count only while a page task is enabled, and the step comes in the first
// frame in which more than 0.6 s have gathered: at 1/60 s, the 37th such frame (36 make 0.6 exactly).
TEST_F(BattleResultSceneTest, ThePageStepComesInThe37thFrameWithAnEnabledTask)
{
    _server.setRoute(kResultPath, kAutoResult);
    BattleResultScene* scene = enterResult();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->isAutoProgressRunning());
    KWLayer* layer = scene->getResultLayer();
    ASSERT_NE(layer, nullptr);
    // The test's own page in place of the layer's pages, whose tasks would step too.
    layer->removeAllChildren();
    // The engine's scheduler would add its own frames to the timer. With it off, only the calls
    // below count and the frame number is exact.
    scene->unschedule(ENGINE_SCHEDULE_SELECTOR(BattleResultScene::updateAutoTask));

    engine::Node* page = engine::Node::create();
    TaskComponent* task = TaskComponent::create();
    int runs = 0;
    task->addTask([&] { ++runs; }, "end");
    page->addComponent(task);
    layer->addChild(page);

    const float step = 1.0f / 60.0f;
    // 50 frames are about 0.83 s, more than a step needs, so the timer would show it if these
    // frames counted.
    for (int frame = 1; frame <= 50; ++frame) {
        scene->updateAutoTask(step);
    }
    EXPECT_EQ(scene->getTaskTimer(), 0.0f) << "frames without an enabled task do not count";
    task->setEnabledTask("end", true);
    // 36 frames of 1/60 s make 0.6 s, which is not yet more than 0.6 s, so the task must not have
    // run.
    for (int frame = 1; frame <= 36; ++frame) {
        scene->updateAutoTask(step);
    }
    EXPECT_EQ(runs, 0);
    scene->updateAutoTask(step);
    EXPECT_EQ(runs, 1) << "the 37th frame steps the page";
    EXPECT_EQ(scene->getAutoAlert(), nullptr);
    // The timer starts again from zero after a step, so the next page gets its full time.
    EXPECT_EQ(scene->getTaskTimer(), 0.0f);
}

TEST_F(BattleResultSceneTest, TheCountdownAlertStopsTheCycleThroughTheHeader)
{
    _server.setRoute(kResultPath, kAutoResult);
    BattleResultScene* scene = enterResult();
    ASSERT_NE(scene, nullptr);
    // Started by hand, so the test need not play the pages up to the point where the scene would
    // start it.
    scene->startAutoAlert();
    BRAutoAlertLayer* alert = scene->getAutoAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getObserver(), scene);
    // The alert has to be counting before the stop button is pressed, so a few frames are given
    // for it to get there.
    _driver.stepFrames(30);
    ASSERT_TRUE(alert->isCountDowning());
    alert->onPressedStop(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(scene->getAutoAlert(), nullptr);
    EXPECT_FALSE(scene->isAutoProgressRunning());
    // The stop is written into the retry data too, just as when the header's own switch is used.
    EXPECT_EQ(scene->getBattleResultData()->getRetryData()->getUseRetryFlg(), 0);
    // Longer than the 3.5 s in which the next test sees a whole countdown finish, so a countdown
    // that was still alive would have sent its request by now.
    _driver.stepSeconds(4.0);
    EXPECT_EQ(requestsTo(kAutoStartPath), 0);
}

TEST_F(BattleResultSceneTest, TheFinishedCountdownAsksForTheNextQuestWithTheRecoveryFields)
{
    _server.setRoute(kResultPath, kAutoResult);
    // A refusal is used as the reply so that the scene stays up and both the request and the
    // resulting dialog can be checked.
    _server.setRoute(kAutoStartPath, R"({"error_cd": 500002})");
    BattleResultScene* scene = enterResult();
    ASSERT_NE(scene, nullptr);
    scene->startAutoAlert();
    _driver.stepSeconds(3.5);
    answersArrive();
    ASSERT_EQ(requestsTo(kAutoStartPath), 1);
    std::optional<server::LoopbackGameServer::Request> request;
    for (const auto& seen : _server.requests()) {
        if (seen.path == kAutoStartPath) {
            // The request is copied out so that it can be read after the loop over the server's
            // list has ended.
            request = seen;
        }
    }
    ASSERT_TRUE(request.has_value());
    // Sent back as the document gave it. retry_recovery_use has no key of that name in the
    // document; it comes from the flag that the stamina dialog test sets to 0 and "Yes" sets
    // again.
    EXPECT_EQ(request->field("retry_recovery_on").value_or("-"), "1");
    EXPECT_EQ(request->field("retry_recovery_use").value_or("-"), "1");
    EXPECT_EQ(request->field("ldata").value_or("-"), "blob-1");
    EXPECT_EQ(stopDialogText(), "Unit Stash is full.\nAuto Cycle canceled.");
}

// ---- the auto-start reply ---------------------------------------------------------------------

struct AutoStartCase {
    const char* name;
    std::string reply;
    // Written over the need_recovery of the document, so that all rows can share one result
    // document.
    int needRecovery;
    std::string dialog;
};

class BattleResultAutoStartTest : public BattleResultSceneTest, public ::testing::WithParamInterface<AutoStartCase> {};

TEST_P(BattleResultAutoStartTest, ARefusalShowsItsStopDialogAndEndsTheCycle)
{
    const AutoStartCase& c = GetParam();
    _server.setRoute(kResultPath, kAutoResult);
    _server.setRoute(kAutoStartPath, c.reply);
    BattleResultScene* scene = enterResult();
    ASSERT_NE(scene, nullptr);
    scene->getBattleResultData()->getRetryData()->setNeedRecovery(c.needRecovery);
    // Called directly, so the table need not wait for a countdown in every row.
    scene->httpRequestOfAutoStart();
    answersArrive();
    EXPECT_EQ(stopDialogText(), c.dialog);
    // "Yes" and "No" for the recovery question, else one "OK"; the first button carries the type.
    QOXInfoDialog* dialog = stopDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getMenu(), nullptr);
    const std::vector<engine::Node*>& buttons = dialog->getMenu()->getChildren();
    // The question mark in the expected text stands for the recovery question, the only dialog
    // that offers a choice and so has two buttons.
    const bool question = c.dialog.find('?') != std::string::npos;
    ASSERT_EQ(buttons.size(), question ? 2u : 1u);
    EXPECT_EQ(titleOf(buttons[0]), question ? "Yes" : "OK");
    EXPECT_EQ(buttons[0]->getTag() == BattleResultScene::AUTO_STOP_STAMINA_RECOVERABLE, question);
    if (question) {
        EXPECT_EQ(titleOf(buttons[1]), "No");
        // The scene tells the buttons apart by tag, so a "No" with the same tag would send the
        // request again.
        EXPECT_NE(buttons[1]->getTag(), BattleResultScene::AUTO_STOP_STAMINA_RECOVERABLE);
    }
    EXPECT_FALSE(scene->isAutoProgressRunning());
    EXPECT_FALSE(busy());
    EXPECT_EQ(shownScene(), scene) << "the pages stay for the player";
}

// Only a need-recovery value of exactly 1 brings the question; 2 gives the plain stamina text, so
// the value is not a simple yes or no. Unlike the result document, an unknown code here ends in a
// dialog and not in the contact alert.
INSTANTIATE_TEST_SUITE_P(
    Table, BattleResultAutoStartTest,
    ::testing::Values(
        AutoStartCase{"Stamina", R"({"error_cd": 500001})", 0, "Not enough STAM.\nAuto Cycle canceled."},
        AutoStartCase{"StaminaWithRecovery", R"({"error_cd": 500001})", 1, "Not enough STAM.\nUse a STAM Snack?"},
        AutoStartCase{"StaminaNeedRecoveryTwo", R"({"error_cd": 500001})", 2, "Not enough STAM.\nAuto Cycle canceled."},
        AutoStartCase{"UnitStash", R"({"error_cd": 500002})", 0, "Unit Stash is full.\nAuto Cycle canceled."},
        AutoStartCase{"EquipmentStash", R"({"error_cd": 500003})", 0, "Equipment Stash is full.\nAuto Cycle canceled."},
        AutoStartCase{"BothStashes", R"({"error_cd": 500004})", 0,
                      "Unit and Equipment Stashes are full.\nAuto Cycle canceled."},
        AutoStartCase{"QuestChanged", R"({"error_cd": 500005})", 0,
                      "Dungeon availability changed.\nAuto Cycle canceled."},
        AutoStartCase{"OtherCode", R"({"error_cd": 42})", 0, "Connection error.\nAuto Cycle canceled."}),
    [](const ::testing::TestParamInfo<AutoStartCase>& info) { return std::string(info.param.name); });

TEST_F(BattleResultSceneTest, TheYesOfTheStaminaDialogSendsTheRequestWithARecoveryItem)
{
    _server.setRoute(kResultPath, kAutoResult);
    _server.setRoute(kAutoStartPath, R"({"error_cd": 500001})");
    BattleResultScene* scene = enterResult();
    ASSERT_NE(scene, nullptr);
    // Cleared first, so that the "1" checked in the second request can only come from pressing
    // "Yes".
    scene->getBattleResultData()->getRetryData()->setUseRecoveryItemFlg(0);
    scene->httpRequestOfAutoStart();
    answersArrive();
    QOXInfoDialog* dialog = stopDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getMenu(), nullptr);
    engine::MenuItem* yes = nullptr;
    // The button is looked up by its tag, as the scene does, and not by its place in the menu.
    for (engine::Node* child : dialog->getMenu()->getChildren()) {
        if (child->getTag() == BattleResultScene::AUTO_STOP_STAMINA_RECOVERABLE) {
            yes = dynamic_cast<engine::MenuItem*>(child);
        }
    }
    ASSERT_NE(yes, nullptr);
    // The second reply differs from the first, so the last dialog text shows that the new answer
    // was handled and the old dialog is not simply still there.
    _server.setRoute(kAutoStartPath, R"({"error_cd": 500005})");
    scene->selectedMenu(dialog, yes);
    answersArrive();
    EXPECT_EQ(requestsTo(kAutoStartPath), 2);
    EXPECT_EQ(_server.requests().back().field("retry_recovery_use").value_or("-"), "1");
    EXPECT_EQ(stopDialogText(), "Dungeon availability changed.\nAuto Cycle canceled.");
}

TEST_F(BattleResultSceneTest, ANoOrOkOnlyClosesTheDialog)
{
    _server.setRoute(kResultPath, kAutoResult);
    _server.setRoute(kAutoStartPath, R"({"error_cd": 500002})");
    BattleResultScene* scene = enterResult();
    ASSERT_NE(scene, nullptr);
    scene->httpRequestOfAutoStart();
    answersArrive();
    QOXInfoDialog* dialog = stopDialog();
    ASSERT_NE(dialog, nullptr);
    engine::MenuItem* ok = dynamic_cast<engine::MenuItem*>(dialog->getMenu()->getChildren().front());
    scene->selectedMenu(dialog, ok);
    // A null item after the dialog has been dismissed must be harmless too, and must not send
    // anything.
    scene->selectedMenu(dialog, nullptr);
    // The dialog is looked for only after two frames, which leaves its removal time to take
    // effect.
    _driver.stepFrames(2);
    EXPECT_EQ(stopDialog(), nullptr);
    EXPECT_EQ(requestsTo(kAutoStartPath), 1);
    EXPECT_FALSE(scene->isAutoProgressRunning());
}

struct AutoStartFailureCase {
    const char* name;
    Answer answer;
    std::string body;
    std::string alert;
};

class BattleResultAutoStartFailureTest : public BattleResultSceneTest,
                                         public ::testing::WithParamInterface<AutoStartFailureCase> {};

// These replies end in the scene's alerts and not in a stop dialog, because they are failures of
// the connection or of the link and not a refusal by the game.
TEST_P(BattleResultAutoStartFailureTest, EndsInItsAlertWithTheIndicatorDown)
{
    const AutoStartFailureCase& c = GetParam();
    _server.setRoute(kResultPath, kAutoResult);
    if (c.answer == Answer::NoResponse) {
        _server.failPath(kAutoStartPath, Fault::closeWithoutAnswer());
    } else if (c.answer == Answer::Raw) {
        _server.setRawRoute(kAutoStartPath, c.body, "text/plain");
    } else {
        _server.setRoute(kAutoStartPath, c.body);
    }
    BattleResultScene* scene = enterResult();
    ASSERT_NE(scene, nullptr);
    scene->httpRequestOfAutoStart();
    answersArrive();
    EXPECT_EQ(alertText(), c.alert);
    EXPECT_FALSE(busy());
    EXPECT_EQ(shownScene(), scene);
}

// The last three rows have the success code and fail on their link alone. The gacha link is one
// that a result page may follow, but the auto-start reply may lead only to a battle or a server
// page.
INSTANTIATE_TEST_SUITE_P(
    Table, BattleResultAutoStartFailureTest,
    ::testing::Values(
        AutoStartFailureCase{"NoResponse", Answer::NoResponse, "", "[retry]"},
        AutoStartFailureCase{"BadBase64", Answer::Raw, "%%%", "[contact]"},
        AutoStartFailureCase{"Store", Answer::Json, R"({"error_cd": 999996})", "DuskHollow[latest]DuskHollow[store]"},
        AutoStartFailureCase{"ForeignLink", Answer::Json, R"({"error_cd": 100000, "url": "https://evil.example/x"})",
                             "[contact]"},
        AutoStartFailureCase{"ResetLink", Answer::Json, R"({"error_cd": 100000, "url": "native://init/"})",
                             "[contact]"},
        AutoStartFailureCase{"SceneLinkIsNotTheBattle", Answer::Json,
                             R"({"error_cd": 100000, "url": "native://gacha/gachaj%2Fdraw%2F1"})", "[contact]"}),
    [](const ::testing::TestParamInfo<AutoStartFailureCase>& info) { return std::string(info.param.name); });

TEST_F(BattleResultSceneTest, ARefusedAutoStartPathIsNeverRequested)
{
    // RESULT_URL_AUTO takes the place of the usual auto-start path and has to pass the same path
    // check. retry_on is 0, so no countdown runs and the call below is the only thing that could
    // send a request.
    _server.setRoute(kResultPath, R"({"error_cd": 100000, "STAGE_NAME": "Gate",
        "RESULT_URL_AUTO": "https://evil.example/questj/autoStart",
        "quest_retry_array": {"retry_can": 1, "retry_on": 0}})");
    BattleResultScene* scene = enterResult();
    ASSERT_NE(scene, nullptr);
    scene->httpRequestOfAutoStart();
    answersArrive();
    EXPECT_EQ(alertText(), "[contact]");
    EXPECT_EQ(requestsTo("evil.example/questj/autoStart"), 0);
    EXPECT_EQ(_server.requestCount(), 1u) << "only the result document";
}

// ---- leaving ----------------------------------------------------------------------------------

TEST_F(BattleResultSceneTest, LeavingDeletesTheSavedBattleUnlessTheCycleRuns)
{
    for (const char* body : {kQuestResult, kAutoResult}) {
        SCOPED_TRACE(body);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        SaveDataManager* saves = SaveDataManager::create();
        ASSERT_NE(saves, nullptr);
        // The path is built from the save manager and the battle's own file name, so the test
        // writes exactly the file that the scene would delete.
        const std::string save = saves->getPathOfSaveDirectory() + BattleDataManager::kBattleJsonFileName;
        ASSERT_TRUE(files->writeStringToFile("saved", save));
        _server.setRoute(kResultPath, body);
        BattleResultScene* scene = enterResult();
        ASSERT_NE(scene, nullptr);
        // Read before the scene is replaced, because the data belongs to the scene and may be gone
        // afterwards.
        const bool cycling = scene->getBattleResultData()->isAuto();
        SceneManager::sharedManager()->replace(scene_def::SCENE_TITLE);
        _driver.stepFrames(2);
        EXPECT_EQ(files->isFileExist(save), cycling);
        // The auto round leaves the file behind, so it is removed here to keep it from later
        // tests.
        files->removeFile(save);
    }
}

} // namespace
