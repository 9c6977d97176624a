/*
 * Plays a battle result through, frame by frame, and checks which pages come, in what order, with
 * what header caption, and where the scene goes at the end. The tests enter the scene from a JSON
 * document, then step frames while pressing whatever task the current page has armed, until the
 * scene is replaced or a frame limit runs out. Page changes are seen by polling the layer's
 * children once per frame, so the checks rest on what is on screen and not on callbacks. Later
 * tests ask the layer's auto-cycle queries directly, and the last one covers the PvP layer, which
 * has neither header nor quest data.
 */
#include "Classes/Battle/Result/ResultSceneTestFixture.h"

#include "Battle/Result/Base/BRDetailLayer.h"
#include "Battle/Result/Base/BRFriendLayer.h"
#include "Battle/Result/Base/BRHeaderLayer.h"
#include "Battle/Result/Base/BRPlayMovieShareLayer.h"
#include "Battle/Result/Base/BRRewardLayer.h"
#include "Battle/Result/Base/BRStartLayer.h"
#include "Battle/Result/Base/BattleResultData.h"
#include "Battle/Result/Base/BattleResultLayer.h"
#include "Battle/Result/Base/BattleResultPageLayer.h"
#include "Battle/Result/Base/BattleResultScene.h"
#include "Battle/Result/PvP/PvPBattleResultLayer.h"
#include "Core/Json/KWJSON.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Timer/TaskComponent.h"

#include "engine/base/Ref.h"
#include "engine/layout/AnimationManager.h"
#include "engine/text/Label.h"
#include "support/ResourcePack.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Header captions told apart from the pack's own texts.
constexpr const char* kTexts = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>ConnectionError_Retry_Contact</key><string>[contact]</string>
    <key>BattleResultLayer_001</key><string>[rewards]</string>
    <key>BattleResultLayer_002</key><string>[friend]</string>
    <key>BattleResultLayer_003</key><string>[movie]</string>
    <key>BattleResultLayer_004</key><string> cleared!</string>
    <key>BattleResultLayer_005</key><string> won %d in a row (100%%) %s%n</string>
</dict>
</plist>
)";

// One page as it came on screen, with the header caption it came with.
struct Shown {
    std::string page;
    std::string caption;
    // Needed so that EXPECT_EQ can compare whole vectors of pages, which checks order, count and
    // captions in one go.
    bool operator==(const Shown& other) const { return page == other.page && caption == other.caption; }
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of Shown.
// Without it a failed comparison would print raw bytes instead of page names.
void PrintTo(const Shown& shown, std::ostream* out)
{
    *out << "{" << shown.page << ", \"" << shown.caption << "\"}";
}

// No cards, recipes, first clear or rewards, and FRIEND_FLG 1 drops the friend page, so the start
// page is the only one left before RESULT_URL is followed.
constexpr const char* kNothing = R"({"STAGE_NAME": "Gate", "EPSODE_NAME": "Moor", "RESULT_URL": "/quest/index",
    "FRIEND_FLG": 1})";

// The quest result scene with its layouts from the server half of the pack, set up from a document
// without any request (a scene that has its data fetches nothing on entry).
class BattleResultLayerTest : public ResultSceneTestFixture {
protected:
    BattleResultLayerTest() : ResultSceneTestFixture(kTexts) {}

    // The page the result layer shows now, or null.
    engine::Node* pageOnScreen() const
    {
        BattleResultLayer* result = layer();
        if (result == nullptr) {
            return nullptr;
        }
        // The first matching child in child order wins. The movie share page is asked for by its
        // own type, so it is found whether or not it derives from BattleResultPageLayer. Other
        // children, such as the header, are passed over.
        for (engine::Node* child : result->getChildren()) {
            if (dynamic_cast<BattleResultPageLayer*>(child) || dynamic_cast<BRPlayMovieShareLayer*>(child)) {
                return child;
            }
        }
        return nullptr;
    }

    // An empty string is a real caption here (the start page has one), so a missing header or
    // label gives the marker text instead, and the two cannot be confused in a comparison.
    std::string caption() const
    {
        BRHeaderLayer* header = layer() != nullptr ? layer()->getHeader() : nullptr;
        return header != nullptr && header->getHeaderName() != nullptr ? header->getHeaderName()->getString()
                                                                       : "(no header)";
    }

    // One frame, after pressing the button a page (or its pop-up) has armed, as a player going
    // through the result would; with the auto cycle running the scene steps them itself.
    void step()
    {
        // With the auto cycle running the scene presses the armed task on its own timer. Pressing
        // here as well would end a page before its time and hide errors in that timer.
        if (_scene && !_scene->isAutoProgressRunning()) {
            if (TaskComponent* task = _scene->findEnabledTaskFromResultLayer()) {
                task->doTask(task->getNameOfEnabledTask());
            }
        }
        // The frame is stepped even when nothing was pressed, because the timelines that arm the
        // next task need time to run.
        _driver.stepFrames(1);
    }

    // Plays the result until the scene is left or `frames` have passed, noting each page.
    std::vector<Shown> play(int frames = 1200)
    {
        std::vector<Shown> shown;
        engine::Node* last = nullptr;
        // The frame limit turns a page that hangs into a failed expectation instead of an endless
        // loop. Leaving is noticed by the shown scene no longer being the one that was entered.
        for (int frame = 0; frame < frames && shownScene() == _scene.get(); ++frame) {
            engine::Node* page = pageOnScreen();
            // Pages are told apart by node and not by class name, so two BRRewardLayer pages in a
            // row give two entries. A page already up when play() is called is noted as well,
            // since `last` starts out null.
            if (page != nullptr && page != last) {
                shown.push_back({className(page), caption()});
            }
            last = page;
            step();
        }
        return shown;
    }

    // The access URL is a static that outlives a scene, so on its own it could be left over from
    // an earlier run. The scene id is checked with it to show that the web scene was really
    // entered.
    bool leftForTheWebScene(const std::string& url) const
    {
        KWScene* scene = shownScene();
        return scene != nullptr && scene->getSceneId() == scene_def::SCENE_WEB && WebScene::_accessUrl == url;
    }

};

TEST_F(BattleResultLayerTest, NothingToShowGivesTheStartPageThenResultUrl)
{
    ASSERT_NE(enter(kNothing), nullptr);
    ASSERT_NE(layer(), nullptr);
    ASSERT_NE(layer()->getHeader(), nullptr);
    EXPECT_EQ(layer()->getHeader()->getMapName()->getString(), "Moor");
    EXPECT_EQ(layer()->getHeader()->getStageName()->getString(), "Gate");
    // Until the header's "start" has ended no page shows.
    EXPECT_EQ(pageOnScreen(), nullptr);

    // The list has to match exactly, so a page shown without data to fill it would fail here too.
    EXPECT_EQ(play(), (std::vector<Shown>{{"BRStartLayer", ""}}));
    EXPECT_TRUE(leftForTheWebScene("/quest/index"));
}

// Each key in the document switches on one page: CARD_NUM the units, RECIPE_NUM the recipes,
// IS_FIRST_CLEAR the first clear, EVENT_REWARD_NUM one page per reward, and FRIEND_FLG 0 the
// friend page. The header text keys count from 1, so TEXT1 belongs to the first reward page. TEXT2
// is left out on purpose to get the fallback caption.
TEST_F(BattleResultLayerTest, EveryStateInOrderWithItsCaption)
{
    ASSERT_NE(enter(R"({"STAGE_NAME": "Gate", "RESULT_URL": "/quest/index", "CARD_NUM": 1, "CARD_ID1": 5,
        "RECIPE_NUM": 1, "RECIPE_ID1": 9, "IS_FIRST_CLEAR": 1, "EVENT_REWARD_NUM": 3,
        "EVENT_REWARD_HEADER_TEXT1": "Harvest I", "EVENT_REWARD_HEADER_TEXT3": "Harvest III", "FRIEND_FLG": 0})"),
              nullptr);
    const std::vector<Shown> expected = {
        {"BRStartLayer", ""},
        {"BRUnitAndMateLayer", ""},
        {"BREquipAndRecipeLayer", ""},
        {"BRFirstClearLayer", "[rewards]"},
        {"BRRewardLayer", "Harvest I"},
        // A reward without a header text keeps the rewards caption.
        {"BRRewardLayer", "[rewards]"},
        {"BRRewardLayer", "Harvest III"},
        {"BRFriendLayer", "[friend]"},
    };
    EXPECT_EQ(play(), expected);
    // The friend page ends the result itself by RESULT_URL.
    EXPECT_TRUE(leftForTheWebScene("/quest/index"));
}

TEST_F(BattleResultLayerTest, ThreeRewardsInIndexOrder)
{
    ASSERT_NE(enter(R"({"STAGE_NAME": "Gate", "RESULT_URL": "/quest/index", "EVENT_REWARD_NUM": 3,
        "FRIEND_FLG": 1})"),
              nullptr);
    std::vector<int> indices;
    engine::Node* last = nullptr;
    // Written out instead of using play(), because the index has to be read from the live page in
    // the frame it appears.
    for (int frame = 0; frame < 1200 && shownScene() == _scene.get(); ++frame) {
        // Gives null both between pages and on a page of another kind, so `last` is reset there
        // and the next reward page counts as new.
        auto* reward = dynamic_cast<BRRewardLayer*>(pageOnScreen());
        if (reward != nullptr && reward != last) {
            indices.push_back(reward->getIndex());
            // The layer moves its counter on as soon as it shows a page: while reward 0 is up,
            // getRewardIndex() is already 1.
            EXPECT_EQ(layer()->getRewardIndex(), reward->getIndex() + 1);
        }
        last = reward;
        step();
    }
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(leftForTheWebScene("/quest/index"));
}

TEST_F(BattleResultLayerTest, AFriendAlreadyAFriendIsSkipped)
{
    // Both values go through the same test body, and each enter() starts a new result. With "1"
    // the start page is the last one shown, with "0" the friend page is.
    for (const char* flag : {"1", "0"}) {
        SCOPED_TRACE(flag);
        ASSERT_NE(
            enter(std::string(R"({"STAGE_NAME": "Gate", "RESULT_URL": "/quest/index", "FRIEND_FLG": )") + flag + "}"),
            nullptr);
        BattleResultLayer* result = layer();
        ASSERT_NE(result, nullptr);
        // Asked right after entry, before any page has come, so the answer depends on the data and
        // not on how far the result has played.
        EXPECT_EQ(result->needSkipForNextState(BattleResultLayer::STATE_FRIEND), flag[0] == '1');
        const std::vector<Shown> shown = play();
        // back() needs at least one recorded page. The start page provides it, as it comes
        // whatever the flag is.
        EXPECT_EQ(shown.back().page, flag[0] == '1' ? "BRStartLayer" : "BRFriendLayer");
        EXPECT_TRUE(leftForTheWebScene("/quest/index"));
    }
}

TEST_F(BattleResultLayerTest, TheMovieShareStandsInForTheLastRewardState)
{
    ASSERT_NE(enter(R"({"STAGE_NAME": "Gate", "RESULT_URL": "/quest/index", "EVENT_REWARD_NUM": 1,
        "FRIEND_FLG": 1})"),
              nullptr);
    // Set on the data after the scene has been entered but before any frame is stepped. The layer
    // looks at the flag when it gets to that state, so this is early enough.
    _scene->getBattleResultData()->setPlayMovieShare(true);
    std::vector<Shown> shown;
    // Stops as soon as the third page is seen, without another step, so that the share page is
    // still up and unpressed for the checks that follow.
    for (int frame = 0; frame < 600 && shown.size() < 3; ++frame) {
        // Compares class names here, which would fold two reward pages into one entry. That does
        // no harm with EVENT_REWARD_NUM 1.
        if (engine::Node* page = pageOnScreen();
            page != nullptr && (shown.empty() || shown.back().page != className(page))) {
            shown.push_back({className(page), caption()});
        }
        if (shown.size() < 3) {
            step();
        }
    }
    EXPECT_EQ(shown, (std::vector<Shown>{
                         {"BRStartLayer", ""}, {"BRRewardLayer", "[rewards]"}, {"BRPlayMovieShareLayer", "[movie]"}}));
    BRPlayMovieShareLayer* share = layer()->getMovieSharePage();
    ASSERT_NE(share, nullptr);
    // The layer's next state is already the one after the page on screen.
    EXPECT_EQ(layer()->getNextState(), BattleResultLayer::STATE_FRIEND);

    // The message is text, never a format.
    share->onPressButtonToShare(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(share->getShareText(), "Gate cleared!");
    // Traced with the text " won %d in a row (100%%) %s%n" and 7: %d becomes 7 and %% becomes %,
    // while %s and %n come out as plain characters. Handing the text to a printf-style function
    // would read arguments that do not exist.
    EXPECT_EQ(BRPlayMovieShareLayer::composeShareText("Arena", true, 7), "Arena won 7 in a row (100%) %s%n");
    // The page stays until "end" has ended.
    EXPECT_EQ(layer()->getMovieSharePage(), share);
    // The same share page is listed again because play() starts with no page remembered. Nothing
    // follows it, as FRIEND_FLG 1 skips the friend page.
    EXPECT_EQ(play(), (std::vector<Shown>{{"BRPlayMovieShareLayer", "[movie]"}}));
    EXPECT_TRUE(leftForTheWebScene("/quest/index"));
}

// Closing plays the timeline "end_ng" instead of "end". The page has to react to the end of either
// one, or the result would stay on this page for good.
TEST_F(BattleResultLayerTest, TheCloseButtonsTimelineAlsoEndsTheMovieSharePage)
{
    ASSERT_NE(enter(kNothing), nullptr);
    _scene->getBattleResultData()->setPlayMovieShare(true);
    // The document has no rewards, so the movie share flag alone is enough to bring this page up.
    for (int frame = 0; frame < 600 && layer()->getMovieSharePage() == nullptr; ++frame) {
        step();
    }
    BRPlayMovieShareLayer* share = layer()->getMovieSharePage();
    ASSERT_NE(share, nullptr);
    share->onPressButtonToClose(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(share->getAnimationManager()->getRunningSequenceName(), "end_ng");
    play();
    EXPECT_TRUE(leftForTheWebScene("/quest/index"));
}

// A broken layout costs only its own page: the unit page is dropped with a log line and the recipe
// page after it still comes.
TEST_F(BattleResultLayerTest, APageWhoseLayoutDoesNotReadIsLeftOut)
{
    // Found before the pack's own file.
    ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(_dir.file("pack/ccbi/battleresult")));
    // Cut off in the middle of an object, so the file exists but does not parse. It has to be
    // written before enter(), as the layouts are read from then on.
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(
        "{\"root\": ", _dir.file("pack/ccbi/battleresult/BRUnitAndMateLayer.ccbi")));
    ASSERT_NE(enter(R"({"STAGE_NAME": "Gate", "RESULT_URL": "/quest/index", "CARD_NUM": 1, "RECIPE_NUM": 1,
        "FRIEND_FLG": 1})"),
              nullptr);
    EXPECT_EQ(play(), (std::vector<Shown>{{"BRStartLayer", ""}, {"BREquipAndRecipeLayer", ""}}));
    EXPECT_TRUE(_log->contains("the page of state 1 is left out"));
    EXPECT_TRUE(leftForTheWebScene("/quest/index"));
}

TEST_F(BattleResultLayerTest, ARefusedResultUrlEndsInTheContactAlert)
{
    // One link with a scene word that is not allowed, one foreign host, one script and one empty
    // text. Each has to leave the player on the result scene with an alert and not on a blank
    // page.
    for (const char* url : {"native://reset/all", "https://elsewhere.example/quest", "javascript:alert(1)", ""}) {
        SCOPED_TRACE(url);
        ASSERT_NE(enter(std::string(R"({"STAGE_NAME": "Gate", "FRIEND_FLG": 1, "RESULT_URL": ")") + url + "\"}"),
                  nullptr);
        // The scene is not left in this case, so play() uses up its whole limit. A shorter one
        // keeps the four rounds quick.
        play(400);
        EXPECT_EQ(shownScene(), _scene.get());
        KWAlertLayer* alert = alertOnScreen();
        ASSERT_NE(alert, nullptr);
        // This spelling belongs to the contact alert and tells it from other alerts with an OK
        // button.
        EXPECT_EQ(okCaptionOf(alert), "O K");
    }
}

// ---- auto-cycle queries -------------------------------------------------------------------------

TEST_F(BattleResultLayerTest, NextValidStatesByTheData)
{
    // A row gives the state to start from and the expected answer, which is one past the first
    // state that has something to show. The unit page is state 1, so CARD_NUM 1 asked from 1 gives
    // 2, and a recipe alone gives 3 because state 1 is passed over.
    struct Case {
        const char* name;
        const char* document;
        int from;
        int nextValid;
        // Not the same as nextValid being in range: with only the friend page left the state is 7,
        // yet the auto cycle has no page to come.
        bool pageToCome;
    };
    const Case cases[] = {
        {"nothing from 1", R"({"STAGE_NAME": "G", "FRIEND_FLG": 1})", 1, 8, false},
        {"state 0 is never skipped", R"({"STAGE_NAME": "G", "FRIEND_FLG": 1})", 0, 1, true},
        {"only the friend", R"({"STAGE_NAME": "G"})", 1, 7, false},
        {"a unit", R"({"STAGE_NAME": "G", "CARD_NUM": 1})", 1, 2, true},
        {"a material unit", R"({"STAGE_NAME": "G", "MATE_NUM": 1})", 1, 2, true},
        {"a recipe", R"({"STAGE_NAME": "G", "RECIPE_NUM": 1})", 1, 3, true},
        {"first clear", R"({"STAGE_NAME": "G", "IS_FIRST_CLEAR": "true"})", 1, 4, true},
        {"a reward", R"({"STAGE_NAME": "G", "EVENT_REWARD_NUM": 1})", 1, 5, true},
        {"a reward from state 5", R"({"STAGE_NAME": "G", "EVENT_REWARD_NUM": 1})", 5, 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(enter(c.document), nullptr);
        BattleResultLayer* result = layer();
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->getNextValidState(c.from), c.nextValid);
        // isThereNextValidStateForAuto() takes no argument and looks from the layer's own next
        // state, so its answer can be compared only for a row that starts there.
        if (c.from == result->getNextState()) {
            EXPECT_EQ(result->isThereNextValidStateForAuto(), c.pageToCome);
        }
        // A null task is accepted and means there is nothing to go on with.
        EXPECT_FALSE(result->isThereNextValidTaskForAuto(nullptr));
    }
}

TEST_F(BattleResultLayerTest, ADetailPopUpsTaskAlwaysGoesOn)
{
    ASSERT_NE(enter(kNothing), nullptr);
    BattleResultLayer* result = layer();
    ASSERT_NE(result, nullptr);
    // Before the header's "start" has ended the start page is still to come.
    EXPECT_TRUE(result->isThereNextValidStateForAuto());
    // Frames are stepped directly and not through step(), which would press the start page's task
    // and move on to the next page.
    for (int frame = 0; frame < 60 && result->getStartPage() == nullptr; ++frame) {
        _driver.stepFrames(1);
    }
    ASSERT_NE(result->getStartPage(), nullptr);
    // The pop-up is not added to any parent, so the RefPtr is what keeps it alive while its task
    // component is in use.
    engine::RefPtr<BRDetailLayer> detail(BRDetailLayer::create());
    auto* tasks = dynamic_cast<TaskComponent*>(detail->getComponent(TaskComponent::kName));
    ASSERT_NE(tasks, nullptr);
    EXPECT_FALSE(result->isThereNextValidStateForAuto());
    // No page is left to come, but a task on a detail pop-up still counts as one to run: it closes
    // the pop-up, not the page beneath it. The component below has no owner node and so gets no
    // such exception.
    EXPECT_TRUE(result->isThereNextValidTaskForAuto(tasks));
    auto* loose = TaskComponent::create();
    EXPECT_FALSE(result->isThereNextValidTaskForAuto(loose));
}

// retry_can and retry_on together start the auto cycle. The test only steps frames and presses
// nothing, so each move from page to page is the scene's own doing.
TEST_F(BattleResultLayerTest, WithTheAutoCycleOnAPageWaitsForItsStep)
{
    ASSERT_NE(enter(R"({"STAGE_NAME": "Gate", "RESULT_URL": "/quest/index", "CARD_NUM": 1, "FRIEND_FLG": 1,
        "quest_retry_array": {"retry_can": 1, "retry_on": 1}})"),
              nullptr);
    ASSERT_TRUE(_scene->isAutoProgressRunning());
    // The header's "start" and the page's "start".
    for (int frame = 0; frame < 120 && layer()->getStartPage() == nullptr; ++frame) {
        _driver.stepFrames(1);
    }
    BRStartLayer* start = layer()->getStartPage();
    ASSERT_NE(start, nullptr);
    auto* tasks = dynamic_cast<TaskComponent*>(start->getComponent(TaskComponent::kName));
    ASSERT_NE(tasks, nullptr);
    // The page is on screen before its task is armed, so the name of the enabled task stays empty
    // for a while first.
    for (int frame = 0; frame < 60 && tasks->getNameOfEnabledTask().empty(); ++frame) {
        _driver.stepFrames(1);
    }
    EXPECT_EQ(tasks->getNameOfEnabledTask(), BattleResultPageLayer::kTaskEnd);
    // The fill is done: the page plays "wait" and leaves "taskEnd" to the scene's step.
    EXPECT_EQ(start->getAnimationManager()->getRunningSequenceName(), "wait");
    EXPECT_TRUE(layer()->isThereNextValidTaskForAuto(tasks)) << "the unit page is still to come";

    // The scene steps the page: its "end" plays, and the unit page follows.
    for (int frame = 0; frame < 120 && layer()->getUnitPage() == nullptr; ++frame) {
        _driver.stepFrames(1);
    }
    EXPECT_EQ(layer()->getStartPage(), nullptr);
    ASSERT_NE(layer()->getUnitPage(), nullptr);
    // The unit page does not end by itself either: only the friend page or the end is left, so
    // the scene counts down instead of stepping it.
    _driver.stepFrames(120);
    EXPECT_NE(layer()->getUnitPage(), nullptr);
    EXPECT_FALSE(layer()->isThereNextValidStateForAuto());
    EXPECT_EQ(shownScene(), _scene.get());
}

TEST_F(BattleResultLayerTest, AWaitingPageWaitsForItsButtonOnceTheAutoCycleStops)
{
    ASSERT_NE(enter(R"({"STAGE_NAME": "Gate", "RESULT_URL": "/quest/index", "FRIEND_FLG": 1,
        "quest_retry_array": {"retry_can": 1, "retry_on": 1}})"),
              nullptr);
    // Only the start page: the scene counts down instead of stepping it.
    _driver.stepFrames(120);
    BRStartLayer* start = layer()->getStartPage();
    ASSERT_NE(start, nullptr);
    // No timeline is running at all, so the page is held neither by "wait" nor by an "end" that
    // has already begun.
    EXPECT_EQ(start->getAnimationManager()->getRunningSequenceName(), "");

    _scene->stopAutoProgress();
    // Long enough for the auto step to have ended the page if stopping the progress had left it
    // running.
    _driver.stepFrames(60);
    EXPECT_EQ(layer()->getStartPage(), start);
    start->onPressButtonToExpEnd(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(start->getAnimationManager()->getRunningSequenceName(), "end");
    play();
    EXPECT_TRUE(leftForTheWebScene("/quest/index"));
}

TEST_F(BattleResultLayerTest, TheBackKeyIsPassedOnlyWhileTheFriendPageShows)
{
    // Without FRIEND_FLG the friend page counts as wanted, so it comes after the start page.
    ASSERT_NE(enter(R"({"STAGE_NAME": "Gate", "RESULT_URL": "/quest/index"})"), nullptr);
    BattleResultLayer* result = layer();
    // Pressed before any page is up: the key must neither advance the state nor fail on the
    // missing friend page.
    result->keyClick(KeyEventHandleLayerObserver::KEY_BACK);
    EXPECT_EQ(result->getFriendPage(), nullptr);
    EXPECT_EQ(result->getNextState(), BattleResultLayer::STATE_START);
    for (int frame = 0; frame < 600 && result->getFriendPage() == nullptr; ++frame) {
        step();
    }
    ASSERT_NE(result->getFriendPage(), nullptr);
    // The friend page is the last one, so no state follows while it shows.
    EXPECT_EQ(result->getNextState(), BattleResultLayer::STATE_NONE);
    result->keyClick(KeyEventHandleLayerObserver::KEY_BACK);
    EXPECT_EQ(shownScene(), _scene.get());
}

// ---- PvP ---------------------------------------------------------------------------------------

TEST_F(BattleResultLayerTest, APvPResultPlaysItsLayerThenResultUrl)
{
    // The empty STAGE_NAME makes this a PvP result. The retry values would start the auto cycle
    // for a quest and must have no effect here.
    ASSERT_NE(enter(R"({"STAGE_NAME": "", "RESULT_URL": "/pvp/index",
        "quest_retry_array": {"retry_can": 1, "retry_on": 1}})"),
              nullptr);
    auto* pvp = dynamic_cast<PvPBattleResultLayer*>(_scene->getResultLayer());
    ASSERT_NE(pvp, nullptr);
    EXPECT_EQ(pvp->getHeader(), nullptr);
    EXPECT_EQ(pvp->getResultData(), nullptr);
    EXPECT_FALSE(pvp->isThereNextValidStateForAuto());
    EXPECT_FALSE(_scene->isAutoProgressRunning());
    // Used only to step frames until the scene is left; the list of pages is not looked at.
    play();
    EXPECT_TRUE(leftForTheWebScene("/pvp/index"));
}

} // namespace
