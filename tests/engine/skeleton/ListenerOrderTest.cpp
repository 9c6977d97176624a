/*
 * Pins the order in which a skeleton node calls its start, event, complete and end listeners as
 * animations are set, queued, looped, replaced and cleared. The fixture installs listeners that
 * append one line per call to a shared log, and each table row drives the node by hand with
 * update() and compares the whole log with the expected lines. The tests after the table replace
 * some of those listeners to check event values, changes made from inside a listener, and a node
 * that leaves its scene while it is being updated.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "SkeletonFixture.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/TrackEntry.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::SkeletonAnimation;
using engine::SkeletonEvent;
using engine::TrackEntry;

// The fixture's animations: "walk" lasts 1 s with events "tick" at 0 and "step" at 0.5; "jump"
// lasts 0.5 s with "land" at 0.5; "idle" lasts 2 s; "empty" has no length. Steps are quarters of a
// second, which floats hold exactly.
class ListenerOrderTest : public skeletontest::SkeletonTest {
protected:
    // The base class has to be set up first, before the files are loaded by their bare names. The
    // node is kept as a plain pointer without a retain: that holds while no frame is run, and the
    // test that does run frames hands the node to a scene beforehand.
    void SetUp() override
    {
        SkeletonTest::SetUp();
        _node = SkeletonAnimation::createWithFile("hero.json", "hero.atlas");
        ASSERT_NE(_node, nullptr);
        // The listeners are in place before any animation is set, so the very first "start" is
        // caught as well.
        _node->setStartListener([this](int track, TrackEntry* entry) { record("start", track, entry); });
        _node->setEndListener([this](int track, TrackEntry* entry) { record("end", track, entry); });
        _node->setCompleteListener([this](int track, TrackEntry* entry) { record("complete", track, entry); });
        _node->setEventListener([this](int track, TrackEntry* entry, const SkeletonEvent& event) {
            _log.push_back("event " + std::to_string(track) + " " + entry->getAnimationName() + " " + event.data->name);
        });
    }

    // "<kind> <track> <entry>, current <name of the track's current entry or none>".
    void record(const char* kind, int track, TrackEntry* entry)
    {
        // The current entry is looked up during the call, not afterwards. This is how the log
        // proves that an ending entry is still the current one while its end listener runs.
        _log.push_back(std::string(kind) + " " + std::to_string(track) + " " + entry->getAnimationName() +
                       ", current " + currentName(track));
    }

    std::string currentName(int track) const
    {
        // A track without an entry gives null, which the log shows as "none".
        TrackEntry* current = _node->getCurrent(track);
        return current != nullptr ? current->getAnimationName() : "none";
    }

    // Puts "now <track 0's current entry> <its time>" into the log.
    void note()
    {
        // A stream prints 0.25 as "0.25" and 1.0 as "1"; std::to_string would pad both to six
        // decimals and the expected lines would not match.
        std::ostringstream text;
        text << "now " << currentName(0);
        if (TrackEntry* current = _node->getCurrent(0)) {
            text << " " << current->getTime();
        }
        _log.push_back(text.str());
    }

    SkeletonAnimation* _node = nullptr;
    // Lines from the listeners and from note() share this one list, so their order relative to
    // each other is tested too.
    std::vector<std::string> _log;
};

// One row of the table. The script gets the node and a callback to note(), which it calls at the
// points where the current entry and its time should appear among the listener lines.
struct OrderCase {
    const char* name;
    std::function<void(SkeletonAnimation*, const std::function<void()>& note)> script;
    std::vector<std::string> expected;
};

class ListenerOrderTableTest : public ListenerOrderTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(ListenerOrderTableTest, ListenersRunInTheDocumentedOrder)
{
    GetParam().script(_node, [this] { note(); });
    // Comparing whole lists catches a missing, an extra and a misplaced call alike.
    EXPECT_EQ(_log, GetParam().expected);
}

// Rules the rows share: start is called inside setAnimation, while events wait for an update; at a
// pass's end its events come first, then complete, then end if another entry takes over, then the
// newcomer's start. A key at time 0 fires with the first update that plays the entry.
const std::vector<OrderCase> kOrderCases = {
    {"SetOnAnEmptyTrack",
     [](SkeletonAnimation* n, auto&) { n->setAnimation(0, "walk", true); },
     {"start 0 walk, current walk"}},
    {"SetReplacingTheCurrentEntry",
     [](SkeletonAnimation* n, auto&) {
         n->setAnimation(0, "walk", true);
         // The old entry is ended before the new one is started, and no complete is reported for
         // it, because it was cut off rather than played out.
         n->setAnimation(0, "jump", false);
     },
     {"start 0 walk, current walk", "end 0 walk, current walk", "start 0 jump, current jump"}},
    {"QueuedEntryTakesOverAtItsDelay",
     [](SkeletonAnimation* n, auto& note) {
         n->setAnimation(0, "walk", true);
         // A positive delay counts from the start of the entry before it: walk gives way at 0.5 s
         // although it loops and lasts 1 s. Its key at 0.5 still fires before the change.
         n->addAnimation(0, "jump", false, 0.5f);
         n->update(0.25f);
         note();
         n->update(0.25f);
         n->update(0.25f);
         note();
     },
     {"start 0 walk, current walk", "event 0 walk tick", "now walk 0.25", "event 0 walk step",
      "end 0 walk, current walk", "start 0 jump, current jump", "now jump 0.25"}},
    {"ZeroDelayWaitsForThePredecessorsEnd",
     [](SkeletonAnimation* n, auto&) {
         n->setAnimation(0, "jump", false);
         // A delay of 0 stands for the predecessor's length, here 0.5 s. The second quarter step
         // reaches it exactly, and walk's key at 0 fires in that same update although no time is
         // left over.
         n->addAnimation(0, "walk", true, 0.0f);
         n->update(0.25f);
         n->update(0.25f);
     },
     {"start 0 jump, current jump", "event 0 jump land", "complete 0 jump, current jump", "end 0 jump, current jump",
      "start 0 walk, current walk", "event 0 walk tick"}},
    {"NegativeDelayTakesOverBeforeTheEnd",
     [](SkeletonAnimation* n, auto&) {
         n->setAnimation(0, "walk", false);
         // A delay below 0 counts back from the predecessor's end: 1 - 0.25 puts the change at
         // 0.75 s. Walk therefore ends without a complete.
         n->addAnimation(0, "jump", false, -0.25f);
         n->update(0.5f);
         n->update(0.25f);
     },
     {"start 0 walk, current walk", "event 0 walk tick", "event 0 walk step", "end 0 walk, current walk",
      "start 0 jump, current jump"}},
    {"QueuedEntryPlaysTheRestOfTheStep",
     [](SkeletonAnimation* n, auto& note) {
         n->setAnimation(0, "jump", false);
         n->addAnimation(0, "walk", false, 0.0f);
         // The time left after the change is not lost. Of the 1 s step, jump uses 0.5 and walk
         // gets the other 0.5, enough to reach its key at 0.5.
         n->update(1.0f);
         note();
     },
     {"start 0 jump, current jump", "event 0 jump land", "complete 0 jump, current jump", "end 0 jump, current jump",
      "start 0 walk, current walk", "event 0 walk tick", "event 0 walk step", "now walk 0.5"}},
    {"ChainOfQueuedEntries",
     [](SkeletonAnimation* n, auto&) {
         n->setAnimation(0, "jump", false);
         n->addAnimation(0, "idle", false, 0.0f);
         n->addAnimation(0, "walk", false, 0.0f);
         n->update(0.5f);
         // The first update ended jump and started idle at time 0, so these 2 s are just idle's
         // length and bring walk in at its time 0.
         n->update(2.0f);
     },
     {"start 0 jump, current jump", "event 0 jump land", "complete 0 jump, current jump", "end 0 jump, current jump",
      "start 0 idle, current idle", "complete 0 idle, current idle", "end 0 idle, current idle",
      "start 0 walk, current walk", "event 0 walk tick"}},
    {"LoopingCompletesAtEveryPass",
     [](SkeletonAnimation* n, auto&) {
         n->setAnimation(0, "walk", true);
         // Four half seconds make two passes. The boundary at 1 s and at 2 s gives complete first
         // and then the next pass's tick, so tick is heard three times.
         for (int i = 0; i < 4; ++i) {
             n->update(0.5f);
         }
     },
     {"start 0 walk, current walk", "event 0 walk tick", "event 0 walk step", "complete 0 walk, current walk",
      "event 0 walk tick", "event 0 walk step", "complete 0 walk, current walk", "event 0 walk tick"}},
    {"OneLongStepPlaysEveryPassItCrosses",
     [](SkeletonAnimation* n, auto&) {
         n->setAnimation(0, "walk", true);
         // A single step of 2.25 s must give the same log as the small steps of the row above: no
         // pass is skipped or merged.
         n->update(2.25f);
     },
     {"start 0 walk, current walk", "event 0 walk tick", "event 0 walk step", "complete 0 walk, current walk",
      "event 0 walk tick", "event 0 walk step", "complete 0 walk, current walk", "event 0 walk tick"}},
    {"EventsAcrossALoopBoundary",
     [](SkeletonAnimation* n, auto&) {
         n->setAnimation(0, "walk", true);
         n->update(0.75f);
         // This step runs from 0.75 to 1.25 s and crosses the end of the pass, which gives
         // complete and the new tick. The step key at 1.5 s waits for the next update.
         n->update(0.5f);
         n->update(0.25f);
     },
     {"start 0 walk, current walk", "event 0 walk tick", "event 0 walk step", "complete 0 walk, current walk",
      "event 0 walk tick", "event 0 walk step"}},
    {"NonLoopingCompletesOnceAndStaysCurrent",
     [](SkeletonAnimation* n, auto& note) {
         n->setAnimation(0, "jump", false);
         n->update(0.25f);
         n->update(0.25f);
         // The entry's time runs on past the animation's length, 0.5 + 1 = 1.5, but complete is
         // not repeated and the entry is not removed.
         n->update(1.0f);
         note();
     },
     {"start 0 jump, current jump", "event 0 jump land", "complete 0 jump, current jump", "now jump 1.5"}},
    {"AnimationWithoutLength",
     [](SkeletonAnimation* n, auto&) {
         n->setAnimation(0, "empty", false);
         n->update(0.25f);
         n->update(0.25f);
         // Even when looped, an animation of no length completes just once; counting passes of
         // length 0 would never come to an end.
         n->setAnimation(1, "empty", true);
         n->update(0.25f);
     },
     {"start 0 empty, current empty", "complete 0 empty, current empty", "start 1 empty, current empty",
      "complete 1 empty, current empty"}},
    {"ClearTracksEndsEveryCurrentEntry",
     [](SkeletonAnimation* n, auto& note) {
         n->setAnimation(0, "walk", true);
         n->setAnimation(1, "jump", false);
         n->addAnimation(0, "idle", false, 0.25f);
         n->clearTracks();
         note();
         // Had the queued idle survived the clearing, it would start within this second. The log
         // shows that it was dropped, without a listener call, and that the tracks ended in the
         // order 0, 1.
         n->update(1.0f);
     },
     {"start 0 walk, current walk", "start 1 jump, current jump", "end 0 walk, current walk",
      "end 1 jump, current jump", "now none"}},
    {"ClearTrackEndsThatTrackOnly",
     [](SkeletonAnimation* n, auto&) {
         n->setAnimation(0, "walk", true);
         n->setAnimation(1, "jump", false);
         n->clearTrack(1);
         // Track 0 plays on undisturbed: its first tick comes after the other track was ended.
         n->update(0.25f);
     },
     {"start 0 walk, current walk", "start 1 jump, current jump", "end 1 jump, current jump", "event 0 walk tick"}},
    {"SetDropsQueuedEntriesSilently",
     [](SkeletonAnimation* n, auto& note) {
         n->setAnimation(0, "walk", true);
         n->addAnimation(0, "jump", false, 0.25f);
         // Setting an animation also empties the track's queue. Jump was due after 0.25 s, yet a
         // full second later idle is still current, and jump never shows up in the log.
         n->setAnimation(0, "idle", false);
         n->update(1.0f);
         note();
     },
     {"start 0 walk, current walk", "end 0 walk, current walk", "start 0 idle, current idle", "now idle 1"}},
    {"UnknownNamesAreIgnored",
     [](SkeletonAnimation* n, auto& note) {
         n->setAnimation(0, "walk", true);
         // An unknown name or a negative track gives null and changes nothing: walk goes on, and
         // at 1 s it completes its pass. Its reported time is then 1, not 0, since getTime() does
         // not wrap at the loop.
         EXPECT_EQ(n->setAnimation(0, "nope", false), nullptr);
         EXPECT_EQ(n->addAnimation(0, "nope", false, 0.0f), nullptr);
         EXPECT_EQ(n->setAnimation(-1, "walk", false), nullptr);
         n->update(1.0f);
         note();
     },
     {"start 0 walk, current walk", "event 0 walk tick", "event 0 walk step", "complete 0 walk, current walk",
      "event 0 walk tick", "now walk 1"}},
    {"NodeTimeScale",
     [](SkeletonAnimation* n, auto&) {
         // The node's scale multiplies the step: 0.25 s become 0.5 s, which is jump's whole
         // length.
         n->setTimeScale(2.0f);
         n->setAnimation(0, "jump", false);
         n->update(0.25f);
     },
     {"start 0 jump, current jump", "event 0 jump land", "complete 0 jump, current jump"}},
    {"EntryTimeScale",
     [](SkeletonAnimation* n, auto& note) {
         // The entry's own scale slows just this entry: 1 s of update moves it by 0.5 s, so it
         // reaches the key at 0.5 but not its end.
         n->setAnimation(0, "walk", false)->setTimeScale(0.5f);
         n->update(1.0f);
         note();
     },
     {"start 0 walk, current walk", "event 0 walk tick", "event 0 walk step", "now walk 0.5"}},
};

INSTANTIATE_TEST_SUITE_P(SkeletonAnimation, ListenerOrderTableTest, ::testing::ValuesIn(kOrderCases),
                         [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

TEST_F(ListenerOrderTest, EventsCarryTheirKeyframesValues)
{
    std::vector<std::string> values;
    // This takes the place of the fixture's event listener, so events go to the local list and not
    // to _log.
    _node->setEventListener([&values](int, TrackEntry*, const SkeletonEvent& event) {
        std::ostringstream text;
        text << event.data->name << " " << event.time << " " << event.intValue << " " << event.floatValue << " '"
             << event.stringValue << "'";
        values.push_back(text.str());
    });
    _node->setAnimation(0, "walk", false);
    _node->setAnimation(1, "jump", false);
    _node->update(0.5f);
    // Tracks are played in ascending order within one update: both of walk's events come before
    // land, although step and land lie at the same time of 0.5.
    EXPECT_EQ(values, (std::vector<std::string>{"tick 0 0 0 ''", "step 0.5 1 0 'left'", "land 0.5 7 2.5 ''"}));
}

TEST_F(ListenerOrderTest, ACompleteListenerMayReplaceTheEntry)
{
    // As a motion does when it chains animations itself: nothing more runs for the replaced entry.
    _node->setCompleteListener([this](int track, TrackEntry* entry) {
        record("complete", track, entry);
        if (entry->getAnimationName() == "jump") {
            // The change happens in the middle of the update that completed jump. End and start
            // must follow at once in that same call, before the next update brings walk's tick.
            _node->setAnimation(track, "walk", true);
        }
    });
    _node->setAnimation(0, "jump", false);
    _node->update(0.5f);
    _node->update(0.25f);
    EXPECT_EQ(_log, (std::vector<std::string>{"start 0 jump, current jump", "event 0 jump land",
                                              "complete 0 jump, current jump", "end 0 jump, current jump",
                                              "start 0 walk, current walk", "event 0 walk tick"}));
}

TEST_F(ListenerOrderTest, AChangeMadeFromAnEndListenerWins)
{
    _node->setEndListener([this](int track, TrackEntry* entry) {
        record("end", track, entry);
        // The check on the name keeps the listener from answering idle's end with yet another
        // idle, which would undo clearTracks() below.
        if (entry->getAnimationName() == "walk") {
            _node->setAnimation(track, "idle", false);
        }
    });
    _node->setAnimation(0, "walk", true);
    // The inner call made by the listener has already filled the track, so the outer one gives up:
    // jump gets no entry, no start line, and the caller receives null.
    EXPECT_EQ(_node->setAnimation(0, "jump", false), nullptr);
    EXPECT_EQ(currentName(0), "idle");
    _node->clearTracks();
    EXPECT_EQ(_log, (std::vector<std::string>{"start 0 walk, current walk", "end 0 walk, current walk",
                                              "start 0 idle, current idle", "end 0 idle, current idle"}));
    EXPECT_EQ(_node->getCurrent(0), nullptr);
}

TEST_F(ListenerOrderTest, AnEntryStaysReadableUntilTheNextUpdateAfterItLeaves)
{
    TrackEntry* walk = _node->setAnimation(0, "walk", true);
    ASSERT_NE(walk, nullptr);
    _node->setAnimation(0, "jump", false);
    // Walk has left the track by now, but no update has run since, so the pointer still has to be
    // good for reading.
    EXPECT_EQ(walk->getAnimationName(), "walk");
    EXPECT_EQ(walk->getTrackIndex(), 0);
    EXPECT_TRUE(walk->getLoop());
}

TEST_F(ListenerOrderTest, AListenerMayRemoveTheNodeFromTheScene)
{
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    // From here the scene's reference keeps the node alive, which it needs because the frames
    // below drain the pool.
    scene->addChild(_node);
    bool removed = false;
    _node->setCompleteListener([this, &removed](int, TrackEntry*) {
        // The node is in the midst of its own update at this point, and leaving the parent may
        // take away its last reference. It has to outlast the rest of the call all the same.
        _node->removeFromParent();
        removed = true;
    });
    _node->setAnimation(0, "jump", false);
    // Jump lasts 0.5 s, or 30 frames, and the scene needs a frame to start running. 40 leaves some
    // room, and the flag ends the loop as soon as the listener has run.
    for (int i = 0; i < 40 && !removed; ++i) {
        engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    }
    EXPECT_TRUE(removed);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // The node may be gone along with its last reference, so the fixture must not keep pointing at
    // it.
    _node = nullptr;
}

} // namespace
