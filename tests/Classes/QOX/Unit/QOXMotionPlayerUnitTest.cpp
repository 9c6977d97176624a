/*
 * Checks a unit that plays battle motions on a skeleton: its set-up, the change from one motion to
 * another, the charge effects, its size and facing, and its answers to touches. The fixture
 * prepares the folders and the shared motion resources, and unitOf creates a unit, sets it up and
 * hangs it in the scene. The tests then drive that unit through its public calls and read the
 * outcome from its motion, its skeleton and its child nodes. File utilities and resources manager
 * are shared objects, so the fixture prepares them before a test and takes the resources down
 * afterwards.
 */
#include "QOX/Unit/QOXMotionPlayerUnit.h"

#include "Classes/QOX/PackWidgetStage.h"

#include "Battle/Action/BattleCharacterMotion.h"
#include "Core/File/KWFileUtils.h"
#include "Resource/MotionResources.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/input/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "support/BattleSystemReset.h"
#include "support/LogCapture.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kEffects = std::string(DH_TEST_DATA_DIR) + "/QOX/Unit/motion_player/";

// The unit on the skeleton samples of the downloaded pack: the app folder first on the search paths
// (where the motion resources gather a character's files), then the pack, then the effect layouts
// of the fixture folder; the battle's temporary folder made and the motion resources started, as
// the screens that show units do.
class QOXMotionPlayerUnitTest : public PackWidgetStage {
protected:
    // The writable path moves to the temporary folder before the app folder is asked for, and the
    // search paths stand before the motion resources start, so each step already works with the
    // test's own places.
    void SetUp() override
    {
        PackWidgetStage::SetUp();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setWritablePath(_dir.path());
        files->setSearchPaths({KWFileUtils::writablePathForApp(), testsupport::serverResourcesPath(), kEffects});
        ResourcesManager* resources = ResourcesManager::sharedManager();
        resources->createDirectoryOfBattleTemp();
        resources->initMotionResources();
    }
    // Goes from the users to what they use: the nodes leave the scene while the resources still
    // exist, and the pool is cleared before the base class ends, so that autoreleased objects are
    // let go of here.
    void TearDown() override
    {
        scene->removeAllChildren();
        // The fallback without motion resources starts the battle system; it goes with the resources.
        testsupport::resetBattleSystem();
        ResourcesManager::Destroy();
        engine::AutoreleasePool::getInstance().clear();
        PackWidgetStage::TearDown();
    }

    // Unit 10011 of the samples: attack type 2, flying, of the attack attribute given.
    QOXMotionPlayerUnit* unitOf(int attribute = 4)
    {
        // The scene holds the unit once it is added, so the returned pointer is good until a test
        // removes the unit.
        QOXMotionPlayerUnit* unit = QOXMotionPlayerUnit::create();
        BattleCharacterForMotion::Config config{1, 10011, 2, 2, attribute, 1};
        unit->setup(config);
        scene->addChild(unit);
        return unit;
    }
    // Reads the current entry of track 0. A missing skeleton or an empty track gives an empty
    // text, so a comparison with an animation name fails instead of crashing.
    static std::string animationOf(QOXMotionPlayerUnit* unit)
    {
        engine::SkeletonAnimation* skeleton = unit->getSkeletonNode();
        engine::TrackEntry* entry = skeleton != nullptr ? skeleton->getCurrent(0) : nullptr;
        return entry != nullptr ? entry->getAnimationName() : "";
    }

    // As a member it lives until the fixture is destroyed, which is after TearDown.
    testsupport::TempAppDir _dir;
};

TEST_F(QOXMotionPlayerUnitTest, SetUpItIdlesAsAHundredPointUnitStandingOnItsPosition)
{
    QOXMotionPlayerUnit* unit = unitOf();
    EXPECT_EQ(unit->getContentSize().width, 100.0f);
    EXPECT_EQ(unit->getContentSize().height, 100.0f);
    EXPECT_EQ(unit->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
    EXPECT_EQ(unit->getDirection(), 1.0f);
    ASSERT_NE(unit->getMotion(), nullptr);
    EXPECT_EQ(unit->getMotion()->getID(), 2);
    ASSERT_NE(unit->getSkeletonNode(), nullptr) << "the sample skeleton of 10011 is prepared and played";
    EXPECT_EQ(unit->getSkeletonNode()->getParent(), unit);
    // The unit is 100 wide, so x = 50 is the middle of its bottom edge, the same point as the
    // anchor (0.5, 0).
    EXPECT_EQ(unit->getSkeletonNode()->getPosition(), engine::Vec2(50.0f, 0.0f));
    EXPECT_EQ(animationOf(unit), "jump") << "idling starts with its jump";
    // The jump gives way to the idling animation by itself as frames are stepped; 120 is the limit
    // of the wait.
    EXPECT_TRUE(driver.stepUntil([unit] { return animationOf(unit) == "idling"; }, 120));
    MotionResources* motions = ResourcesManager::sharedManager()->getMotionResources();
    EXPECT_NE(motions->getSpineDataByMasterId(10011), nullptr);
    EXPECT_EQ(motions->getMasterIdByCharacterNumber(1), 10011);
    EXPECT_EQ(unit->getMotion()->getCharacterForRemake(), unit->getCharacter());
}

TEST_F(QOXMotionPlayerUnitTest, WithoutMotionResourcesTheBattlesDataManagerCopiesTheFiles)
{
    // SetUp has already started the motion resources, so they are dropped before the unit is made;
    // its setup then has to take the other way to the files.
    ResourcesManager::sharedManager()->cleanMotionResources();
    ASSERT_EQ(ResourcesManager::sharedManager()->getMotionResources(), nullptr);
    QOXMotionPlayerUnit* unit = unitOf();
    ASSERT_NE(unit->getMotion(), nullptr);
    EXPECT_NE(unit->getSkeletonNode(), nullptr) << "the skeleton is read from the copied files";
}

TEST_F(QOXMotionPlayerUnitTest, AChangedMotionKeepsTheLoopFlagSpeedAndSkeletonScale)
{
    QOXMotionPlayerUnit* unit = unitOf();
    // The scale is set on the idling motion itself, while the loop flag and the speed go through
    // the unit. playMotion puts a new motion in place of the old one and has to carry over all
    // three.
    unit->getMotion()->setSkeletonScale(engine::Vec2(1.5f, 1.5f));
    unit->updatePlayConfig(false, 0.5f);
    unit->playMotion(5);
    BattleCharacterMotion* walk = unit->getMotion();
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->getID(), 5);
    EXPECT_FALSE(walk->getLoop());
    EXPECT_EQ(walk->getSkeletonTimeScale(), 0.5f);
    EXPECT_EQ(walk->getSkeletonScale(), engine::Vec2(1.5f, 1.5f));
    EXPECT_EQ(animationOf(unit), "walk");
    ASSERT_NE(unit->getSkeletonNode()->getCurrent(0), nullptr);
    // The flag and the speed are checked on the skeleton as well as on the motion, because the
    // motion could hold the right values without handing them on.
    EXPECT_FALSE(unit->getSkeletonNode()->getCurrent(0)->getLoop()) << "walking plays once";
    EXPECT_EQ(unit->getSkeletonNode()->getTimeScale(), 0.5f);
    // Only the new skeleton stands in the unit.
    int skeletons = 0;
    // Counts skeleton nodes by type; an old skeleton left behind by playMotion would make it 2.
    for (engine::Node* child : unit->getChildren()) {
        skeletons += dynamic_cast<engine::SkeletonAnimation*>(child) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(skeletons, 1);
    unit->playMotion(999);
    EXPECT_EQ(unit->getMotion()->getID(), 2) << "an id outside the table idles";
}

TEST_F(QOXMotionPlayerUnitTest, TheIdlingChargesShowTheEffectOfTheAttackAttribute)
{
    struct Case {
        int motion;
        int attribute;
        const char* file;
    };
    // Motion 3 takes a charge file and motion 4 a chant file, each numbered by the attribute:
    // attribute 4 charges with 14 and attribute 3 chants with 03. Attribute 0 charges with 11, not
    // 10. Motions 2 and 5 have no effect whatever the attribute, which the empty path stands for.
    const Case cases[] = {
        {3, 4, "ccbi/effects/magic/charge14.ccbi"},
        {3, 0, "ccbi/effects/magic/charge11.ccbi"},
        {4, 3, "ccbi/effects/magic/chant03.ccbi"},
        {4, 6, "ccbi/effects/magic/chant06.ccbi"},
        {2, 4, ""},
        {5, 4, ""},
    };
    for (const Case& c : cases) {
        QOXMotionPlayerUnit* unit = unitOf(c.attribute);
        unit->playMotion(c.motion);
        EXPECT_EQ(QOXMotionPlayerUnit::effectPathOf(unit->getMotion(), unit->getCharacter()), c.file)
            << c.motion << "/" << c.attribute;
        // Takes the unit out so that the next case starts without it in the scene.
        unit->removeFromParent();
    }
    EXPECT_EQ(QOXMotionPlayerUnit::effectPathOf(nullptr, nullptr), "");
}

TEST_F(QOXMotionPlayerUnitTest, AChargeEffectSitsAtTheFeetWithItsParticlesMovingAlongAndGoesWithTheMotion)
{
    // Attribute 4 is chosen because its charge layout, charge14, can be loaded here.
    QOXMotionPlayerUnit* unit = unitOf(4);
    EXPECT_EQ(unit->getChildByTag(QOXMotionPlayerUnit::kEffectTag), nullptr) << "idling has no effect";
    unit->playMotion(3);
    engine::Node* effect = unit->getChildByTag(QOXMotionPlayerUnit::kEffectTag);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getPosition(), engine::Vec2(50.0f, 0.0f));
    engine::ParticleSystem* emitter = nullptr;
    // Looks at the direct children of the effect, and keeps the last particle system if there are
    // several.
    for (engine::Node* child : effect->getChildren()) {
        if (auto* found = dynamic_cast<engine::ParticleSystem*>(child)) {
            emitter = found;
        }
    }
    ASSERT_NE(emitter, nullptr);
    // Relative particles that are already flying follow when the unit is moved; free ones would
    // stay behind where they were emitted.
    EXPECT_EQ(emitter->getPositionType(), engine::ParticleSystem::PositionType::RELATIVE);
    // Playing the same motion again is not skipped, so the old effect must go before the new one
    // is added under the same tag.
    unit->playMotion(3);
    int effects = 0;
    for (engine::Node* child : unit->getChildren()) {
        effects += child->getTag() == QOXMotionPlayerUnit::kEffectTag ? 1 : 0;
    }
    EXPECT_EQ(effects, 1) << "a replayed charge replaces its effect";
    unit->playMotion(2);
    EXPECT_EQ(unit->getChildByTag(QOXMotionPlayerUnit::kEffectTag), nullptr);
}

TEST_F(QOXMotionPlayerUnitTest, AnEffectFileThatCannotBeReadAddsNothingAndSaysSo)
{
    QOXMotionPlayerUnit* unit = unitOf(5);
    // The capture starts after the unit is set up, so the message looked for comes from
    // playMotion.
    testsupport::LogCapture log;
    unit->playMotion(3);
    EXPECT_EQ(unit->getChildByTag(QOXMotionPlayerUnit::kEffectTag), nullptr);
    EXPECT_TRUE(log.contains("charge15.ccbi")) << "the pack has no effect of attribute 5";
    ASSERT_NE(unit->getSkeletonNode(), nullptr) << "the unit still charges";
}

TEST_F(QOXMotionPlayerUnitTest, SizeStaysBetweenATenthAndFiveTimesAndFacingMirrorsIt)
{
    // The steps run on one unit and build on each other. From the limit of 5.0, down a half gives
    // 5.0 x (1 - 0.5) = 2.5, and up a fifth gives 2.5 x 1.2 = 3.0, so the amounts are shares of
    // the present size and not fixed steps.
    QOXMotionPlayerUnit* unit = unitOf();
    struct Step {
        const char* what;
        void (*apply)(QOXMotionPlayerUnit*);
        float rate;
        float scaleX;
    };
    const Step steps[] = {
        {"too small", [](QOXMotionPlayerUnit* u) { u->updateSizeRate(0.05f), u->updateScale(); }, 0.1f, 0.1f},
        {"too large", [](QOXMotionPlayerUnit* u) { u->updateSizeRate(7.0f), u->updateScale(); }, 5.0f, 5.0f},
        {"up at the top", [](QOXMotionPlayerUnit* u) { u->scaleUp(0.1f); }, 5.0f, 5.0f},
        {"down a half", [](QOXMotionPlayerUnit* u) { u->scaleDown(0.5f); }, 2.5f, 2.5f},
        {"mirrored", [](QOXMotionPlayerUnit* u) { u->updateDirection(-1.0f); }, 2.5f, -2.5f},
        {"a half faces away too", [](QOXMotionPlayerUnit* u) { u->updateDirection(1.0f), u->updateDirection(0.5f); },
         2.5f, -2.5f},
        {"up a fifth, still mirrored", [](QOXMotionPlayerUnit* u) { u->scaleUp(0.2f); }, 3.0f, -3.0f},
        {"back as drawn", [](QOXMotionPlayerUnit* u) { u->updateDirection(1.0f); }, 3.0f, 3.0f},
    };
    // The rate stays positive throughout; facing shows only as the sign of the horizontal scale,
    // and the vertical scale equals the rate.
    for (const Step& step : steps) {
        step.apply(unit);
        EXPECT_FLOAT_EQ(unit->getSizeRate(), step.rate) << step.what;
        EXPECT_FLOAT_EQ(unit->getScaleX(), step.scaleX) << step.what;
        EXPECT_FLOAT_EQ(unit->getScaleY(), step.rate) << step.what;
    }
    // The rate alone leaves the node's scale until it is applied.
    unit->updateSizeRate(1.0f);
    // Still 3.0 from the last step, although the rate is now 1.0.
    EXPECT_FLOAT_EQ(unit->getScaleY(), 3.0f);
}

TEST_F(QOXMotionPlayerUnitTest, ItFollowsADragOnlyOnceMovingIsAllowed)
{
    QOXMotionPlayerUnit* unit = unitOf();
    unit->setPosition(engine::Vec2(200.0f, 300.0f));
    engine::Touch touch;
    touch.setTouchInfo(0, engine::Vec2(100.0f, 100.0f));
    // The move from (100, 100) to (130, 90) is a delta of (30, -10), which takes the unit from
    // (200, 300) to (230, 290) once it may move.
    touch.moveTo(engine::Vec2(130.0f, 90.0f));
    unit->traceTouchPoint(&touch);
    EXPECT_EQ(unit->getPosition(), engine::Vec2(200.0f, 300.0f));
    unit->setMoveEnabled(true);
    unit->traceTouchPoint(&touch);
    EXPECT_EQ(unit->getPosition(), engine::Vec2(230.0f, 290.0f));
    // A null touch is ignored even while moving is allowed.
    unit->traceTouchPoint(nullptr);
    EXPECT_EQ(unit->getPosition(), engine::Vec2(230.0f, 290.0f));
}

TEST_F(QOXMotionPlayerUnitTest, ATouchCountsWhenItLandsOnTheUnitsRectangle)
{
    QOXMotionPlayerUnit* unit = unitOf();
    unit->setPosition(engine::Vec2(200.0f, 300.0f));
    // With its anchor at the bottom middle, the 100 x 100 unit at (200, 300) covers x from 150 to
    // 250 and y from 300 to 400. The outside points miss it on the left, below and above, the last
    // two by a single point.
    const struct {
        float x, y;
        bool inside;
    } cases[] = {{200.0f, 350.0f, true},
                 {151.0f, 301.0f, true},
                 {140.0f, 350.0f, false},
                 {200.0f, 299.0f, false},
                 {200.0f, 401.0f, false}};
    for (const auto& c : cases) {
        engine::Touch touch;
        touch.setTouchInfo(0, engine::Vec2(c.x, c.y));
        EXPECT_EQ(unit->isContainsTouchPoint(&touch), c.inside) << c.x << "," << c.y;
    }
    EXPECT_FALSE(unit->isContainsTouchPoint(nullptr));
}

TEST_F(QOXMotionPlayerUnitTest, TheMotionLetsGoOfTheCharacterWhenTheUnitGoes)
{
    // Holds a reference of its own, so the motion outlives the unit and can still be asked
    // afterwards.
    engine::RefPtr<BattleCharacterMotion> motion;
    {
        QOXMotionPlayerUnit* unit = unitOf();
        motion = unit->getMotion();
        ASSERT_NE(motion->getCharacterForRemake(), nullptr);
        unit->removeFromParent();
        // Removal drops the scene's reference; clearing the pool drops any that is still waiting
        // there, so the unit is destroyed now and not at some later frame.
        engine::AutoreleasePool::getInstance().clear();
    }
    // The motion does not keep the character alive, so its pointer has to be cleared or it would
    // dangle.
    EXPECT_EQ(motion->getCharacterForRemake(), nullptr);
}

} // namespace
