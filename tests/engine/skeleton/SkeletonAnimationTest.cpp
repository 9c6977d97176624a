/*
 * Checks what a skeleton node shows and when: its bounding box and slot corners in given poses,
 * how it is created, who owns its data, and how the frame loop drives it. The fixture loads one
 * atlas and one skeleton, from which most tests build nodes. Pose tests call update() by hand with
 * steps that floats hold exactly, while the frame tests put nodes into a running scene and let the
 * driver step it at 1/60 s. Both kinds set their animations first and then read back the geometry,
 * the times or the listener calls.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "SkeletonFixture.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/SkeletonPose.h"
#include "support/FrameDriver.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::Rect;
using engine::SkeletonAnimation;
using engine::SkeletonData;
using engine::TrackEntry;
using engine::Vec2;

// The tolerance absorbs the rounding that sine and cosine bring into turned bones.
void expectRect(const Rect& actual, const Rect& expected)
{
    EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-4f);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-4f);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-4f);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-4f);
}

// Corners are compared index by index, so their order counts as well as their positions. The fatal
// check leaves only this helper; the calling test goes on.
void expectCorners(const std::optional<std::array<Vec2, 4>>& actual, const std::array<Vec2, 4>& expected)
{
    ASSERT_TRUE(actual.has_value());
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR((*actual)[i].x, expected[i].x, 1e-4f) << "corner " << i;
        EXPECT_NEAR((*actual)[i].y, expected[i].y, 1e-4f) << "corner " << i;
    }
}

class SkeletonAnimationTest : public skeletontest::SkeletonTest {
protected:
    // The atlas comes first because the skeleton reader is built on it. A fatal failure here keeps
    // the test's body from running, so the tests may use _data without a check of their own.
    void SetUp() override
    {
        SkeletonTest::SetUp();
        _atlas = engine::Atlas::createFromFile("hero.atlas");
        ASSERT_NE(_atlas, nullptr);
        _data = engine::SkeletonJson(_atlas).readSkeletonDataFile("hero.json");
        ASSERT_NE(_data, nullptr);
    }

    // The fixture's references are shared with the nodes. NodesShareDataThatOutlivesItsLoader
    // gives them up to show that the nodes hold their own.
    std::shared_ptr<const engine::Atlas> _atlas;
    std::shared_ptr<const SkeletonData> _data;
};

// In the setup pose: the shadow (30 x 6 round the root), the body (20 x 40, centred 30 above the
// root) and the arm (10 x 4 along the arm bone, which stands at (10, 30) turned by 90 degrees).
const Rect kSetupBounds(-15, -3, 30, 53);

TEST_F(SkeletonAnimationTest, TheBoundingBoxHoldsTheRegionAttachmentsOfTheSetupPose)
{
    SkeletonAnimation* node = SkeletonAnimation::createWithData(_data, _atlas);
    ASSERT_NE(node, nullptr);
    // The shadow sets the left, right and lower edges at -15, 15 and -3. The body sets the upper
    // one at 30 + 20 = 50, hence the height of 53. The arm covers x 8 to 12 and y 30 to 40, so it
    // adds nothing.
    expectRect(node->getBoundingBox(), kSetupBounds);
    // Moving, scaling or mirroring the node does not change the box, which is in its own space.
    node->setPosition(100, 50);
    node->setScale(-2.0f, 2.0f);
    expectRect(node->getBoundingBox(), kSetupBounds);
    // Both getters hand back the same shared objects the node was created with, not copies.
    EXPECT_EQ(node->getSkeletonData(), _data);
    EXPECT_EQ(node->getAtlas(), _atlas);
}

struct PoseCase {
    const char* name;
    // Pairs of track and animation, set in the order listed. That order differs from the track
    // order in LowerTrackAlone, so the result depends on the track number and not on which was set
    // last.
    std::vector<std::pair<int, const char*>> tracks;
    bool loop;
    float time;
    Rect bounds;
};

class PoseTest : public SkeletonAnimationTest, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(PoseTest, TheBoxFollowsTheKeyframesInterpolatedLinearly)
{
    const PoseCase& pose = GetParam();
    SkeletonAnimation* node = SkeletonAnimation::createWithData(_data);
    ASSERT_NE(node, nullptr);
    for (const auto& [track, name] : pose.tracks) {
        ASSERT_NE(node->setAnimation(track, name, pose.loop), nullptr);
    }
    // Quarters add up without rounding, so the loop runs exactly time / 0.25 times: 1.5 s take six
    // updates.
    for (float t = 0.0f; t < pose.time; t += 0.25f) {
        node->update(0.25f);
    }
    expectRect(node->getBoundingBox(), pose.bounds);
}

// Halfway through walk the body stands 4 further right, and the arm's bone at 10 + 4 = 14 with
// half its thickness, 2, reaches 16: from -15 that makes the width 31. At the top of jump the
// body's upper edge is 50 + 16 = 66, and from -3 that makes the height 69. In HigherTrackWins the
// height tells which track won, as walk's shift of 2 at that time stays within the shadow's width.
INSTANTIATE_TEST_SUITE_P(
    SkeletonAnimation, PoseTest,
    ::testing::Values(
        // "walk" moves the body (and the arm on it) right by 8 over one second.
        PoseCase{"WalkHalfway", {{0, "walk"}}, true, 0.5f, Rect(-15, -3, 31, 53)},
        PoseCase{"WalkInItsSecondPass", {{0, "walk"}}, true, 1.5f, Rect(-15, -3, 31, 53)},
        // "jump" lifts the body by 16 at 0.25 s and puts it back at 0.5 s, where it then holds.
        PoseCase{"JumpAtItsTop", {{0, "jump"}}, false, 0.25f, Rect(-15, -3, 30, 69)},
        PoseCase{"JumpHeldAfterItsEnd", {{0, "jump"}}, false, 2.0f, kSetupBounds},
        // Both key the body's position; the higher track poses last and wins.
        PoseCase{"HigherTrackWins", {{0, "walk"}, {1, "jump"}}, true, 0.25f, Rect(-15, -3, 30, 69)},
        PoseCase{"LowerTrackAlone", {{1, "walk"}, {0, "jump"}}, true, 0.5f, Rect(-15, -3, 31, 53)}),
    [](const ::testing::TestParamInfo<PoseCase>& info) { return std::string(info.param.name); });

TEST_F(SkeletonAnimationTest, SlotCornersFollowTheBoneRotationAndScale)
{
    SkeletonAnimation* node = SkeletonAnimation::createWithData(_data);
    ASSERT_NE(node, nullptr);
    // The ground shadow, as the garden reads it for a unit's collision size.
    expectCorners(node->getSlotRegionCorners("fx-shadow"), {Vec2(-15, -3), Vec2(15, -3), Vec2(15, 3), Vec2(-15, 3)});

    // "spin" scales the arm bone to 2 at 1 s: the 10 x 4 box becomes 20 x 8, turned by 90 degrees.
    node->setAnimation(0, "spin", false);
    node->update(1.0f);
    // The corners start at the picture's own lower left and go round counter-clockwise, turning
    // with it. At twice the size that corner is (0, -4) from the bone; a turn by 90 degrees makes
    // it (4, 0), and with the bone at (10, 30) it lands on (14, 30).
    expectCorners(node->getSlotRegionCorners("arm"), {Vec2(14, 30), Vec2(14, 50), Vec2(6, 50), Vec2(6, 30)});

    // "idle" turns the arm by a further 90 degrees over 2 s, so it ends pointing left.
    node->setAnimation(0, "idle", false);
    node->update(2.0f);
    // The box is 10 x 4 again: the scale left by "spin" does not carry over into the next
    // animation. Turned by 180 degrees in all, the lower left corner (0, -2) becomes (0, 2) and
    // lands on (10, 32).
    expectCorners(node->getSlotRegionCorners("arm"), {Vec2(10, 32), Vec2(0, 32), Vec2(0, 28), Vec2(10, 28)});

    // A bounding-box attachment, a slot without attachment and an unknown slot have no corners.
    EXPECT_FALSE(node->getSlotRegionCorners("hitbox").has_value());
    EXPECT_FALSE(node->getSlotRegionCorners("hand").has_value());
    EXPECT_FALSE(node->getSlotRegionCorners("nothere").has_value());
    // Finding the slot and finding its corners are separate questions: a slot can exist and still
    // have no corners, while an unknown name gives null here.
    EXPECT_NE(node->findSlot("fx-shadow"), nullptr);
    EXPECT_EQ(node->findSlot("nothere"), nullptr);
}

TEST_F(SkeletonAnimationTest, RotationKeysTurnTheShortWayRound)
{
    const std::string text = R"({
        "bones": [ { "name": "root" } ],
        "animations": {
            "across": { "bones": { "root": { "rotate": [ { "time": 0, "angle": 350 }, { "time": 1, "angle": 10 } ] } } },
            "back": { "bones": { "root": { "rotate": [ { "time": 0, "angle": 10 }, { "time": 1, "angle": -90 } ] } } }
        }
    })";
    // A skeleton without attachments needs no atlas, so the reader is created without one.
    std::shared_ptr<const SkeletonData> data = engine::SkeletonJson().readSkeletonData(text);
    ASSERT_NE(data, nullptr);
    engine::SkeletonPose pose(data);
    struct Sample {
        const char* animation;
        float time;
        float rotation;
    };
    // From 350 to 10 the plain difference is -340, which is taken as +20: a quarter of the way
    // gives 355, and halfway gives 360, not wrapped to 0. From 10 to -90 the difference of -100 is
    // already the short way, so the middle is -40. Before the first key and after the last one the
    // key's own angle holds, which is 10 at the end and not 370.
    const std::vector<Sample> samples = {
        {"across", -1.0f, 350.0f}, {"across", 0.25f, 355.0f}, {"across", 0.5f, 360.0f},
        {"across", 2.0f, 10.0f},   {"back", 0.5f, -40.0f},
    };
    for (const Sample& sample : samples) {
        // Each sample starts from the setup pose again, so no result builds on the pose the sample
        // before it left behind.
        pose.setToSetupPose();
        data->findAnimation(sample.animation)->apply(pose, sample.time);
        EXPECT_NEAR(pose.getBone(0).rotation, sample.rotation, 1e-4f) << sample.animation << " at " << sample.time;
    }
}

TEST_F(SkeletonAnimationTest, AnUnknownAnimationKeepsTheCurrentOne)
{
    SkeletonAnimation* node = SkeletonAnimation::createWithData(_data);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getCurrent(0), nullptr);
    TrackEntry* walk = node->setAnimation(0, "walk", true);
    ASSERT_NE(walk, nullptr);
    const std::size_t before = logCount();
    EXPECT_EQ(node->setAnimation(0, "nope", true), nullptr);
    // Exactly one line per refused name: the log must not stay silent, nor report the failure
    // twice.
    EXPECT_EQ(logCount(), before + 1);
    EXPECT_TRUE(logged("no animation named \"nope\""));
    // The same pointer, not merely the same name: the entry was left alone and not started afresh.
    EXPECT_EQ(node->getCurrent(0), walk);
    EXPECT_EQ(node->getCurrent(0)->getAnimationName(), "walk");
    // kMaxTracks is the first index past the last track, so a valid name does not help. Reading a
    // negative or an unused track is harmless and gives null.
    EXPECT_EQ(node->setAnimation(engine::AnimationState::kMaxTracks, "walk", true), nullptr);
    EXPECT_EQ(node->getCurrent(-1), nullptr);
    EXPECT_EQ(node->getCurrent(7), nullptr);
}

TEST_F(SkeletonAnimationTest, CreatingFromFilesReadsAtTheScale)
{
    SkeletonAnimation* node = SkeletonAnimation::createWithFile("hero.json", "hero.atlas", 2.0f);
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->getAtlas(), nullptr);
    // The scale applies to positions and sizes alike, so each number of the setup box (-15, -3,
    // 30, 53) is doubled.
    expectRect(node->getBoundingBox(), Rect(-30, -6, 60, 106));

    // Either file may be the missing one. Both cases give null, and the message names the file at
    // fault.
    EXPECT_EQ(SkeletonAnimation::createWithFile("hero.json", "nothere.atlas"), nullptr);
    EXPECT_TRUE(logged("nothere.atlas: file not found"));
    EXPECT_EQ(SkeletonAnimation::createWithFile("nothere.json", "hero.atlas"), nullptr);
    EXPECT_TRUE(logged("nothere.json: file not found"));
    EXPECT_EQ(SkeletonAnimation::createWithData(nullptr), nullptr);
    EXPECT_TRUE(logged("SkeletonAnimation: no skeleton data"));
}

TEST_F(SkeletonAnimationTest, NodesShareDataThatOutlivesItsLoader)
{
    // A weak pointer watches the data without keeping it alive; a shared one would make the last
    // check below fail.
    std::weak_ptr<const SkeletonData> watch = _data;
    SkeletonAnimation* first = SkeletonAnimation::createWithData(_data);
    SkeletonAnimation* second = SkeletonAnimation::createWithData(_data);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getSkeletonData(), second->getSkeletonData());

    // The loader (a motion cache, say) disposes of its data; the nodes still play it.
    _data.reset();
    _atlas.reset();
    EXPECT_FALSE(watch.expired());
    ASSERT_NE(first->setAnimation(0, "walk", true), nullptr);
    first->update(0.5f);
    // The data is not only alive but usable: this is the same box as in the row WalkHalfway, now
    // reached without the fixture's references.
    expectRect(first->getBoundingBox(), Rect(-15, -3, 31, 53));
    ASSERT_NE(second->setAnimation(0, "jump", false), nullptr);

    // The frame's pool drain drops the last references to the nodes, and with them the data.
    engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    // Neither node was retained or added to a scene, so nothing holds the data once the pool has
    // let them go.
    EXPECT_TRUE(watch.expired());
}

TEST_F(SkeletonAnimationTest, TheDirectorStepsANodeOfTheRunningScene)
{
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    // The scene starts running at the end of the first frame.
    testsupport::FrameDriver driver;
    driver.stepFrames(1);
    SkeletonAnimation* playing = SkeletonAnimation::createWithData(_data);
    SkeletonAnimation* fast = SkeletonAnimation::createWithData(_data);
    SkeletonAnimation* offStage = SkeletonAnimation::createWithData(_data);
    ASSERT_NE(playing, nullptr);
    ASSERT_NE(fast, nullptr);
    ASSERT_NE(offStage, nullptr);
    // Without a parent this node would be freed at the first frame's pool drain. The retain is
    // paired with the release at the end of the test; the other two are held by the scene.
    offStage->retain();
    scene->addChild(playing);
    scene->addChild(fast);
    fast->setTimeScale(2.0f);
    EXPECT_FLOAT_EQ(fast->getTimeScale(), 2.0f);
    std::vector<std::string> events;
    playing->setEventListener(
        [&events](int, TrackEntry*, const engine::SkeletonEvent& event) { events.push_back(event.data->name); });
    playing->setAnimation(0, "walk", true);
    fast->setAnimation(0, "walk", true);
    offStage->setAnimation(0, "walk", true);

    driver.stepFrames(45);
    // 45 frames of 1/60 s make 0.75 s. The tolerance is wider here because 1/60 has no exact float
    // and the error adds up over the frames.
    EXPECT_NEAR(playing->getCurrent(0)->getTime(), 0.75f, 1e-3f);
    // At double speed 1.5 s have passed. getAnimationTime() gives the place within the loop, 1.5 -
    // 1 = 0.5, and the finished pass is counted separately.
    EXPECT_NEAR(fast->getCurrent(0)->getAnimationTime(), 0.5f, 1e-3f);
    EXPECT_EQ(fast->getCurrent(0)->getCompletedCount(), 1);
    // Walk's keys lie at 0 and 0.5 s. The next tick would come at 1 s, which 45 frames do not
    // reach.
    EXPECT_EQ(events, (std::vector<std::string>{"tick", "step"}));
    // A node outside the running scene does not play.
    EXPECT_FLOAT_EQ(offStage->getCurrent(0)->getTime(), 0.0f);
    offStage->release();
}

// One way to start animations on a node, with the listener calls it should cause and the frame of
// each, counted from 1.
struct TimingCase {
    const char* label;
    std::function<void(SkeletonAnimation*)> play;
    // "<listener> <animation>" with the frame (at 1/60 s) in which it ran.
    std::vector<std::pair<std::string, long long>> expected;
};

// GoogleTest picks this function up by its name and parameter types, so a failing row is shown by
// its label instead of as raw bytes.
void PrintTo(const TimingCase& c, std::ostream* out)
{
    *out << c.label;
}

class FrameTimingTest : public SkeletonAnimationTest, public ::testing::WithParamInterface<TimingCase> {};

// On the frame loop a key, a pass and a queued entry come in the frame in which their time has
// passed: 0.5 s in frame 30, 1 s in frame 60, pass after pass.
TEST_P(FrameTimingTest, ListenersRunInTheFrameTheirTimeHasPassed)
{
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    testsupport::FrameDriver driver;
    driver.stepFrames(1);
    // One frame has already gone by to get the scene running, so later frames are counted relative
    // to this number.
    const long long start = driver.frameCount();
    SkeletonAnimation* node = SkeletonAnimation::createWithData(_data);
    ASSERT_NE(node, nullptr);
    scene->addChild(node);
    std::vector<std::pair<std::string, long long>> heard;
    // A listener runs while the driver still reports the frames finished so far. The + 1 therefore
    // gives the first frame after the start the number 1.
    auto frame = [&driver, start] { return driver.frameCount() - start + 1; };
    node->setStartListener(
        [&](int, TrackEntry* entry) { heard.emplace_back("start " + entry->getAnimationName(), frame()); });
    node->setCompleteListener(
        [&](int, TrackEntry* entry) { heard.emplace_back("complete " + entry->getAnimationName(), frame()); });
    node->setEventListener([&](int, TrackEntry*, const engine::SkeletonEvent& event) {
        // Tick lies at time 0 of every pass and says nothing about elapsed time, so it is left out
        // of the expected lists.
        if (event.data->name != "tick") {
            heard.emplace_back("event " + event.data->name, frame());
        }
    });
    GetParam().play(node);
    // setAnimation calls the start listener at once, before any frame. Clearing drops that line,
    // so the expected lists hold starts of queued entries only.
    heard.clear();
    // Ten passes of walk take 600 frames. The 10 extra ones would reveal a late or repeated call,
    // and the next key, due in frame 630, is still out of reach.
    driver.stepFrames(610);
    EXPECT_EQ(heard, GetParam().expected);
}

std::vector<TimingCase> timingCases()
{
    std::vector<std::pair<std::string, long long>> tenPasses;
    for (long long pass = 0; pass < 10; ++pass) {
        // Each pass takes 60 frames: the first gives 30 and 60, the tenth 570 and 600. Rounding
        // errors of the small steps must not push a call into a neighbouring frame, not even in
        // the last pass.
        tenPasses.emplace_back("event step", 60 * pass + 30);
        tenPasses.emplace_back("complete walk", 60 * pass + 60);
    }
    return {
        {"OneSecond",
         [](SkeletonAnimation* n) { n->setAnimation(0, "walk", false); },
         {{"event step", 30}, {"complete walk", 60}}},
        {"TwoSeconds", [](SkeletonAnimation* n) { n->setAnimation(0, "idle", false); }, {{"complete idle", 120}}},
        {"TenPasses", [](SkeletonAnimation* n) { n->setAnimation(0, "walk", true); }, tenPasses},
        {"QueuedAfterTheEnd",
         [](SkeletonAnimation* n) {
             n->setAnimation(0, "jump", false);
             // Each queued entry begins in the frame that completes the one before it, so the
             // lengths simply add up: jump ends in frame 30, walk in 30 + 60 = 90, and idle in 90
             // + 120 = 210. Walk's key comes 30 frames after its start, in frame 60.
             n->addAnimation(0, "walk", false, 0.0f);
             n->addAnimation(0, "idle", false, 0.0f);
         },
         {{"event land", 30},
          {"complete jump", 30},
          {"start walk", 30},
          {"event step", 60},
          {"complete walk", 90},
          {"start idle", 90},
          {"complete idle", 210}}},
    };
}

INSTANTIATE_TEST_SUITE_P(SkeletonAnimation, FrameTimingTest, ::testing::ValuesIn(timingCases()),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(SkeletonAnimationTest, TheTreeDumpNamesThePlayingAnimations)
{
    SkeletonAnimation* node = SkeletonAnimation::createWithData(_data);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getDumpClassName(), "SkeletonAnimation");
    EXPECT_EQ(node->getDumpExtra(), "");
    node->setAnimation(0, "walk", true);
    node->setAnimation(2, "jump", false);
    // Tracks appear in ascending order, each with a space in front, and the unused track 1 is left
    // out. With nothing playing the text is empty, as checked above.
    EXPECT_EQ(node->getDumpExtra(), " track0=walk track2=jump");
}

} // namespace
