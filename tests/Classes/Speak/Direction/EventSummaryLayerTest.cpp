/*
 * Plays the event summary opening inside a running EventSummaryScene and checks which timeline
 * runs, which talk it is at and when it leaves for the result page. A test calls open for an
 * event's layout, steps frames until the layer waits, presses its buttons by title and compares
 * the outcome as one State. A press counts while the layer waits after a talk, or once the last
 * flag is set; during a talk it changes nothing. Further tests cover refused links, the back key,
 * leaving and re-entering the stage, completions passed to ancestors and derived layers.
 */
#include "Speak/Direction/EventSummaryLayer.h"
#include "Classes/EquipMenu/Make/Direction/DirectionSceneTestFixture.h"

#include "Core/Json/KWJSON.h"
#include "Core/Layout/ClassNodeLoader.h"
#include "Core/Layout/KWCCBAnimationManagerDelegate.h"
#include "Core/Scene/SceneManager.h"
#include "Maintenance/KeyEventHandleLayer.h"
#include "Speak/Direction/EventSummaryData.h"
#include "Speak/Direction/EventSummaryScene.h"
#include "Speak/Direction/SpeakScene.h"
#include "Web/WebScene.h"

#include "engine/base/Array.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/LayerLoader.h"
#include "engine/render/TreeDump.h"
#include "engine/ui/ControlButton.h"
#include "support/NodeSearch.h"
#include "support/TouchInjector.h"
#include "support/TreeDumpReader.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The road's opening: talks "1" to "3", no talk "0".
constexpr int kRoadEvent = 1;
// Test layouts: one with a talk "0", one with talk "1" alone, one whose root is a plain layer.
constexpr int kTalkZeroEvent = 901;
// Having no "loop" and no closing timelines, this layout shows what the layer does when there is
// nothing to play.
constexpr int kTalkAloneEvent = 902;
constexpr int kNotAnOpeningEvent = 903;
// No layout can be read for this number, so creating its layer gives null.
constexpr int kMissingEvent = 999;
// The request path of the scripts' result URL, "/mypage/index".
constexpr const char* kResultPath = "mypage/index";
// Far more frames than any timeline of the layouts takes.
constexpr int kTimelineFrames = 600;

// Tells apart the notices that reach it, as the scene's own delegate would hear them.
class NoticeRecorder : public KWLayer, public KWCCBAnimationManagerDelegate {
public:
    ENGINE_CREATE_FUNC(NoticeRecorder)

    void completedAnimationSequenceNamed(const char* name) override { completedAnimationSequenceNamed(name, this); }
    void completedAnimationSequenceNamed(const char* name, engine::Node* node) override
    {
        notices.emplace_back(name, node);
    }

    // Kept in order of arrival. The node pointers hold no reference, so compare them while the
    // nodes are alive.
    std::vector<std::pair<std::string, engine::Node*>> notices;
};

// A layer of its own on an event's layout, as a debug build's opening is: it counts the steps.
class CountingLayer : public EventSummaryLayer {
public:
    ENGINE_CREATE_FUNC(CountingLayer)

    static CountingLayer* createFromCcbiWithEventId(int eventId);

    void nextTalk() override
    {
        // Counted before the base class decides whether to act, so a press that is ignored during
        // a talk still adds one.
        ++steps;
        EventSummaryLayer::nextTalk();
    }
    std::string getDumpClassName() const override { return "CountingLayer"; }

    int steps = 0;
};

// Makes the layout reader build a CountingLayer where the layout asks for the opening's layer.
class CountingLayerLoader : public ClassNodeLoader<CountingLayerLoader, CountingLayer, engine::LayerLoader> {};

CountingLayer* CountingLayer::createFromCcbiWithEventId(int eventId)
{
    // The cast gives null both when the layout could not be read and when the root is of another
    // class.
    return dynamic_cast<CountingLayer*>(
        EventSummaryLayer::createFromCcbiWithEventId(eventId, CountingLayerLoader::create()));
}

class EventSummaryLayerTest : public DirectionSceneTestFixture {
protected:
    void SetUp() override
    {
        DirectionSceneTestFixture::SetUp();
        // Lets the layouts of the test events be found by the same relative names as the game's
        // own.
        engine::FileUtils::getInstance()->addSearchPath(DH_TEST_DATA_DIR "/Speak/");
    }

    void TearDown() override
    {
        // The layer is let go before the base fixture tears down, the data only afterwards, so the
        // data outlives the teardown whether or not the scene holds a reference to it.
        _layer.reset();
        DirectionSceneTestFixture::TearDown();
        _data.reset();
        // These addresses are static and would otherwise carry over into the next test, where a
        // stale one could pass for a fresh visit.
        EventSummaryScene::_accessUrl.clear();
        SpeakScene::_accessUrl.clear();
        WebScene::_accessUrl.clear();
    }

    // A running event summary scene that has its script already (so it asks the server for
    // nothing), and the layer of the event on its contents stack.
    EventSummaryLayer* open(int eventId, const std::string& resultUrl = "/mypage/index")
    {
        return open(eventId, resultUrl, [](int id) { return EventSummaryLayer::createFromCcbiWithEventId(id); });
    }

    // The same with the layer that `make` reads for the event, set up by `prepare` before it enters.
    EventSummaryLayer* open(int eventId, const std::string& resultUrl,
                            const std::function<EventSummaryLayer*(int)>& make,
                            const std::function<void(EventSummaryLayer*)>& prepare = {})
    {
        _data = EventSummaryData::create();
        // The URL is pasted in without escaping, so it must not contain quotes or backslashes.
        const std::string script =
            R"({"EVENT_ID": )" + std::to_string(eventId) + R"(, "BGM_NO": 7, "RESULT_URL": ")" + resultUrl + R"("})";
        _data->setup(KWJSON::createWithJSONString(script.c_str()));
        _scene =
            dynamic_cast<EventSummaryScene*>(SceneManager::sharedManager()->create(scene_def::SCENE_EVENT_SUMMARY));
        if (_scene == nullptr) {
            return nullptr;
        }
        // Has to come before the scene runs, because a scene that enters without its script would
        // ask the server for one.
        _scene->setData(_data.get());
        director()->runWithScene(_scene);
        _driver.stepFrames(1);
        _layer = make(eventId);
        if (!_layer) {
            return nullptr;
        }
        // Entering the stage starts the talk, so changes such as another talk index must be made
        // before the push below.
        if (prepare) {
            prepare(_layer.get());
        }
        _scene->pushContentsLayer(_layer.get());
        return _layer.get();
    }

    // Answers "(none)" when there is no layer or manager. An empty string is a different answer:
    // the manager is there but no timeline runs.
    std::string running() const
    {
        engine::AnimationManager* manager = _layer ? _layer->getAnimationManager() : nullptr;
        return manager != nullptr ? manager->getRunningSequenceName() : "(none)";
    }

    // The timeline the running scene's tree dump shows on the opening; "(none)" without the layer.
    static std::string dumpedTimeline()
    {
        const testsupport::DumpTree tree(engine::dumpTree(director()->getRunningScene()));
        const std::vector<int> layers = tree.ofKind("EventSummaryLayer");
        return layers.empty() ? "(none)" : tree.nodes()[static_cast<std::size_t>(layers.front())].field("timeline");
    }

    engine::ControlButton* button(const std::string& title) const
    {
        // Matches the title of the normal state and gives null when no button below the layer
        // carries it.
        return dynamic_cast<engine::ControlButton*>(testsupport::findNode(_layer.get(), [&](engine::Node* node) {
            auto* control = dynamic_cast<engine::ControlButton*>(node);
            return control != nullptr && control->getTitleForState(engine::Control::State::NORMAL) == title;
        }));
    }

    // A failed ASSERT returns from this helper alone; the test that called it goes on.
    void press(const std::string& title) { ASSERT_TRUE(_touches.tap(button(title))) << title; }

    bool untilWaiting()
    {
        // The flag is set after a talk and also after the closing, so a true answer means that the
        // layer takes the next press, not that a talk has just ended. A timeline that never gets
        // there ends in false at the frame limit.
        return _driver.stepUntil([this] { return _layer->getNowLoopFlg(); }, kTimelineFrames);
    }

    // Each of that many talks played to its end, then "Next".
    bool pressNextAfterTalks(int talks)
    {
        // Returns right after the last press, with the following timeline just started. With 0
        // talks it does nothing, and with 3 on the road's layout it leaves the closing playing.
        for (int talk = 1; talk <= talks; ++talk) {
            if (!untilWaiting()) {
                return false;
            }
            press("Next");
        }
        return true;
    }

    bool stillOnTheOpening() const { return shownScene() == _scene; }

    // The web scene shows, and has asked the server for the script's result page.
    bool leftForResultPage()
    {
        // The change of scene needs frames to take effect. The scene is checked before waiting for
        // the request, so a layer that stayed put fails at once.
        _driver.stepFrames(2);
        if (shownScene() == nullptr || shownScene()->getSceneId() != scene_def::SCENE_WEB) {
            return false;
        }
        return _driver.stepUntil([this] { return requestsTo(kResultPath) > 0; }, kTimelineFrames);
    }

    // Gathers all that a press can change, so a comparison also catches a flag that moved when it
    // should not have.
    struct State {
        std::string timeline;
        int talk;
        bool loop;
        bool last;
        bool operator==(const State&) const = default;
        // GoogleTest finds this by argument lookup and prints the fields by name in a failure,
        // where it would otherwise show raw bytes.
        friend void PrintTo(const State& state, std::ostream* out)
        {
            *out << "{timeline \"" << state.timeline << "\", talk " << state.talk << ", loop " << state.loop
                 << ", last " << state.last << "}";
        }
    };
    // Reads through the layer without a check, so open must have succeeded first.
    State state() const { return {running(), _layer->getTalkIndex(), _layer->getNowLoopFlg(), _layer->getLastFlg()}; }

    engine::RefPtr<EventSummaryData> _data;
    engine::RefPtr<EventSummaryLayer> _layer;
    // Not owned here. Once the scene has been replaced, use it for nothing but comparing
    // addresses, as stillOnTheOpening does.
    EventSummaryScene* _scene = nullptr;
    testsupport::TouchInjector _touches{_driver};
};

// The parameter is the number of the talk after which "Skip" is pressed.
class EventSummaryLayerSkipTest : public EventSummaryLayerTest, public ::testing::WithParamInterface<int> {};
class EventSummaryLayerNoClosingTest : public EventSummaryLayerTest,
                                       public ::testing::WithParamInterface<const char*> {};
class EventSummaryLayerRefusedUrlTest : public EventSummaryLayerTest,
                                        public ::testing::WithParamInterface<const char*> {};

} // namespace

TEST_F(EventSummaryLayerTest, TheRoadsLayoutHasItsButtonsAndTimelines)
{
    ASSERT_NE(open(kRoadEvent), nullptr);
    EXPECT_EQ(EventSummaryLayer::layoutFileOf(1), "ccbi/eventsummary/EventSummaryLayer1.ccbi");
    EXPECT_NE(button("Next"), nullptr);
    EXPECT_NE(button("Skip"), nullptr);
    for (const char* name : {"1", "2", "3", "loop", "last", "last_skip"}) {
        EXPECT_NE(_layer->getAnimationManager()->getSequenceNamed(name), nullptr) << name;
    }
    // The missing talk "0" matters to the skip tests: it is why "Skip" goes to the "last_skip"
    // closing on this layout.
    EXPECT_EQ(_layer->getAnimationManager()->getSequenceNamed("0"), nullptr);
    EXPECT_EQ(_layer->getAnimationManager()->getDelegate(),
              static_cast<engine::AnimationManagerDelegate*>(_layer.get()));
    EXPECT_EQ(_layer->getDumpClassName(), "EventSummaryLayer");
    // The road's script taps the lower middle of the screen for "next".
    ASSERT_TRUE(untilWaiting());
    // Tapped by position, not through the button, so moving "Next" away from this point in the
    // layout fails here.
    _touches.tap(engine::Vec2(320.0f, 300.0f));
    EXPECT_EQ(state(), (State{"2", 2, false, false}));
}

TEST_F(EventSummaryLayerTest, TalksStepByNumberThenTheClosingThenTheResultPage)
{
    ASSERT_NE(open(kRoadEvent), nullptr);
    EXPECT_EQ(state(), (State{"1", 1, false, false}));
    EXPECT_EQ(dumpedTimeline(), "1");
    // A press while a talk plays changes nothing.
    press("Next");
    EXPECT_EQ(state(), (State{"1", 1, false, false}));
    for (int talk = 2; talk <= 3; ++talk) {
        SCOPED_TRACE(talk);
        ASSERT_TRUE(untilWaiting());
        // While waiting, the index stays at the talk just heard: in the first round the state is
        // "loop" with talk 1, and the press then starts talk "2".
        EXPECT_EQ(state(), (State{"loop", talk - 1, true, false}));
        press("Next");
        EXPECT_EQ(state(), (State{std::to_string(talk), talk, false, false}));
        // A second press right after the first must not jump over the talk that has just started.
        press("Next");
        EXPECT_EQ(state(), (State{std::to_string(talk), talk, false, false}));
    }
    ASSERT_TRUE(untilWaiting());
    press("Next");
    // The index still goes up to 4, and since the layout has no timeline "4" the closing plays
    // instead. The last flag stays false until the closing has ended, so the press below cannot
    // cut it short.
    EXPECT_EQ(state(), (State{"last", 4, false, false}));
    EXPECT_EQ(dumpedTimeline(), "last");
    press("Next");
    EXPECT_TRUE(stillOnTheOpening());
    ASSERT_TRUE(untilWaiting());
    // The end of "last" sets both flags and starts "last_loop". The layer then stays until it is
    // pressed; it doesn't leave by itself.
    EXPECT_EQ(state(), (State{"last_loop", 4, true, true}));
    EXPECT_TRUE(stillOnTheOpening());
    press("Next");
    EXPECT_TRUE(leftForResultPage());
    EXPECT_EQ(alertOnScreen(), nullptr);
}

TEST_F(EventSummaryLayerTest, SkipDuringATalkDoesNothing)
{
    ASSERT_NE(open(kRoadEvent), nullptr);
    press("Skip");
    EXPECT_EQ(state(), (State{"1", 1, false, false}));
    ASSERT_TRUE(untilWaiting());
    // Starts talk 2, so the "Skip" that follows falls into a playing talk again, this time a later
    // one.
    press("Next");
    press("Skip");
    EXPECT_EQ(state(), (State{"2", 2, false, false}));
}

// Skipped after the first talk and after a later one.
TEST_P(EventSummaryLayerSkipTest, SkipWhileWaitingPlaysTheSkipClosingAndTheNextPressLeavesAtOnce)
{
    ASSERT_NE(open(kRoadEvent), nullptr);
    // For parameter 3 two presses lead to talk 3, and the wait below lets it finish. For parameter
    // 1 nothing is pressed here.
    ASSERT_TRUE(pressNextAfterTalks(GetParam() - 1));
    ASSERT_TRUE(untilWaiting());
    press("Skip");
    // Skipping sets the index to 0 and, with no talk "0", plays this closing. Unlike "last", it
    // has the last flag set from its start, so the next press leaves without waiting for its end.
    EXPECT_EQ(state(), (State{"last_skip", 0, false, true}));
    EXPECT_EQ(dumpedTimeline(), "last_skip");
    press("Next");
    EXPECT_TRUE(leftForResultPage());
}

INSTANTIATE_TEST_SUITE_P(AfterTalk, EventSummaryLayerSkipTest, ::testing::Values(1, 2, 3));

TEST_F(EventSummaryLayerTest, SkipAfterTheClosingLeavesToo)
{
    ASSERT_NE(open(kRoadEvent), nullptr);
    // The third press starts the closing, and the wait after it runs until "last_loop".
    ASSERT_TRUE(pressNextAfterTalks(3));
    ASSERT_TRUE(untilWaiting());
    EXPECT_EQ(state(), (State{"last_loop", 4, true, true}));
    press("Skip");
    EXPECT_TRUE(leftForResultPage());
}

TEST_F(EventSummaryLayerTest, ALayoutWithATalkZeroPlaysItOnSkip)
{
    ASSERT_NE(open(kTalkZeroEvent), nullptr);
    ASSERT_TRUE(untilWaiting());
    press("Skip");
    // Here talk "0" is an ordinary talk: neither flag is set while it plays, and the closing is
    // still to come.
    EXPECT_EQ(state(), (State{"0", 0, false, false}));
    ASSERT_TRUE(untilWaiting());
    EXPECT_EQ(state(), (State{"loop", 0, true, false}));
    // The talks go on from there.
    press("Next");
    EXPECT_EQ(state(), (State{"1", 1, false, false}));
    ASSERT_TRUE(untilWaiting());
    press("Next");
    // Talk 1 was heard a second time after the skip. The step to 2 finds no such talk and so
    // reaches the closing.
    EXPECT_EQ(state(), (State{"last", 2, false, false}));
}

// Pressed "Next" or "Skip" after the only talk.
TEST_P(EventSummaryLayerNoClosingTest, ALayoutWithoutClosingsEndsWhereTheyWouldPlay)
{
    ASSERT_NE(open(kTalkAloneEvent), nullptr);
    ASSERT_TRUE(untilWaiting());
    // Without a "loop" timeline nothing runs after the talk, but the flag is set all the same;
    // otherwise the layer would never take a press again.
    EXPECT_EQ(state(), (State{"", 1, true, false}));
    press(GetParam());
    // Both flags are set within the press, with no frame stepped, because there is no closing
    // whose end could set them later.
    EXPECT_TRUE(_layer->getLastFlg());
    EXPECT_TRUE(_layer->getNowLoopFlg());
    EXPECT_TRUE(stillOnTheOpening());
    EXPECT_TRUE(_log->contains("the opening ends here"));
    press("Next");
    EXPECT_TRUE(leftForResultPage());
}

INSTANTIATE_TEST_SUITE_P(Pressed, EventSummaryLayerNoClosingTest, ::testing::Values("Next", "Skip"));

TEST_F(EventSummaryLayerTest, ALayoutThatCannotBeReadGivesNoLayer)
{
    for (int eventId : {kMissingEvent, kNotAnOpeningEvent}) {
        SCOPED_TRACE(eventId);
        EXPECT_EQ(EventSummaryLayer::createFromCcbiWithEventId(eventId), nullptr);
        // The message names the layout file, so the line logged for the first event can't satisfy
        // the check for the second.
        EXPECT_TRUE(_log->contains("no opening from " + EventSummaryLayer::layoutFileOf(eventId)));
    }
}

TEST_F(EventSummaryLayerTest, ANativeResultUrlRunsItsAction)
{
    // The escaped slashes of the link arrive decoded: speakj%2Findex%2F2 becomes the address
    // speakj/index/2.
    ASSERT_NE(open(kRoadEvent, "native://story/speakj%2Findex%2F2"), nullptr);
    ASSERT_TRUE(untilWaiting());
    press("Skip");
    press("Next");
    _driver.stepFrames(2);
    ASSERT_NE(shownScene(), nullptr);
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_SPEAK);
    EXPECT_EQ(SpeakScene::_accessUrl, "speakj/index/2");
}

// An action that touches the player's data, a foreign page and no URL at all.
TEST_P(EventSummaryLayerRefusedUrlTest, AResultUrlThatMayNotBeFollowedGetsTheContactAlert)
{
    ASSERT_NE(open(kRoadEvent, GetParam()), nullptr);
    ASSERT_TRUE(untilWaiting());
    press("Skip");
    // Cleared so that the refusal looked for below must come from the press that follows.
    _log->clear();
    press("Next");
    _driver.stepFrames(2);
    EXPECT_TRUE(stillOnTheOpening());
    EXPECT_TRUE(_log->contains("refused a result link"));
    EXPECT_EQ(alertText(), "[contact]");
    // Once refused, a further step opens no second alert.
    _layer->nextTalk();
    _driver.stepFrames(1);
    // Alerts are counted among the running scene's direct children. A count is needed because
    // alertText would read the same with a second alert on top.
    int alerts = 0;
    for (engine::Node* child : director()->getRunningScene()->getChildren()) {
        alerts += dynamic_cast<KWAlertLayer*>(child) != nullptr;
    }
    EXPECT_EQ(alerts, 1);
}

INSTANTIATE_TEST_SUITE_P(Urls, EventSummaryLayerRefusedUrlTest,
                         ::testing::Values("native://init/", "https://elsewhere.example/page", ""));

TEST_F(EventSummaryLayerTest, TheBackKeyDoesNothing)
{
    ASSERT_NE(open(kRoadEvent), nullptr);
    KeyEventHandleLayer* keys = _scene->getHandleLayer();
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->getTargetObserver(), static_cast<KeyEventHandleLayerObserver*>(_layer.get()));
    // Playing has to be tried first, since the layer gets to waiting only by letting the talk run
    // out.
    for (bool waiting : {false, true}) {
        SCOPED_TRACE(waiting);
        if (waiting) {
            ASSERT_TRUE(untilWaiting());
        }
        const State before = state();
        _touches.pressKey(engine::KeyCode::Back);
        _driver.stepFrames(1);
        EXPECT_EQ(state().talk, before.talk);
        EXPECT_EQ(state().loop, before.loop);
        EXPECT_EQ(state().last, before.last);
        EXPECT_TRUE(stillOnTheOpening());
        EXPECT_EQ(alertOnScreen(), nullptr);
    }
    // The Java side must not have been asked for a dialog either, which a check of the scene's own
    // alerts would miss.
    for (const std::string& call : _activity->callTexts()) {
        EXPECT_EQ(call.find("sShowDialog"), std::string::npos) << call;
    }
}

TEST_F(EventSummaryLayerTest, OffTheStageTheLayerLetsGoOfKeysAndNotices)
{
    ASSERT_NE(open(kRoadEvent), nullptr);
    KeyEventHandleLayer* keys = _scene->getHandleLayer();
    // The fixture's reference keeps the layer alive off the stage, so it can be examined and added
    // again.
    _layer->removeFromParent();
    EXPECT_FALSE(keys->getObservers()->containsObject(_layer.get()));
    EXPECT_EQ(_layer->getAnimationManager()->getDelegate(), nullptr);
    // Back on the stage it hears both again and plays the talk it is at.
    _scene->getContainerLayer()->addChild(_layer.get());
    EXPECT_TRUE(keys->getObservers()->containsObject(_layer.get()));
    EXPECT_EQ(_layer->getAnimationManager()->getDelegate(),
              static_cast<engine::AnimationManagerDelegate*>(_layer.get()));
    // The talk index survived the removal, so the layer starts talk 1 again on entering.
    EXPECT_EQ(running(), "1");
    ASSERT_TRUE(untilWaiting());
}

TEST_F(EventSummaryLayerTest, OffTheEventSummarySceneNothingPlaysOrSteps)
{
    runSceneWithServerResources();
    engine::FileUtils::getInstance()->addSearchPath(DH_TEST_DATA_DIR "/Speak/");
    _layer = EventSummaryLayer::createFromCcbiWithEventId(kRoadEvent);
    ASSERT_TRUE(_layer);
    // The layer is put into a scene of another kind, where entering must not start the first talk.
    director()->getRunningScene()->addChild(_layer.get());
    _driver.stepFrames(60);
    EXPECT_EQ(state(), (State{"", 1, false, false}));
    // Reported by hand, since nothing plays here. The completion still sets the loop flag, so the
    // step below is refused for want of the right scene and not because a talk is playing: the
    // index stays at 1.
    _layer->completedAnimationSequenceNamed("1");
    _layer->nextTalk();
    EXPECT_EQ(state(), (State{"", 1, true, false}));
}

TEST_F(EventSummaryLayerTest, CompletionsGoUpToTheNearestAncestorDelegate)
{
    ASSERT_NE(open(kRoadEvent), nullptr);
    // Moves the layer below a recorder, which then becomes the nearest ancestor able to take its
    // notices.
    _layer->removeFromParent();
    NoticeRecorder* recorder = NoticeRecorder::create();
    _scene->pushContentsLayer(recorder);
    recorder->addChild(_layer.get());
    // A notice a node below the layer passes up leaves the flags alone.
    engine::Node* below = _layer->getChildren().front();
    // Sent while talk 1 plays. Were the node not looked at, this would count as the talk's end and
    // set the loop flag.
    _layer->completedAnimationSequenceNamed("7", below);
    EXPECT_EQ(state(), (State{"1", 1, false, false}));
    ASSERT_TRUE(untilWaiting());
    ASSERT_TRUE(_driver.stepUntil([&] { return recorder->notices.size() >= 3; }, kTimelineFrames));
    using Notice = std::pair<std::string, engine::Node*>;
    EXPECT_EQ(recorder->notices[0], (Notice{"7", below}));
    EXPECT_EQ(recorder->notices[1], (Notice{"1", _layer.get()}));
    // The end of the waiting loop is passed up as well, yet the layer goes on looping and its
    // state doesn't change.
    EXPECT_EQ(recorder->notices[2], (Notice{"loop", _layer.get()}));
    EXPECT_EQ(state(), (State{"loop", 1, true, false}));
}

TEST_F(EventSummaryLayerTest, ALayerEnteringAtATalkTheLayoutLacksWaitsForTheNextStep)
{
    ASSERT_NE(open(
                  kRoadEvent, "/mypage/index", [](int id) { return EventSummaryLayer::createFromCcbiWithEventId(id); },
                  [](EventSummaryLayer* layer) { layer->setTalkIndex(7); }),
              nullptr);
    // Nothing plays, but the layer counts as waiting, so a press is accepted. The step goes from 7
    // to 8, finds no such talk either and moves on to the closing.
    EXPECT_EQ(state(), (State{"", 7, true, false}));
    EXPECT_TRUE(_log->contains("the layout has no talk \"7\""));
    press("Next");
    EXPECT_EQ(state(), (State{"last", 8, false, false}));
}

TEST_F(EventSummaryLayerTest, ADerivedLayerReadsTheEventsLayoutWithItsOwnLoader)
{
    ASSERT_NE(open(kRoadEvent, "/mypage/index",
                   [](int id) -> EventSummaryLayer* { return CountingLayer::createFromCcbiWithEventId(id); }),
              nullptr);
    auto* counting = dynamic_cast<CountingLayer*>(_layer.get());
    ASSERT_NE(counting, nullptr);
    EXPECT_EQ(running(), "1");
    EXPECT_EQ(counting->getAnimationManager()->getDelegate(), static_cast<engine::AnimationManagerDelegate*>(counting));
    // Pressed while the talk plays: it changes nothing on screen but is the first of the two steps
    // counted below.
    press("Next");
    ASSERT_TRUE(untilWaiting());
    press("Skip");
    EXPECT_EQ(counting->steps, 2);
    EXPECT_EQ(state(), (State{"last_skip", 0, false, true}));
    const testsupport::DumpTree tree(engine::dumpTree(director()->getRunningScene()));
    // The dump lists the layer under the name its own class gives, not under that of the base
    // class.
    EXPECT_EQ(tree.ofKind("CountingLayer").size(), 1u);
    // The loader is the read's own: the next plain read builds the plain layer again.
    EventSummaryLayer* plain = EventSummaryLayer::createFromCcbiWithEventId(kRoadEvent);
    ASSERT_NE(plain, nullptr);
    // Had the loader stayed registered after the derived read, this layer would be a CountingLayer
    // too.
    EXPECT_EQ(dynamic_cast<CountingLayer*>(plain), nullptr);
}
