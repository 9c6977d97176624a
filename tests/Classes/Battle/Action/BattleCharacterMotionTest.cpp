/*
 * Exercises a character motion from its settings to its end: how keys are read, how the skeleton
 * node is built, played and replaced, and when the motion counts as finished. A motion is created
 * by id, given its settings by setup and then started with execute or executeAndPlay on a host
 * node. The tests on plain nodes share a running scene, a host node and a display unit, while the
 * stage tests take executor and target from battle views. Timing is checked by stepping frames at
 * sixty a second, so an expected frame is the duration in seconds times 60.
 */
#include "Battle/Action/BattleCharacterMotion.h"

#include "Battle/BattleUnit.h"
#include "Core/File/KWFileUtils.h"
#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "Core/Scene/KWScene.h"
#include "MotionFilesFixture.h"
#include "Resource/MotionResources.h"
#include "Resource/ResourcesManager.h"
#include "support/BattleStageFixture.h"
#include "support/FrameDriver.h"
#include "support/ResourcePack.h"
#include "support/TempAppDir.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextureCache.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Lets a test write its settings as JSON text, so that a value's kind (text, number, boolean,
// array) reaches setup just as written. That matters because several keys accept one kind and
// ignore another.
engine::Dictionary* settingsOf(const std::string& json)
{
    return DataConverter::toDictionaryObject(KWJSON::JSONObjectWithString(json));
}

// The frame (counted from 1) in which the condition first holds, or 0 within the limit.
int firstFrame(testsupport::FrameDriver& driver, const std::function<bool()>& condition, int limit = 300)
{
    // The step comes before the check, so a condition that already holds on entry is reported as
    // frame 1. At sixty frames a second, something due after 0.5 s is reported as frame 30.
    for (int frame = 1; frame <= limit; ++frame) {
        driver.stepFrames(1);
        if (condition()) {
            return frame;
        }
    }
    // Frames count from 1, so 0 cannot be mistaken for a real result and a comparison with an
    // expected frame fails when the limit runs out.
    return 0;
}

// Motions on plain nodes of a running scene, as the unit views outside the battle play them: the
// sample skeletons of the server half of the resource pack, copied for a display-only unit (or
// taken from the motion cache), read from the battle's temporary folder.
class BattleCharacterMotionTest : public motiontest::MotionFilesFixture {
protected:
    // The base set-up runs first and the scene is running before the node joins it, because
    // actions and animations on the node are driven by stepping frames.
    void SetUp() override
    {
        MotionFilesFixture::SetUp();
        _scene = KWScene::create();
        engine::Director::getInstance()->runWithScene(_scene.get());
        _node = engine::Node::create();
        _scene->addChild(_node.get());
        _unit = unitOfType(1);
        // This frame is used up before the test body begins, so the counts from firstFrame start
        // after it and do not include the start of the scene.
        _driver.stepFrames(1);
    }
    // The held motions go first, while the node they played on is still there; then node, scene
    // and unit are released, and the base is torn down last, mirroring the set-up.
    void TearDown() override
    {
        _held.clear();
        _node.reset();
        _scene.reset();
        _unit.reset();
        MotionFilesFixture::TearDown();
    }

    // A motion of the id reading the file, set up with the extra settings, for the display unit;
    // the test holds it, as a view holds its current motion.
    BattleCharacterMotion* motion(MotionID id, const std::string& file, const std::string& extra = "")
    {
        // The extra settings are bare key and value pairs without braces, since they are pasted in
        // after a comma. With "MotionLoopFlag":true the text ends in
        // "MotionTexturePath":"character.atlas","MotionLoopFlag":true}. An empty string adds no
        // comma, which keeps the JSON valid.
        BattleCharacterMotion* made = BattleCharacterMotion::create(id);
        made->setup(nullptr, nullptr,
                    settingsOf(R"({"MotionFilePath":")" + file + R"(","MotionTexturePath":"character.atlas")" +
                               (extra.empty() ? "" : "," + extra) + "}"));
        // Both views are null in the setup above, so this unit is what the motion can take its
        // skeleton files from when the cache has none.
        made->setCharacterForRemake(_unit.get());
        _held.emplace_back(made);
        return made;
    }

    // Advances the engine by whole frames, so no test depends on real time.
    testsupport::FrameDriver _driver;
    engine::RefPtr<engine::Scene> _scene;
    engine::RefPtr<engine::Node> _node;
    engine::RefPtr<BattleUnit> _unit;
    // Keeps the motions alive past the helper that made them. Tests that need a motion to be
    // destroyed midway hold it in a RefPtr of their own instead.
    std::vector<engine::RefPtr<BattleCharacterMotion>> _held;
};

// ---- set-up ------------------------------------------------------------------------------------

TEST_F(BattleCharacterMotionTest, SetUpWithoutSettingsKeepsTheMotionsOwnValues)
{
    // With no settings and no views, what remains comes from the id and the defaults: id 2 alone
    // gives the action name "idling", and both paths read "default".
    BattleCharacterMotion* plain = BattleCharacterMotion::create(2);
    // The delay is set before setup, so the later check shows that null settings do not overwrite
    // what the caller chose.
    plain->setDelay(0.0f);
    plain->setup(nullptr, nullptr, nullptr);
    EXPECT_EQ(plain->getID(), 2);
    EXPECT_EQ(plain->getActionName(), "idling");
    EXPECT_TRUE(plain->getWaitFinish());
    EXPECT_FLOAT_EQ(plain->getDelay(), 0.0f);
    EXPECT_EQ(plain->getDataFilePath(), "default");
    EXPECT_EQ(plain->getTextureAtlasPath(), "default");
    EXPECT_FALSE(plain->getLoop());
    EXPECT_FLOAT_EQ(plain->getSkeletonTimeScale(), 1.0f);
    EXPECT_EQ(plain->getSetupData(), nullptr);
    // Action node and character number come from the executor's view; without one they stay null
    // and 0.
    EXPECT_EQ(plain->getActionNode(), nullptr);
    EXPECT_EQ(plain->getCharacterNumber(), 0u);
    EXPECT_FALSE(plain->isFinished());
}

// One settings text and what must hold after setup. The name ends up in the test's name, so it
// must be unique and made of letters and digits.
struct KeyCase {
    const char* name;
    const char* settings;
    std::function<void(const BattleCharacterMotion&)> check;
};

// Reading keys needs neither scene nor node, so this fixture only empties the autorelease pool,
// where the motion and its settings were left by their create functions.
class BattleCharacterMotionKeyTest : public ::testing::TestWithParam<KeyCase> {
protected:
    void TearDown() override { engine::AutoreleasePool::getInstance().clear(); }
};

TEST_P(BattleCharacterMotionKeyTest, EachKeyIsReadAsItsKindOrIgnored)
{
    BattleCharacterMotion* made = BattleCharacterMotion::create(20);
    // Both values are chosen to differ from what a reset would give: wait-finish starts as true,
    // so a false that survives an empty settings object can only be the caller's. In the same way
    // 0.25 shows that a delay of "inf" was rejected.
    made->setWaitFinish(false);
    made->setDelay(0.25f);
    made->setup(nullptr, nullptr, settingsOf(GetParam().settings));
    GetParam().check(*made);
}

// Flags and numbers are accepted as text as well as in their own kind, while names and paths must
// be strings: an ActionName of 5 leaves "attack1", the name that id 20 brings. A speed counts only
// above 0.1, so 0.1, -2 and "nan" all give 1.0 while "0.11" gives 0.11.
const KeyCase kKeyCases[] = {
    {"DelayAsText", R"({"Delay":"0.5"})", [](const auto& m) { EXPECT_FLOAT_EQ(m.getDelay(), 0.5f); }},
    {"DelayAsNumber", R"({"Delay":1.5})", [](const auto& m) { EXPECT_FLOAT_EQ(m.getDelay(), 1.5f); }},
    {"DelayNotANumberKeepsTheOldOne", R"({"Delay":"inf"})",
     [](const auto& m) { EXPECT_FLOAT_EQ(m.getDelay(), 0.25f); }},
    {"WaitFinishText", R"({"WaitFinish":"yes"})", [](const auto& m) { EXPECT_TRUE(m.getWaitFinish()); }},
    {"WaitFinishBoolean", R"({"WaitFinish":true})", [](const auto& m) { EXPECT_TRUE(m.getWaitFinish()); }},
    {"WaitFinishMissingKeepsTheCallersValue", R"({})", [](const auto& m) { EXPECT_FALSE(m.getWaitFinish()); }},
    {"ActionNameString", R"({"ActionName":"win-loop"})",
     [](const auto& m) { EXPECT_EQ(m.getActionName(), "win-loop"); }},
    {"ActionNameNumberIgnored", R"({"ActionName":5})", [](const auto& m) { EXPECT_EQ(m.getActionName(), "attack1"); }},
    {"MotionFilePathString", R"({"MotionFilePath":"attack.json"})",
     [](const auto& m) { EXPECT_EQ(m.getDataFilePath(), "attack.json"); }},
    {"MotionFilePathArrayIgnored", R"({"MotionFilePath":["attack.json"]})",
     [](const auto& m) { EXPECT_EQ(m.getDataFilePath(), "default"); }},
    {"MotionTexturePathString", R"({"MotionTexturePath":"monster.atlas"})",
     [](const auto& m) { EXPECT_EQ(m.getTextureAtlasPath(), "monster.atlas"); }},
    {"LoopText", R"({"MotionLoopFlag":"1"})", [](const auto& m) { EXPECT_TRUE(m.getLoop()); }},
    {"LoopBoolean", R"({"MotionLoopFlag":true})", [](const auto& m) { EXPECT_TRUE(m.getLoop()); }},
    {"SpeedAtTheLimitIsNormal", R"({"MotionSpeed":0.1})",
     [](const auto& m) { EXPECT_FLOAT_EQ(m.getSkeletonTimeScale(), 1.0f); }},
    {"SpeedJustAboveTheLimit", R"({"MotionSpeed":"0.11"})",
     [](const auto& m) { EXPECT_FLOAT_EQ(m.getSkeletonTimeScale(), 0.11f); }},
    {"SpeedNegativeIsNormal", R"({"MotionSpeed":-2})",
     [](const auto& m) { EXPECT_FLOAT_EQ(m.getSkeletonTimeScale(), 1.0f); }},
    {"SpeedNotFiniteIsNormal", R"({"MotionSpeed":"nan"})",
     [](const auto& m) { EXPECT_FLOAT_EQ(m.getSkeletonTimeScale(), 1.0f); }},
    {"SpeedTwice", R"({"MotionSpeed":2})", [](const auto& m) { EXPECT_FLOAT_EQ(m.getSkeletonTimeScale(), 2.0f); }},
    {"SettingsAreCopied", R"({"Anything":"kept"})",
     [](const auto& m) {
         // An ASSERT leaves just this lambda, which is enough here: it keeps the next line from
         // reading through a null pointer.
         ASSERT_NE(m.getSetupData(), nullptr);
         EXPECT_EQ(DataConverter::toString(m.getSetupData()->objectForKey("Anything"), ""), "kept");
     }},
};

// The generator replaces the running index with the case's name, so a failure reads as DelayAsText
// rather than as a number.
INSTANTIATE_TEST_SUITE_P(Keys, BattleCharacterMotionKeyTest, ::testing::ValuesIn(kKeyCases),
                         [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(BattleCharacterMotionTest, DistanceOffsetsReplaceTheDefaultPerAxis)
{
    // The offset passed in is the default, and each axis is replaced on its own. Null data returns
    // (-80, 5) untouched, an X of "-120" gives (-120, 5) with the default Y, and giving both axes
    // replaces both, whether as number or as text.
    BattleCharacterMotion* made = BattleCharacterMotion::create(32);
    const engine::Vec2 offset(-80.0f, 5.0f);
    EXPECT_EQ(made->getDistanceToTargetWithData(nullptr, offset), offset);
    EXPECT_EQ(made->getDistanceToTargetWithData(settingsOf(R"({"DistanceTargetX":"-120"})"), offset),
              engine::Vec2(-120.0f, 5.0f));
    EXPECT_EQ(made->getDistanceToTargetWithData(settingsOf(R"({"DistanceTargetX":10,"DistanceTargetY":"-3"})"), offset),
              engine::Vec2(10.0f, -3.0f));
}

TEST_F(BattleCharacterMotionTest, WithoutAStageTheCentreAndSizeFallBack)
{
    // No stage exists in this fixture, so fixed values are returned. The fallback centre is not
    // half of the fallback size: half of 640 by 400 would be (320, 200), yet the height expected
    // is 210.
    BattleCharacterMotion* made = BattleCharacterMotion::create(43);
    EXPECT_EQ(made->getStageCenter(), engine::Vec2(320.0f, 210.0f));
    EXPECT_EQ(made->getStageSize(), engine::Size(640.0f, 400.0f));
}

// ---- building the skeleton node ----------------------------------------------------------------

TEST_F(BattleCharacterMotionTest, ADisplayOnlyCharactersFilesAreRemadeInTheFixedFolder)
{
    BattleCharacterMotion* win = motion(12, "attack.json");
    // Scale and position are set before playing, when there is no node yet; the motion has to keep
    // them and apply them to the node it builds.
    win->setSkeletonScale(engine::Vec2(-0.5f, 0.5f));
    win->setSkeletonPosition(engine::Vec2(60.0f, 0.0f));
    win->executeAndPlay(_node.get());
    engine::SkeletonAnimation* skeleton = win->getSkeletonNode();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(motiontest::spineFile(999, "attack.json")));
    // The file keeps the name that was asked for, attack.json, but its content is chosen by the
    // unit's attack type. The hash inside the skeleton data tells which sample was copied.
    EXPECT_EQ(skeleton->getSkeletonData()->getHash(), "sword.json") << "attack type 1 attacks with the sword";
    EXPECT_EQ(skeleton->getParent(), _node.get());
    EXPECT_EQ(skeleton->getTag(), BattleCharacterMotion::kSkeletonNodeTag);
    // The tag is also checked as a plain number, so changing the constant breaks this test and not
    // just code that looks the node up by value.
    EXPECT_EQ(_node->getChildByTag(4097), skeleton);
    EXPECT_EQ(skeleton->getPosition(), engine::Vec2(60.0f, 0.0f));
    EXPECT_FLOAT_EQ(skeleton->getScaleX(), -0.5f);
    EXPECT_FLOAT_EQ(skeleton->getScaleY(), 0.5f);
    ASSERT_NE(skeleton->getCurrent(0), nullptr);
    EXPECT_EQ(skeleton->getCurrent(0)->getAnimationName(), "win");

    // Turning the motion round acts on the node already shown: the horizontal scale goes from -0.5
    // to 0.5 and the vertical one is left alone.
    win->reverseX();
    EXPECT_FLOAT_EQ(skeleton->getScaleX(), 0.5f);
}

TEST_F(BattleCharacterMotionTest, ACachedSkeletonIsSharedAndStaysTheCaches)
{
    MotionResources* cache = ResourcesManager::sharedManager()->initMotionResources();
    ASSERT_NE(cache, nullptr);
    // These two calls fill the cache so that character number 1 has a skeleton for base.json. The
    // assertion below confirms the hit, since a miss would make the rest of the test meaningless.
    cache->setupCharacterSpineData(_unit.get(), 999);
    cache->addCharacterIDToList(1, 10011);
    const std::shared_ptr<const engine::SkeletonData> cached = cache->getSkeletonData(1, "base.json");
    ASSERT_NE(cached, nullptr);

    // Held in a local RefPtr and not through the helper, because the motion must be destroyed
    // before the test ends. It also gets no unit for remaking, so its number alone leads it to the
    // cached data.
    engine::RefPtr<BattleCharacterMotion> dash = BattleCharacterMotion::create(6);
    dash->setup(nullptr, nullptr,
                settingsOf(R"({"MotionFilePath":"base.json","MotionTexturePath":"character.atlas"})"));
    dash->setCharacterNumber(1);
    dash->executeAndPlay(_node.get());
    ASSERT_NE(dash->getSkeletonNode(), nullptr);
    // Comparing the pointers proves that the data is shared; an equal copy would fail here.
    EXPECT_EQ(dash->getSkeletonNode()->getSkeletonData().get(), cached.get());
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(motiontest::spineFile(1, "base.json")))
        << "a hit copies nothing";
    // Dropping this reference is not enough, because the pool still holds one from create. The
    // motion is destroyed, and its node removed, only once the pool has been emptied too.
    dash.reset();
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(_node->getChildrenCount(), 0u) << "a motion that goes takes its node along";
    // The same pointer is still handed out after the motion is gone, so destroying a motion must
    // not free or evict the cached skeleton.
    EXPECT_EQ(cache->getSkeletonData(1, "base.json").get(), cached.get());
}

// Nothing plays, so nothing is waited for: a task without a duration would otherwise wait for ever.
TEST_F(BattleCharacterMotionTest, WithoutFilesNothingIsShownAndTheMotionIsFinishedAtOnce)
{
    // Number 7 has no cached skeleton, the file name does not exist and no unit is set to remake
    // it from, so building the node has to fail.
    engine::RefPtr<BattleCharacterMotion> lost = BattleCharacterMotion::create(20);
    lost->setup(nullptr, nullptr,
                settingsOf(R"({"MotionFilePath":"missing.json","MotionTexturePath":"character.atlas"})"));
    lost->setCharacterNumber(7);
    // A child is put in beforehand so that the count of 0 below shows the clearing, rather than a
    // node that was empty from the start.
    _node->addChild(engine::Node::create());
    lost->executeAndPlay(_node.get());
    EXPECT_EQ(lost->getSkeletonNode(), nullptr);
    EXPECT_EQ(_node->getChildrenCount(), 0u) << "the node is cleared before the build fails";
    EXPECT_TRUE(lost->isFinished());
}

TEST_F(BattleCharacterMotionTest, PlayingAgainReplacesTheEarlierSkeletonNode)
{
    BattleCharacterMotion* first = motion(2, "base.json", R"("MotionLoopFlag":true)");
    first->executeAndPlay(_node.get());
    // The reference keeps the replaced node alive, so its parent can still be read after the
    // second motion has thrown it out.
    engine::RefPtr<engine::SkeletonAnimation> earlier = first->getSkeletonNode();
    ASSERT_NE(earlier, nullptr);
    // A plain child joins the skeleton to show that playing clears the whole host node, not just
    // the earlier skeleton. One child must remain afterwards, the new skeleton.
    _node->addChild(engine::Node::create());
    BattleCharacterMotion* second = motion(20, "attack.json");
    second->executeAndPlay(_node.get());
    ASSERT_EQ(_node->getChildrenCount(), 1u);
    EXPECT_EQ(_node->getChildren().front(), second->getSkeletonNode());
    EXPECT_EQ(earlier->getParent(), nullptr);

    // The same motion played again forgets its first node too.
    engine::SkeletonAnimation* before = second->getSkeletonNode();
    second->executeAndPlay(_node.get());
    EXPECT_NE(second->getSkeletonNode(), before);
    EXPECT_EQ(_node->getChildrenCount(), 1u);
}

// ---- execute and its delay ---------------------------------------------------------------------

TEST_F(BattleCharacterMotionTest, ExecuteWaitsForTheDelayAndStopsTheNodesActions)
{
    // A negative delay behaves like none and plays in the first frame. Half a second at sixty
    // frames a second gives frame 30.
    const struct {
        float delay;
        int frame;
    } cases[] = {{-1.0f, 1}, {0.0f, 1}, {0.5f, 30}};
    for (const auto& c : cases) {
        BattleCharacterMotion* later = motion(20, "attack.json");
        later->setDelay(c.delay);
        // This movement would run for 10 s, so if execute left it in place the count below would
        // be 2 instead of 1.
        _node->runAction(engine::MoveBy::create(10.0f, engine::Vec2(100.0f, 0.0f)));
        later->execute(_node.get());
        EXPECT_EQ(_node->getNumberOfRunningActions(), 1u) << "only the delayed play is left";
        // The skeleton is not built inside execute even when the delay is 0 or less; it appears
        // with the next frame at the earliest.
        EXPECT_EQ(later->getSkeletonNode(), nullptr);
        EXPECT_EQ(firstFrame(_driver, [&] { return later->getSkeletonNode() != nullptr; }), c.frame) << c.delay;
        // The host is emptied so that the next round starts without this round's skeleton.
        _node->removeAllChildren();
    }
}

TEST_F(BattleCharacterMotionTest, ATimeScaleBelowTheLimitIsNotApplied)
{
    BattleCharacterMotion* slow = motion(20, "attack.json");
    // The setter is a second way in besides the MotionSpeed key. A value of 0.05 is below the
    // limit of 0.1, so the node must keep its normal speed of 1.0.
    slow->setSkeletonTimeScale(0.05f);
    slow->executeAndPlay(_node.get());
    ASSERT_NE(slow->getSkeletonNode(), nullptr);
    EXPECT_FLOAT_EQ(slow->getSkeletonNode()->getTimeScale(), 1.0f);
    BattleCharacterMotion* fast = motion(20, "attack.json", R"("MotionSpeed":"1.5")");
    fast->executeAndPlay(_node.get());
    EXPECT_FLOAT_EQ(fast->getSkeletonNode()->getTimeScale(), 1.5f);
}

// ---- finish rules ------------------------------------------------------------------------------

// The sample attack lasts 0.75 s (45 frames), the idling loop 1 s, the jump chain 0.25 + 0.5 + 0.25 s.
TEST_F(BattleCharacterMotionTest, AOneShotFinishesInTheFrameItsAnimationEnds)
{
    // 0.75 s times 60 is 45. Checking the exact frame catches an end that is reported a frame late
    // as well as one that comes too early.
    BattleCharacterMotion* attack = motion(20, "attack.json");
    attack->executeAndPlay(_node.get());
    EXPECT_EQ(firstFrame(_driver, [&] { return attack->isFinished(); }), 45);
}

TEST_F(BattleCharacterMotionTest, ALoopFinishesAfterItsFirstPassAndKeepsLooping)
{
    BattleCharacterMotion* idling = motion(2, "base.json", R"("MotionLoopFlag":true)");
    idling->executeAndPlay(_node.get());
    EXPECT_EQ(firstFrame(_driver, [&] { return idling->isFinished(); }), 60);
    // Thirty more frames bring the total to 90, halfway through the second pass. The completed
    // count therefore stays at 1, and the entry still on the track shows that finishing did not
    // stop the loop.
    _driver.stepFrames(30);
    engine::TrackEntry* entry = idling->getCurrentTrackEntry(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getAnimationName(), "idling");
    EXPECT_EQ(entry->getCompletedCount(), 1);
}

TEST_F(BattleCharacterMotionTest, AChainFinishesWhenItsLastPartEnds)
{
    // The action name tells the motion which animation's end counts. It must be the last part, or
    // the motion would be finished while the chain still plays.
    BattleCharacterMotion* jump = motion(7, "base.json", R"("ActionName":"jump-last")");
    // This builds the node without playing it or giving it a parent, which leaves the test free to
    // queue the parts itself. It must be added to a running node, or stepping frames would not
    // advance it.
    engine::SkeletonAnimation* skeleton = jump->createSkeletonNode();
    ASSERT_NE(skeleton, nullptr);
    _node->addChild(skeleton);
    skeleton->setAnimation(0, "jump-first", false);
    skeleton->addAnimation(0, "jump-fly", false);
    skeleton->addAnimation(0, "jump-last", false);
    // The three parts add up to 1 s, or 60 frames. Finishing with the first part would have given
    // frame 15.
    EXPECT_EQ(firstFrame(_driver, [&] { return jump->isFinished(); }), 60);
}

TEST_F(BattleCharacterMotionTest, AnUnknownFirstAnimationLetsTheQueuedOnePlay)
{
    BattleCharacterMotion* jump = motion(7, "base.json", R"("ActionName":"jump-last")");
    engine::SkeletonAnimation* skeleton = jump->createSkeletonNode();
    ASSERT_NE(skeleton, nullptr);
    _node->addChild(skeleton);
    // An unknown name starts nothing and returns null, and the motion then reports its placeholder
    // name for the track instead of failing.
    EXPECT_EQ(skeleton->setAnimation(0, "no-such-animation", false), nullptr);
    EXPECT_EQ(jump->getAnimationName(0), BattleCharacterMotion::kNoAnimationName);
    skeleton->addAnimation(0, "jump-last", false);
    // With nothing playing in front of it the queued part starts straight away, so its 0.25 s end
    // in frame 15.
    EXPECT_EQ(firstFrame(_driver, [&] { return jump->isFinished(); }), 15);
}

TEST_F(BattleCharacterMotionTest, StopCutsTheMotionShortWithoutFinishingIt)
{
    // Both delays last 5 s and no frame is stepped in this test, so the two actions are certain to
    // be still running when stop is called.
    BattleCharacterMotion* attack = motion(20, "attack.json", R"("CCAction":[{"Type":"Delay","Duration":5}])");
    attack->setSkeletonAction(engine::DelayTime::create(5.0f));
    // There is no executor view here, so the action node has to be set by hand, and before
    // playing, for the CCAction settings to have something to move.
    attack->setActionNodeWithSequence(_node.get(), nullptr);
    attack->executeAndPlay(_node.get());
    ASSERT_NE(attack->getSkeletonNode(), nullptr);
    // Actions started by a motion carry its id as their tag, here 20, which makes them possible to
    // find on either node.
    EXPECT_NE(attack->getSkeletonNode()->getActionByTag(20), nullptr);
    EXPECT_NE(_node->getActionByTag(20), nullptr) << "the settings' movement runs on the action node";
    // Stopping ends the actions on both nodes and drops the skeleton action and the settings, yet
    // the motion does not become finished. Code that polls isFinished after a stop must not expect
    // true.
    attack->stop();
    EXPECT_EQ(attack->getSkeletonNode()->getActionByTag(20), nullptr);
    EXPECT_EQ(_node->getActionByTag(20), nullptr);
    EXPECT_EQ(attack->getSkeletonAction(), nullptr);
    EXPECT_EQ(attack->getSetupData(), nullptr);
    EXPECT_FALSE(attack->isFinished());
}

TEST_F(BattleCharacterMotionTest, WithoutAnActionNodeTheSettingsMoveNothing)
{
    BattleCharacterMotion* attack =
        motion(20, "attack.json", R"("CCAction":[{"Type":"MoveBy","Duration":0.5,"PositionXY":[100,0]}])");
    attack->executeAndPlay(_node.get());
    ASSERT_NE(attack->getSkeletonNode(), nullptr);
    // Forty frames are more than the 30 that the half-second move needs, so a move that had
    // started would by now have carried the node to x = 100.
    _driver.stepFrames(40);
    EXPECT_EQ(_node->getPosition(), engine::Vec2(0.0f, 0.0f));
    EXPECT_EQ(_node->getNumberOfRunningActions(), 0u);
}

TEST_F(BattleCharacterMotionTest, AMotionLetGoWhilePlayingLeavesItsNodeSilent)
{
    // Declared outside the block so that the skeleton node outlives the motion that built it.
    engine::RefPtr<engine::SkeletonAnimation> kept;
    {
        engine::RefPtr<BattleCharacterMotion> attack = BattleCharacterMotion::create(20);
        attack->setup(nullptr, nullptr,
                      settingsOf(R"({"MotionFilePath":"attack.json","MotionTexturePath":"character.atlas"})"));
        attack->setCharacterForRemake(_unit.get());
        attack->executeAndPlay(_node.get());
        kept = attack->getSkeletonNode();
        ASSERT_NE(kept, nullptr);
        // Emptying the pool here leaves the local RefPtr as the motion's holder, so the motion is
        // destroyed exactly at the end of the block, with its animation still under way.
        engine::AutoreleasePool::getInstance().clear();
    }
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(kept->getParent(), nullptr);
    // Its animation's end would call the motion: nothing must be called any more.
    kept->update(1.0f);
    // The update of one second has passed the end of the 0.75 s animation. Clearing the tracks
    // covers the other moment at which an entry may report back to a listener.
    kept->clearTracks();
}

// ---- on the battle stage -----------------------------------------------------------------------

class BattleCharacterMotionOnStageTest : public testsupport::BattleStageFixture {
protected:
    // The base is set up first; search paths and the temporary directory must then be ready before
    // the stage is built, since character files are looked up and copied through them. The tests
    // use views 1 and 2 on the player's side and 11 and 12 for the enemies.
    void SetUp() override
    {
        BattleStageFixture::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths(
            {KWFileUtils::writablePathForApp(), testsupport::serverResourcesPath()});
        ResourcesManager::sharedManager()->createDirectoryOfBattleTemp();
        setUpBattle(2, {2});
        buildStage();
    }
};

TEST_F(BattleCharacterMotionOnStageTest, SetUpTakesTheNumbersTheActionNodeAndTheKeysThatNeedTheExecutor)
{
    BattleCharacterLayer* unit = view(1);
    BattleCharacterLayer* enemy = view(11);
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(enemy, nullptr);
    BattleCharacterMotion* made = BattleCharacterMotion::create(32);
    // The same text "true" is treated in two ways: it switches on SetTargetZOrder but is ignored
    // for Spectrum, which wants a real boolean.
    made->setup(unit, enemy, settingsOf(R"({"Spectrum":"true","SetTargetZOrder":"true"})"));
    EXPECT_EQ(made->getCharacterNumber(), 1u);
    EXPECT_EQ(made->getTargetNumber(), 11u);
    EXPECT_EQ(made->getActionNode(), unit);
    EXPECT_FALSE(unit->getSpectrumEnable()) << "a text is not a boolean object";
    // The executor is lifted 10 above the target's default order, and not above whatever order the
    // target has at that moment.
    EXPECT_EQ(unit->getLocalZOrder(), enemy->getDefaultZOrder() + 10);

    // A second setup on the same motion updates what it is given: the boolean now counts, and a
    // null target keeps number 11 from the first call.
    made->setup(unit, nullptr, settingsOf(R"({"Spectrum":true})"));
    EXPECT_TRUE(unit->getSpectrumEnable());
    EXPECT_EQ(made->getTargetNumber(), 11u) << "no target leaves the number as it was";
}

TEST_F(BattleCharacterMotionOnStageTest, TheStageGivesItsVisibleSize)
{
    // No setup is called, so the motion finds the stage without an executor. Unlike the fallback
    // values, the centre here is exactly half of the size.
    BattleCharacterMotion* made = BattleCharacterMotion::create(43);
    const engine::Size size = _stage->getVisibleSizeForFitTop();
    EXPECT_EQ(made->getStageSize(), size);
    EXPECT_EQ(made->getStageCenter(), engine::Vec2(size.width * 0.5f, size.height * 0.5f));
}

TEST_F(BattleCharacterMotionOnStageTest, TheBattleCharactersOwnFilesAreCopiedWhenTheCacheMisses)
{
    BattleCharacterMotion* made = BattleCharacterMotion::create(20);
    // The number comes from the view and no unit is set for remaking, so the copy is expected
    // under number 1 and not in the fixed folder 999.
    made->setup(view(1), nullptr,
                settingsOf(R"({"MotionFilePath":"attack.json","MotionTexturePath":"character.atlas"})"));
    made->executeAndPlay(view(1)->getSkeletonLayer());
    ASSERT_NE(made->getSkeletonNode(), nullptr);
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(motiontest::spineFile(1, "attack.json")));
}

// The same movement data runs the other way for an enemy, relative to both views.
TEST_F(BattleCharacterMotionOnStageTest, TheSettingsMovementIsMirroredForEnemies)
{
    const std::string move = R"({"MotionFilePath":"base.json","MotionTexturePath":"character.atlas",
        "CCAction":[{"Type":"MoveBy","Duration":0.5,"PositionXY":[100,"toTarget"]}]})";
    // Each executor gets the second character of the other side as target: 1 faces 12, and 11
    // faces 2.
    for (unsigned int number : {1u, 11u}) {
        BattleCharacterLayer* executor = view(number);
        BattleCharacterLayer* target = view(number == 1 ? 12 : 2);
        // Taken before anything plays, because the horizontal movement is relative to this place.
        const engine::Vec2 start = executor->getPosition();
        engine::RefPtr<BattleCharacterMotion> made = BattleCharacterMotion::create(6);
        made->setup(executor, target, settingsOf(move));
        // Called directly to show that the settings yield a sequence at all; the movement that is
        // checked below is the one started by playing.
        engine::ActionInterval* sequence = made->createCCActionSequence(made->getSetupData());
        ASSERT_NE(sequence, nullptr);
        made->executeAndPlay(executor->getSkeletonLayer());
        // The skeleton goes onto the inner layer, but the movement runs on the executor's view
        // itself, tagged with the motion's id 6.
        ASSERT_NE(executor->getActionByTag(6), nullptr) << number;
        _driver.stepFrames(30);
        // Only x is mirrored: 100 becomes -100 for the enemy. The y entry "toTarget" is no offset
        // from the start but leads both sides to the height of their target. Thirty frames are
        // just the 0.5 s of the move.
        const float dx = number == 1 ? 100.0f : -100.0f;
        EXPECT_NEAR(executor->getPosition().x, start.x + dx, 1e-3f) << number;
        EXPECT_NEAR(executor->getPosition().y, target->getPosition().y, 1e-3f) << number;
    }
}

} // namespace
