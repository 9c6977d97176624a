// The battle error replay against the loopback server's fixture set: the newest record's summary
// on entry, the id box's step buttons, and a record's battle replayed in battle scene 8.
#include "Classes/Debug/DebugServerSceneFixture.h"

#include "Battle/BattleDataManager.h"
#include "Battle/System.h"
#include "Connection/HttpConnector.h"
#include "Connection/QOXHttpConnectionSubject.h"
#include "Core/File/KWFileUtils.h"
#include "Core/Json/KWJSON.h"
#include "Core/Platform/Loading.h"
#include "Core/Scene/SceneDef.h"
#include "Debug/Menu/TestBattleMenu.h"
#include "Debug/Scene.h"
#include "Debug/TestBattleDataLayer.h"
#include "Debug/TestBattleDataScene.h"
#include "Debug/TestBattleEditBox.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "support/ResourcePack.h"

#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Differs from the stage name in record 57, "The Gate of Dusk", so the stored name tells which of
// the two battles is kept.
constexpr const char* kKeptStage = "The battle left off";

// The scene sends its first lookups on entry, so a test that needs other answers for them sets its
// routes before openReplay(). Routes used later, such as the battle start, can be replaced at any
// time before their request.
class TestBattleDataSceneTest : public DebugServerSceneFixture {
public:
    void SetUp() override
    {
        DebugServerSceneFixture::SetUp();
        std::string error;
        // The routes are loaded into the server after the base set-up. On failure the loader's own
        // error text is printed, and a fatal failure here keeps the test body from running.
        ASSERT_TRUE(_server.loadFixtures(std::string(DH_SOURCE_DIR) + "/server/fixtures/routes.txt", error)) << error;
    }

    // Null while there is no battle system, so callers check the result before using it.
    static BattleDataManager* battleData()
    {
        Battle::System* system = Battle::System::sharedSystem();
        return system != nullptr ? system->getDataManager() : nullptr;
    }

    // An interrupted battle's saves: its start document and one of its resume files.
    void keepAnInterruptedBattle()
    {
        // A failed ASSERT returns from this helper only; the calling test goes on.
        BattleDataManager* data = battleData();
        ASSERT_NE(data, nullptr);
        // The stored document is {"error_cd":0,"stage_name":"The battle left off"}. The error code
        // has to be there: the store refuses a document without one, as the refusal test below
        // shows.
        ASSERT_TRUE(
            data->saveBattleDataWithString(std::string(R"({"error_cd":0,"stage_name":")") + kKeptStage + R"("})"));
        // The content does not matter, since the tests look only at whether the file exists.
        std::ofstream(resumeFile()) << "resume";
    }
    static std::string resumeFile()
    {
        return KWFileUtils::writablePathForUser(
            BattleDataManager::fileNameOfDataID(BattleDataManager::SAVE_DATA_STAGE).c_str());
    }
    // Has three outcomes: the stored stage name, an empty string when the document has no name,
    // and "(none)" when there is no data manager or no stored document.
    static std::string keptStageName()
    {
        BattleDataManager* data = battleData();
        KWJSON* json = data != nullptr ? data->loadBattleJson() : nullptr;
        return json != nullptr ? json->getStringByKey("stage_name", "") : std::string("(none)");
    }

    // Scene 33 as the test battle menu's "バトルデータ" opens it, once the entry's lookups are
    // answered.
    TestBattleDataLayer* openReplay()
    {
        auto* scene = open<TestBattleDataScene>(scene_def::SCENE_TEST_BATTLE_DATA);
        // EXPECT is used with an explicit return because the fatal ASSERT macros work only in
        // functions returning void. The caller has to check for null.
        EXPECT_NE(scene, nullptr);
        if (scene == nullptr) {
            return nullptr;
        }
        EXPECT_TRUE(_driver.stepUntil([&] { return scene->getTestLayer() != nullptr; }));
        TestBattleDataLayer* layer = scene->getTestLayer();
        if (layer != nullptr) {
            EXPECT_TRUE(settled(layer));
        }
        return layer;
    }

    // Frames until no request of the layer is out (wall-bounded).
    bool settled(TestBattleDataLayer* layer)
    {
        // Checks the indicator and the request's phase together. A layer without a connector or
        // subject has sent nothing and counts as settled. Both are fetched anew on each step, so
        // no pointer is kept across frames. The result is false when the wait runs out.
        return _driver.stepUntil([layer] {
            HttpConnector* connector = layer->getConnector();
            QOXHttpConnectionSubject* subject = connector != nullptr ? connector->getSubject() : nullptr;
            return !Loading::isShow() &&
                   (subject == nullptr || !subject->isPhase(QOXHttpConnectionSubject::PHASE_IN_PROCESS));
        });
    }

    // The path of the layer's latest request; empty before one.
    static std::string lastSent(TestBattleDataLayer* layer)
    {
        // The path stays readable after the answer has come, so a value here does not mean that a
        // request is still out.
        QOXHttpConnectionSubject* subject = layer->getConnector() ? layer->getConnector()->getSubject() : nullptr;
        return subject != nullptr ? subject->getRequestParam().path : std::string();
    }

    // Looks among the layer's direct children by name. The root can exist and be empty, as it is
    // after a record without a member id, so callers check its content too.
    static engine::Node* summary(TestBattleDataLayer* layer)
    {
        return layer->getChildByName(TestBattleDataLayer::kResultRootName);
    }

    bool waitForBattleScene()
    {
        // The scene shown is looked up on every step and may be null during a change, so the null
        // test comes before the id.
        return _driver.stepUntil([] {
            KWScene* scene = shownScene();
            return scene != nullptr && scene->getSceneId() == scene_def::SCENE_BATTLE;
        });
    }
};

TEST_F(TestBattleDataSceneTest, TheNewestRecordIsLookedUpOnEntryAndSummarised)
{
    keepAnInterruptedBattle();
    TestBattleDataLayer* layer = openReplay();
    ASSERT_NE(layer, nullptr);
    // Entry takes two requests, one after the other: the first answers with the newest id, 57, and
    // the second asks for that record. The user presses nothing.
    EXPECT_TRUE(_server.lastRequest("devj/battleErrorLatestId").has_value());
    EXPECT_TRUE(_server.lastRequest("devj/battleErrorSearchById/57").has_value());
    ASSERT_NE(layer->getIdBox(), nullptr);
    EXPECT_EQ(layer->getIdBox()->getBoxString(), "57");
    EXPECT_EQ(layer->getFoundRecordId(), 57);

    engine::Node* root = summary(layer);
    ASSERT_NE(root, nullptr);
    // Both values are halves of the layer's size, so the row heights below are offsets from the
    // centre.
    const float middle = layer->getContentSize().width / 2.0f;
    const float h = layer->getContentSize().height / 2.0f;
    struct Row {
        const char* title;
        const char* value;
        float y;
    };
    // The rows go down in steps of 30, from 300 above the centre for the data id to 210 above it
    // for the stage name.
    for (const Row& row :
         {Row{"データID", "57", h + 300.0f}, Row{"会員ID", "100234", h + 270.0f},
          Row{"作成日時", "2026-12-30 21:14:05", h + 240.0f}, Row{"ステージ名", "The Gate of Dusk", h + 210.0f}}) {
        SCOPED_TRACE(row.title);
        engine::Label* title = labelShowing(root, row.title);
        engine::Label* value = labelShowing(root, row.value);
        ASSERT_NE(title, nullptr);
        ASSERT_NE(value, nullptr);
        // The title is anchored at its right edge and ends 10 left of the middle, while the value
        // is anchored at its left edge and starts on the middle. The gap stays 10 however long the
        // texts are.
        EXPECT_EQ(title->getPosition(), engine::Vec2(middle - 10.0f, row.y));
        EXPECT_EQ(title->getAnchorPoint(), engine::Vec2(1.0f, 0.5f));
        EXPECT_EQ(value->getPosition(), engine::Vec2(middle, row.y));
        EXPECT_EQ(value->getAnchorPoint(), engine::Vec2(0.0f, 0.5f));
    }
    engine::ControlButton* depart = buttonTitled(root, TestBattleDataLayer::kDepartCaption);
    ASSERT_NE(depart, nullptr);
    EXPECT_EQ(depart->getPosition(), engine::Vec2(middle, h + 150.0f));

    EXPECT_EQ(keptStageName(), kKeptStage) << "looking records up leaves the battle saves alone";
    EXPECT_TRUE(std::filesystem::exists(resumeFile()));
}

// Each row: the box's text, the button, and the summary asked for ("" for none).
TEST_F(TestBattleDataSceneTest, TheStepButtonsStopAtTheirEdges)
{
    TestBattleDataLayer* layer = openReplay();
    ASSERT_NE(layer, nullptr);
    struct Case {
        const char* box;
        const char* button;
        const char* sent;
        const char* boxAfter;
    };
    // Back from "1" asks for record 0, and back from "0" does nothing, so 0 is the lower edge. An
    // empty box sends nothing with any of the buttons. Text without a number counts as 0, so "abc"
    // stepped forward gives 1.
    const Case cases[] = {
        {"1", "←", "devj/battleErrorSearchById/0", "0"},
        {"0", "←", "", "0"},
        {"", "←", "", ""},
        {"", "→", "", ""},
        {"abc", "→", "devj/battleErrorSearchById/1", "1"},
        {"41", "→", "devj/battleErrorSearchById/42", "42"},
        {"", "検索する", "", ""},
        {"12", "検索する", "devj/battleErrorSearchById/12", "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " on \"" + c.box + "\"");
        // The cases share one layer, so the previous request has to finish first, or its arrival
        // could be counted as this case's.
        ASSERT_TRUE(settled(layer));
        layer->getIdBox()->setBoxString(c.box);
        // Path and count are both noted: a repeated request for the same record would leave the
        // path as it was, but not the count.
        const std::string before = lastSent(layer);
        const std::size_t requests = _server.requestCount();
        ASSERT_TRUE(tap(buttonTitled(layer, c.button)));
        // The box is checked before the wait for the answer, so the new number must come from the
        // button and not from the server's reply.
        EXPECT_EQ(layer->getIdBox()->getBoxString(), c.boxAfter);
        if (*c.sent == '\0') {
            EXPECT_EQ(lastSent(layer), before);
            // The wait comes before the count, so a request sent by mistake would have time to
            // reach the server and be noticed.
            EXPECT_TRUE(settled(layer));
            EXPECT_EQ(_server.requestCount(), requests);
        } else {
            // The first check shows what the layer asked for. The one after the wait shows that
            // the request arrived at the server.
            EXPECT_EQ(lastSent(layer), c.sent);
            EXPECT_TRUE(settled(layer));
            EXPECT_TRUE(_server.lastRequest(c.sent).has_value());
        }
    }
}

// The record is only the one of the last summary with both an id and a member id: a summary
// without them takes "出発する" away but keeps the record.
TEST_F(TestBattleDataSceneTest, DepartureNeedsASummaryWithBothIds)
{
    // Replaced before the scene opens, because entry already asks for the newest record. Record 59
    // has an id but no member id.
    _server.setRoute("devj/battleErrorLatestId", R"({"error_cd":0,"id":"59"})");
    _server.setRoute("devj/battleErrorSearchById/59", R"({"error_cd":0,"id":"59","stage_name":"No member"})");
    keepAnInterruptedBattle();
    TestBattleDataLayer* layer = openReplay();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getIdBox()->getBoxString(), "59");
    // 0 stands for no record: this is the first summary and it lacks a member id, so none has been
    // kept yet.
    EXPECT_EQ(layer->getFoundRecordId(), 0);
    ASSERT_NE(summary(layer), nullptr);
    EXPECT_TRUE(summary(layer)->getChildren().empty()) << "no member id: an empty summary";
    const std::size_t requests = _server.requestCount();
    // The empty summary has no button to tap, so the handler is called directly. It must itself
    // refuse to depart without a record and send nothing.
    layer->touchUpDepart(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(settled(layer));
    EXPECT_EQ(_server.requestCount(), requests) << "no record to depart with";

    layer->getIdBox()->setBoxString("57");
    ASSERT_TRUE(tap(buttonTitled(layer, "検索する")));
    ASSERT_TRUE(settled(layer));
    EXPECT_EQ(layer->getFoundRecordId(), 57);
    EXPECT_NE(buttonTitled(summary(layer), TestBattleDataLayer::kDepartCaption), nullptr);

    // Steps from 57 to 58. The box shows 58 afterwards while the kept record is still 57, so the
    // box cannot be used to tell which record would be replayed.
    ASSERT_TRUE(tap(buttonTitled(layer, "→")));
    ASSERT_TRUE(settled(layer));
    EXPECT_EQ(layer->getIdBox()->getBoxString(), "58");
    EXPECT_EQ(buttonTitled(layer, TestBattleDataLayer::kDepartCaption), nullptr) << "record 58 is none";
    EXPECT_EQ(layer->getFoundRecordId(), 57);
    EXPECT_EQ(keptStageName(), kKeptStage);
}

TEST_F(TestBattleDataSceneTest, DepartingReplacesTheBattleSavesAndPlaysWithoutStamina)
{
    keepAnInterruptedBattle();
    TestBattleDataLayer* layer = openReplay();
    ASSERT_NE(layer, nullptr);
    // The record comes from the lookup on entry, so departing needs no search first and asks for
    // battleErrorStart/57.
    ASSERT_TRUE(tap(buttonTitled(summary(layer), TestBattleDataLayer::kDepartCaption)));
    ASSERT_TRUE(waitForBattleScene());
    EXPECT_TRUE(_server.lastRequest("devj/battleErrorStart/57").has_value());
    BattleDataManager* data = battleData();
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->getStaminaConnectionFlag());
    EXPECT_TRUE(data->isSaveJsonData());
    EXPECT_EQ(keptStageName(), "The Gate of Dusk") << "the record's battle";
    // The resume file belonged to the old battle. Left in place, it would sit beside the start
    // document of a different one.
    EXPECT_FALSE(std::filesystem::exists(resumeFile())) << "the interrupted battle cannot be resumed";
}

// The lookups on entry still use the fixture routes, and only the battle start answers without an
// error code. The old battle's saves go even though nothing replaces them, hence "(none)" rather
// than the earlier stage name.
TEST_F(TestBattleDataSceneTest, RefusedBattleDataStillLeadsToTheBattleWithNoBattleKept)
{
    // Judged a success by the connection (no error code), refused by the battle store.
    _server.setRoute("devj/battleErrorStart/57", R"({"stage_name":"No code"})");
    keepAnInterruptedBattle();
    TestBattleDataLayer* layer = openReplay();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(tap(buttonTitled(summary(layer), TestBattleDataLayer::kDepartCaption)));
    ASSERT_TRUE(waitForBattleScene());
    BattleDataManager* data = battleData();
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->isSaveJsonData());
    EXPECT_EQ(keptStageName(), "(none)");
    EXPECT_FALSE(std::filesystem::exists(resumeFile()));
}

TEST_F(TestBattleDataSceneTest, TheControlsStandWhereTheScreenPutsThemAndBackOpensTheTestBattleMenu)
{
    TestBattleDataLayer* layer = openReplay();
    ASSERT_NE(layer, nullptr);
    const float w = layer->getContentSize().width;
    const float h = layer->getContentSize().height;
    struct Control {
        const char* title;
        engine::Vec2 centre;
    };
    // The arrows are 50 in from either side, 240 below the centre, with the search button 40 lower
    // in the middle. "Back" is measured from the lower right corner, 80 in each direction.
    for (const Control& control :
         {Control{"Back", {w - 80.0f, 80.0f}}, Control{"検索する", {w / 2.0f, h / 2.0f - 280.0f}},
          Control{"←", {50.0f, h / 2.0f - 240.0f}}, Control{"→", {w - 50.0f, h / 2.0f - 240.0f}}}) {
        SCOPED_TRACE(control.title);
        engine::ControlButton* button = buttonTitled(layer, control.title);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getPosition(), control.centre);
    }
    TestBattleEditBox* box = layer->getIdBox();
    ASSERT_NE(box, nullptr);
    // The box is 100 above the arrows and as wide as the space between them: on a layer 640 wide
    // it measures 540.
    EXPECT_EQ(box->getPosition(), engine::Vec2(50.0f, h / 2.0f - 140.0f));
    EXPECT_EQ(box->getContentSize(), engine::Size(w - 100.0f, 60.0f));
    ASSERT_NE(box->getEditTitle(), nullptr);
    EXPECT_EQ(box->getEditTitle()->getString(), TestBattleDataLayer::kBoxTitle);
    ASSERT_NE(box->getEditBox(), nullptr);
    EXPECT_EQ(box->getEditBox()->getInputMode(), engine::EditBox::InputMode::URL);
    EXPECT_EQ(box->getEditBox()->getReturnType(), engine::EditBox::KeyboardReturnType::DONE);
    EXPECT_EQ(box->getEditBox()->getPlaceHolder(), "");

    ASSERT_TRUE(tap(buttonTitled(layer, "Back")));
    // The casts are repeated on every step and pass null along, so the wait goes on while another
    // scene or page is still shown.
    EXPECT_TRUE(_driver.stepUntil([] {
        auto* debug = dynamic_cast<Debug::Scene*>(shownScene());
        auto* page = debug != nullptr ? dynamic_cast<QOXPageLayer*>(debug->getRunningLayer()) : nullptr;
        return page != nullptr && page->getPageId() == Debug::TestBattleMenu::kPageId;
    })) << "the test battle menu shows";
}

} // namespace
