/*
 * Pins down how action tasks are stepped, observed, grouped into items and run by the operator,
 * without a battle screen. probe() builds requests for ProbeTask, a kind that plays nothing and
 * writes its calls to the shared probeLog(), and the tests compare that log and the task states
 * with fixed expectations. A task goes from setup through start, waiting and playing to finished,
 * and close() can come at any of the points tried here. The stepping table gives the exact frame
 * for each change, so a shift of one update in the delay or duration rule shows up as a failed
 * case. The fixture empties the log around each test.
 */
#include "Battle/Action/ActionTask.h"
#include "Battle/Action/ActionItem.h"
#include "Battle/Action/ActionItemOperator.h"
#include "Battle/Action/ActionTaskProperty.h"
#include "Battle/Action/IActionTask.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

// What the probe tasks did, in order: "<key> play", "<key> finish", "<key> close".
std::vector<std::string>& probeLog()
{
    // One log for all probes: the item creates its tasks through the property's factory, so a test
    // has no chance to hand each task a log of its own.
    static std::vector<std::string> log;
    return log;
}

// A task kind whose played object reports its end in its n-th update of play (the update that
// began playing counts as the first; never, for a negative n), so the stepping rule shows without
// a battle screen.
class ProbeTask : public ActionTask {
public:
    // Counts before the base update runs. In the update that begins playing the status is not yet
    // STATUS_PLAYING, so nothing is added there and play() sets the count to 1; the next update
    // makes it 2 before the base asks isFinishedAction().
    void update(const float& dt) override
    {
        if (isStatus(STATUS_PLAYING)) {
            ++_updatesInPlay;
        }
        ActionTask::update(dt);
    }
    void play() override
    {
        _updatesInPlay = 1;
        probeLog().push_back(getProperty()->getKey() + " play");
    }
    void finish() override { probeLog().push_back(getProperty()->getKey() + " finish"); }
    void close() override
    {
        ActionTask::close();
        probeLog().push_back(getProperty()->getKey() + " close");
    }
    // A missing dictionary or "ends_in" entry counts as 1, an object that has ended by the time it
    // is first asked. With 3 the answer turns true in the third update of play, and a negative
    // value keeps it false for good.
    bool isFinishedAction() const override
    {
        engine::Dictionary* data = getProperty()->getSomethingData();
        auto* endsIn = data != nullptr ? dynamic_cast<engine::Integer*>(data->objectForKey("ends_in")) : nullptr;
        const int n = endsIn != nullptr ? endsIn->getValue() : 1;
        return n >= 0 && _updatesInPlay >= n;
    }

private:
    int _updatesInPlay = 0;
};

// The defaults give the shortest waited task: no delay, no duration, and an object that ends in
// the update it plays in, so play and finish fall into one frame.
ActionTaskProperty* probe(const std::string& key, float delay = 0.0f, float duration = 0.0f, bool waitFinish = true,
                          int endsIn = 1)
{
    ActionTaskProperty* property = ActionTaskProperty::create(&ActionTask::create<ProbeTask>);
    property->setKey(key);
    property->setDelay(delay);
    property->setDuration(duration);
    property->setWaitFinish(waitFinish);
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::Integer::create(endsIn), "ends_in");
    property->setSomethingData(data);
    return property;
}

// Takes any Ref, not just properties, so that a test can put a foreign object into the list.
engine::Array* listOf(std::initializer_list<engine::Ref*> objects)
{
    engine::Array* list = engine::Array::create();
    for (engine::Ref* object : objects) {
        list->addObject(object);
    }
    return list;
}

class ActionTaskTest : public ::testing::Test {
protected:
    void SetUp() override { probeLog().clear(); }
    // The properties, lists and items come from create() calls that leave them to the autorelease
    // pool; emptying it here keeps one test's objects from living on into the next.
    void TearDown() override
    {
        probeLog().clear();
        engine::AutoreleasePool::getInstance().clear();
    }
};

// ---- the stepping rule ------------------------------------------------------------------------

struct SteppingCase {
    const char* name;
    float delay;
    float duration;
    bool waitFinish;
    float step;
    int endsIn;      // the played object's end, in updates of play; -1 never
    int playFrame;   // the frame whose update calls play()
    int finishFrame; // the frame whose update finishes the task; -1 not within the frames run
    int heldUntil;   // the last frame after which the item still waits; 0 when it never waits
};

class ActionTaskSteppingTest : public ActionTaskTest, public ::testing::WithParamInterface<SteppingCase> {};

// Runs 400 updates for each row, well past the latest expected finish (frame 33), so a second
// play() or finish() or a late change of state would still be noticed.
TEST_P(ActionTaskSteppingTest, PlaysAndFinishesInItsFrames)
{
    const SteppingCase& c = GetParam();
    engine::RefPtr<ActionItem> item =
        ActionItem::create(listOf({probe("t", c.delay, c.duration, c.waitFinish, c.endsIn)}));
    ActionTask* task = item->getTask(0);
    ASSERT_NE(task, nullptr);
    EXPECT_TRUE(task->isStatus(ActionTask::STATUS_SETUP));
    item->start();
    EXPECT_TRUE(task->isStatus(ActionTask::STATUS_STARTED));

    int playFrame = -1;
    int finishFrame = -1;
    // 0 means the item did not hold even before its first update, as with a task without
    // wait-finish; -1 means it is still holding.
    int heldUntil = item->isFinishedAll() ? 0 : -1;
    for (int frame = 1; frame <= 400; ++frame) {
        item->update(c.step);
        // Compared with >= because a task can play and finish within one update and then already
        // stands at STATUS_FINISHED when it is looked at. This relies on the order of the status
        // values.
        if (playFrame < 0 && task->getStatus() >= ActionTask::STATUS_PLAYING) {
            playFrame = frame;
        }
        if (finishFrame < 0 && task->isStatus(ActionTask::STATUS_FINISHED)) {
            finishFrame = frame;
        }
        // The item is seen as finished after this frame, so the last frame that held it is the one
        // before: a finish in frame 3 gives 2.
        if (heldUntil < 0 && item->isFinishedAll()) {
            heldUntil = frame - 1;
        }
    }
    EXPECT_EQ(playFrame, c.playFrame) << task->getProcessLog();
    EXPECT_EQ(finishFrame, c.finishFrame) << task->getProcessLog();
    // A waited task that does not finish has to hold the item through all frames, hence -1
    // whatever the row says. Otherwise the row's own value counts.
    EXPECT_EQ(heldUntil, c.finishFrame < 0 && c.waitFinish ? -1 : c.heldUntil) << task->getProcessLog();
    // play() and finish() run once each, whatever the frames after.
    std::vector<std::string> expected;
    if (c.playFrame > 0) {
        expected.push_back("t play");
    }
    if (c.finishFrame > 0) {
        expected.push_back("t finish");
    }
    EXPECT_EQ(probeLog(), expected);
}

// 0.25 is exact in binary, so sums of it meet 0.5 without rounding and the rows can test a
// gathered time equal to the limit.
constexpr float kQuarter = 0.25f;
constexpr float kSixtieth = testsupport::FrameDriver::kDefaultStep;

// The two limits differ at equality. A delay has to be exceeded: 0.25 + 0.25 = 0.5 does not pass a
// delay of 0.5, 0.75 does, and play follows in update 4. A duration only has to be reached, and
// the update that plays already counts: with 0.5 the task finishes in update 2. At 1/60 s a
// duration of 0.54 is reached by step 33 (0.55), not by step 32 (0.533).
INSTANTIATE_TEST_SUITE_P(Table, ActionTaskSteppingTest,
                         ::testing::Values(
                             // No delay: plays in the first update, ends with what it played.
                             SteppingCase{"NoDelayEndsWithItsObject", 0.0f, 0.0f, true, kSixtieth, 3, 1, 3, 2},
                             SteppingCase{"NoDelayObjectAlreadyEnded", 0.0f, 0.0f, true, kSixtieth, 1, 1, 1, 0},
                             // The delay is passed only when the gathered time exceeds it: 0.25, 0.5, 0.75, then play.
                             SteppingCase{"HalfSecondDelayByQuarters", 0.5f, 0.0f, true, kQuarter, 1, 4, 4, 3},
                             SteppingCase{"QuarterDelayEqualToOneStep", 0.25f, 0.0f, true, kQuarter, 1, 3, 3, 2},
                             // 12 steps of 1/60 s gather 0.2, 13 gather 0.2167 > 0.21: plays in update 14.
                             SteppingCase{"DelayAtSixtieths", 0.21f, 0.0f, true, kSixtieth, 1, 14, 14, 13},
                             SteppingCase{"DelayAtSixtiethsObjectEndsLater", 0.21f, 0.0f, true, kSixtieth, 5, 14, 18,
                                          17},
                             // A duration ends a waiting task however its object does.
                             SteppingCase{"DurationOutlastsTheObject", 0.0f, 0.5f, true, kQuarter, 1, 1, 2, 1},
                             SteppingCase{"DurationCutsAnEndlessObject", 0.0f, 0.54f, true, kSixtieth, -1, 1, 33, 32},
                             SteppingCase{"DelayThenDuration", 0.25f, 0.5f, true, kQuarter, -1, 3, 4, 3},
                             // An object that never ends, without a duration, holds the item.
                             SteppingCase{"EndlessObjectHolds", 0.0f, 0.0f, true, kSixtieth, -1, 1, -1, -1},
                             // Without wait-finish it never holds its batch and finishes in the frame it plays.
                             SteppingCase{"NoWaitFinish", 0.0f, 0.0f, false, kSixtieth, -1, 1, 1, 0},
                             SteppingCase{"NoWaitFinishWithDelay", 0.21f, 2.0f, false, kSixtieth, -1, 14, 14, 0}),
                         [](const ::testing::TestParamInfo<SteppingCase>& info) { return info.param.name; });

TEST_F(ActionTaskTest, ATaskStepsOnlyBetweenItsStartAndItsFinish)
{
    engine::RefPtr<ActionItem> item = ActionItem::create(listOf({probe("t")}));
    ActionTask* task = item->getTask(0);
    // An update before start() has to leave the task as it was and must not gather time either;
    // the process log below still shows a waiting time of 0.00.
    item->update(kSixtieth);
    EXPECT_TRUE(task->isStatus(ActionTask::STATUS_SETUP)) << "not started yet";
    item->start();
    item->update(kSixtieth);
    EXPECT_TRUE(task->isStatus(ActionTask::STATUS_FINISHED));
    item->update(kSixtieth);
    EXPECT_EQ(probeLog(), (std::vector<std::string>{"t play", "t finish"}));
    // The playing time is one step, 0.0167 s rounded to 0.02. Had the update after the finish been
    // counted too, it would read 0.03.
    EXPECT_EQ(task->getProcessLog(), "t, , waiting(0.00/0.00), playing(0.02/0.00), waitFinish=true");
}

// ---- observers --------------------------------------------------------------------------------

class RecordingObserver : public IActionTask::Observer {
public:
    // The log is kept by reference, so the vector has to outlive the observer; the test below
    // declares it first.
    RecordingObserver(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}
    void onSetup(IActionTask::Subject*) override { _log.push_back(_name + ":1"); }
    void onStart(IActionTask::Subject*) override { _log.push_back(_name + ":2"); }
    void onUpdate(IActionTask::Subject* subject) override
    {
        // The step is written in hundredths as a whole number, which keeps float formatting out of
        // the comparison: 0.25 becomes "3@25".
        _log.push_back(_name + ":3@" + std::to_string(static_cast<int>(subject->getDeltaTime() * 100.0f)));
    }
    void onFinish(IActionTask::Subject*) override { _log.push_back(_name + ":4"); }
    void onClose(IActionTask::Subject*) override { _log.push_back(_name + ":5"); }

private:
    std::string _name;
    std::vector<std::string>& _log;
};

TEST_F(ActionTaskTest, TheSubjectTellsItsObserversInTheOrderTheyWereAdded)
{
    std::vector<std::string> log;
    RecordingObserver a("a", log);
    RecordingObserver b("b", log);
    engine::RefPtr<IActionTask::Subject> subject = IActionTask::Subject::create();
    // Added twice on purpose: the subject does not drop duplicates, so b is told twice for each
    // event, once at each of its places in the order.
    subject->addObserver(&b);
    subject->addObserver(&a);
    subject->addObserver(&b);
    // 0, 6 and -1 lie outside the known events and have to reach nobody. 3, the update, is left
    // out here because it carries a step and goes through notifyUpdate() below.
    for (int event : {0, 1, 2, 4, 5, 6, -1}) {
        subject->notifyEvent(event);
    }
    subject->notifyUpdate(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"b:1", "a:1", "b:1", "b:2", "a:2", "b:2", "b:4", "a:4", "b:4", "b:5",
                                             "a:5", "b:5", "b:3@25", "a:3@25", "b:3@25"}));

    // Only the first equal entry leaves.
    log.clear();
    // The list b, a, b becomes a, b: the later entry stays and keeps its place.
    subject->removeObserver(&b);
    subject->notifyEvent(IActionTask::EVENT_START);
    EXPECT_EQ(log, (std::vector<std::string>{"a:2", "b:2"}));
}

// One update takes each task through play and finish before it turns to the next, so the pairs are
// not interleaved. The keys c, a, b are out of alphabetical order, which shows that the item does
// not sort them.
TEST_F(ActionTaskTest, AnItemTellsItsTasksInTheOrderOfTheirProperties)
{
    engine::RefPtr<ActionItem> item = ActionItem::create(listOf({probe("c"), probe("a"), probe("b")}));
    ASSERT_EQ(item->getTaskCount(), 3u);
    item->start();
    item->update(kSixtieth);
    item->close();
    EXPECT_EQ(probeLog(), (std::vector<std::string>{"c play", "c finish", "a play", "a finish", "b play", "b finish",
                                                    "c close", "a close", "b close"}));
    for (std::size_t i = 0; i < item->getTaskCount(); ++i) {
        EXPECT_TRUE(item->getTask(i)->isStatus(ActionTask::STATUS_CLOSED));
    }
}

TEST_F(ActionTaskTest, APropertyWithoutAFactoryIsLeftOutWithALogLine)
{
    testsupport::LogCapture log;
    ActionTaskProperty* orphan = ActionTaskProperty::create(nullptr);
    orphan->setKey("orphan");
    // Three objects go in and one task comes out: the property without a factory and the integer
    // are both skipped, and the remaining task still runs to its end.
    engine::RefPtr<ActionItem> item = ActionItem::create(listOf({probe("a"), orphan, engine::Integer::create(3)}));
    ASSERT_EQ(item->getTaskCount(), 1u);
    EXPECT_TRUE(log.contains("orphan"));
    item->start();
    item->update(kSixtieth);
    EXPECT_TRUE(item->isFinishedAll());
}

// An empty list and a null list give the same result, an item that holds nobody up.
TEST_F(ActionTaskTest, AnItemWithoutTasksIsFinished)
{
    engine::RefPtr<ActionItem> empty = ActionItem::create(engine::Array::create());
    engine::RefPtr<ActionItem> none = ActionItem::create(nullptr);
    EXPECT_EQ(empty->getTaskCount(), 0u);
    EXPECT_TRUE(empty->isFinishedAll());
    EXPECT_TRUE(none->isFinishedAll());
}

// ---- the operator -----------------------------------------------------------------------------

TEST_F(ActionTaskTest, AnEmptyOperatorAndOneOfUnwaitedTasksAreFinishedAtOnce)
{
    engine::RefPtr<ActionItemOperator> items = ActionItemOperator::create();
    EXPECT_TRUE(items->isFinished());
    // Both objects never end and one task even has a delay, yet neither holds the operator,
    // because wait-finish is off for both.
    ActionItem* item =
        ActionItem::create(listOf({probe("a", 0.5f, 0.0f, false, -1), probe("b", 0.0f, 0.0f, false, -1)}));
    item->start();
    items->add(item);
    // A null item is ignored, and the count stays at 1.
    items->add(nullptr);
    EXPECT_EQ(items->getItemCount(), 1u);
    EXPECT_TRUE(items->isFinished()) << "before any update";
}

// The operator does not drop an item when it finishes; isFinished() turns true only once every
// item in it is finished. The slow probe ends in its third update, the quick one in its first.
TEST_F(ActionTaskTest, FinishedItemsStayUntilClearAll)
{
    engine::RefPtr<ActionItemOperator> items = ActionItemOperator::create();
    ActionItem* quick = ActionItem::create(listOf({probe("quick")}));
    ActionItem* slow = ActionItem::create(listOf({probe("slow", 0.0f, 0.0f, true, 3)}));
    quick->start();
    slow->start();
    items->add(quick);
    items->add(slow);
    items->update(kSixtieth);
    EXPECT_TRUE(quick->isFinishedAll());
    EXPECT_FALSE(items->isFinished());
    items->update(kSixtieth);
    items->update(kSixtieth);
    EXPECT_TRUE(items->isFinished());
    EXPECT_EQ(items->getItemCount(), 2u);
    items->clearAll();
    EXPECT_EQ(items->getItemCount(), 0u);
    EXPECT_TRUE(items->isFinished());
}

TEST_F(ActionTaskTest, ClearAllDuringPlayClosesTheTasksAndLaterUpdatesChangeNothing)
{
    engine::RefPtr<ActionItemOperator> items = ActionItemOperator::create();
    // Held here, because the test goes on reading the item's tasks after the operator has let it
    // go.
    engine::RefPtr<ActionItem> item =
        ActionItem::create(listOf({probe("playing", 0.0f, 0.0f, true, -1), probe("waiting", 1.0f)}));
    item->start();
    items->add(item.get());
    items->update(kSixtieth);
    ASSERT_TRUE(item->getTask(0)->isStatus(ActionTask::STATUS_PLAYING));
    ASSERT_TRUE(item->getTask(1)->isStatus(ActionTask::STATUS_WAITING));

    items->clearAll();
    EXPECT_TRUE(item->getTask(0)->isStatus(ActionTask::STATUS_CLOSED));
    EXPECT_TRUE(item->getTask(1)->isStatus(ActionTask::STATUS_CLOSED));
    const std::vector<std::string> closed = probeLog();
    // 120 frames are 2 s, enough for the waiting task's delay of 1 s to pass, so a closed task
    // that still gathered time would show a play in the log.
    for (int frame = 0; frame < 120; ++frame) {
        items->update(kSixtieth);
        item->update(kSixtieth);
    }
    EXPECT_EQ(probeLog(), closed);
    // Closing is not finishing: the task cut off during play gets no finish(), and the one that
    // had not played yet is closed all the same.
    EXPECT_EQ(closed, (std::vector<std::string>{"playing play", "playing close", "waiting close"}));
}

// forcedFinish() reaches the task's finish() directly, so the probe logs it although its object
// never ends, while the status stays at STATUS_PLAYING. Code that waits for STATUS_FINISHED does
// not see this call.
TEST_F(ActionTaskTest, ForcedFinishOnlyTellsTheTasksAndLeavesTheirStatus)
{
    engine::RefPtr<ActionItem> item = ActionItem::create(listOf({probe("t", 0.0f, 0.0f, true, -1)}));
    item->start();
    item->update(kSixtieth);
    item->forcedFinish();
    EXPECT_TRUE(item->getTask(0)->isStatus(ActionTask::STATUS_PLAYING));
    EXPECT_EQ(probeLog(), (std::vector<std::string>{"t play", "t finish"}));
}

} // namespace
