/*
 * Checks the debug unit that shows one battle character's skeleton together with its standing
 * picture. Each test builds a unit from a small card dictionary, puts it on the scene and drives
 * it through its public calls, then compares three views of the result: what the unit remembers,
 * what its current motion holds and what the skeleton node really plays. File changes, replays and
 * motions by id may replace the motion and its nodes, so the tests fetch these again after such a
 * call instead of keeping pointers. Much of the checking is about what has to survive that
 * replacement: loop, speed, scale, chosen animation and file.
 */
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerUnit.h"

#include "Classes/Collection/MotionPlayer/MotionPlayerPanelFixture.h"

#include "Battle/Action/BattleCharacterMotion.h"
#include "Battle/Character.h"
#include "Core/File/KWFileUtils.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerUnitObserver.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/input/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "support/BattleSystemReset.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// The fixture skeletons of attack type 2, each file with animations of its own, before the pack.
const std::string kSkeletons = std::string(DH_TEST_DATA_DIR) + "/Debug/test_motion_player/";
// The charge and chant effect layouts.
const std::string kEffects = std::string(DH_TEST_DATA_DIR) + "/QOX/Unit/motion_player/";
// These lists are compared as whole vectors, so the order of the animations counts as well as
// their names. "play" is in all three, so finding it says nothing about which file is loaded;
// "jump", "damage" and "walk" do.
const Names kAttackNames = {"play", "jump", "idling", "idling-attack", "idling-magic", "attack1"};
const Names kDamageNames = {"play", "damage", "dead"};
const Names kBaseNames = {"play", "walk", "dash", "idling"};

// Keeps each reported rate in the order it arrives. It ignores which unit reported, so a test that
// reads the rates should work with one unit, and nothing but the test itself empties the list.
class ScaleRecorder : public QOXTestMotionPlayerUnitObserver {
public:
    void changeScale(QOXTestMotionPlayerUnit*, float rate) override { rates.push_back(rate); }
    std::vector<float> rates;
};

// Builds the nested form that setup() takes: the card's values sit in an inner dictionary under
// "character_data". Two calls differ only in the attribute, so a change seen after a second setup
// comes from that value.
engine::Dictionary* unitDictionary(int attribute)
{
    engine::Dictionary* master = engine::Dictionary::create();
    master->setObject(engine::Integer::create(10011), "m_card_id");
    master->setObject(engine::Integer::create(2), "atk_type");
    master->setObject(engine::Integer::create(1), "move");
    master->setObject(engine::Integer::create(attribute), "attribute");
    master->setObject(engine::String::create("Ember Lancer"), "name");
    engine::Dictionary* unit = engine::Dictionary::create();
    unit->setObject(master, "character_data");
    return unit;
}

// The unit on the stage with the motion resources started, as the character test scene has them.
class QOXTestMotionPlayerUnitTest : public MotionPlayerPanelFixture {
protected:
    // The base fixture goes first, since _dir and _scene are used from here on. The writable path
    // is set before the search list is built, because that list asks for writablePathForApp().
    void SetUp() override
    {
        MotionPlayerPanelFixture::SetUp();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setWritablePath(_dir.path());
        files->setSearchPaths({KWFileUtils::writablePathForApp(), _dir.file("pack/"), kSkeletons,
                               testsupport::serverResourcesPath(), kEffects});
        ResourcesManager* resources = ResourcesManager::sharedManager();
        resources->createDirectoryOfBattleTemp();
        resources->initMotionResources();
    }
    void TearDown() override
    {
        // The units hold a pointer to _recorder, a member of this fixture, so they leave the scene
        // here while it still exists, and before the battle state is reset.
        _scene->removeAllChildren();
        testsupport::resetBattleSystem();
        MotionPlayerPanelFixture::TearDown();
    }

    // Returns null if the unit cannot be created, which is why the tests assert on the result
    // first. The fixed place (300, 300) is what the stage coordinates in the touch test are worked
    // out from.
    QOXTestMotionPlayerUnit* unitOf(int attribute = 4)
    {
        QOXTestMotionPlayerUnit* unit = QOXTestMotionPlayerUnit::create();
        if (unit == nullptr) {
            return nullptr;
        }
        // The observer has to be in place before setup(), which already reports the starting rate
        // of 1; set later, that first report would be missed.
        unit->setObserver(&_recorder);
        unit->setup(unitDictionary(attribute));
        unit->setPosition(engine::Vec2(300.0f, 300.0f));
        _scene->addChild(unit);
        return unit;
    }
    // The entry playing on track 0, or null when the unit has no skeleton, as after a file that
    // cannot be found. Tests that go on to read the loop flag rely on a skeleton being there.
    static engine::TrackEntry* track(QOXTestMotionPlayerUnit* unit)
    {
        engine::SkeletonAnimation* skeleton = unit->getSkeletonNode();
        return skeleton != nullptr ? skeleton->getCurrent(0) : nullptr;
    }
    // The name as the skeleton itself plays it, unlike getCurrentAnimationName(), which is the
    // unit's own record. Comparing both shows a choice that was stored but never played. An empty
    // string means nothing is on the track.
    static std::string animationOf(QOXTestMotionPlayerUnit* unit)
    {
        engine::TrackEntry* entry = track(unit);
        return entry != nullptr ? entry->getAnimationName() : "";
    }
    // Besides answering, a hit makes the touched part the unit's drag target, so calling this
    // changes what a later drag() moves.
    static bool touches(QOXTestMotionPlayerUnit* unit, const engine::Vec2& point)
    {
        engine::Touch touch;
        touch.setTouchInfo(0, point);
        return unit->isContainsTouchPoint(&touch);
    }
    // The touch starts at one point and is moved to the other, so the unit sees the difference
    // between them. It does not choose a target: call touches() first to pick the skeleton or the
    // picture.
    static void drag(QOXTestMotionPlayerUnit* unit, const engine::Vec2& from, const engine::Vec2& to)
    {
        engine::Touch touch;
        touch.setTouchInfo(0, from);
        touch.moveTo(to);
        unit->traceTouchPoint(&touch);
    }

    ScaleRecorder _recorder;
};

TEST_F(QOXTestMotionPlayerUnitTest, SetUpShowsTheAttackFilesIdlingWithItsAnimationsAndAHiddenPicture)
{
    QOXTestMotionPlayerUnit* unit = unitOf();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->getDumpClassName(), "QOXTestMotionPlayerUnit");
    EXPECT_EQ(unit->getContentSize(), engine::Size(100.0f, 100.0f));
    EXPECT_EQ(unit->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
    ASSERT_NE(unit->getCharacter(), nullptr);
    EXPECT_EQ(unit->getCharacter()->getCharacterData()->getMasterID(), 10011);
    EXPECT_EQ(unit->getCharacter()->getCharacterData()->getName(), "Ember Lancer");
    ASSERT_NE(unit->getMotion(), nullptr);
    EXPECT_EQ(unit->getMotion()->getDataFilePath(), "attack.json");
    EXPECT_EQ(unit->getCurrentAnimationName(), "idling");
    EXPECT_EQ(animationOf(unit), "idling");
    EXPECT_TRUE(track(unit)->getLoop());
    // Half of the content width of 100, at the bottom edge. That is the same point as the anchor
    // (0.5, 0), so the skeleton stands exactly where the unit is placed.
    EXPECT_EQ(unit->getSkeletonNode()->getPosition(), engine::Vec2(50.0f, 0.0f));
    EXPECT_EQ(unit->getAnimationNames(), kAttackNames);
    // Exactly one report: setup announces the starting rate once, not once for each node it
    // builds.
    EXPECT_EQ(_recorder.rates, (std::vector<float>{1.0f}));
    EXPECT_EQ(unit->getDumpExtra(), " master=10011 file=attack.json animation=idling");

    engine::Sprite* image = unit->getImage();
    ASSERT_NE(image, nullptr) << "the standing picture of 10011 is in the pack";
    EXPECT_EQ(image->getTag(), 100);
    EXPECT_FALSE(image->isVisible());
    EXPECT_EQ(image->getPosition(), engine::Vec2(100.0f, 0.0f));
    EXPECT_EQ(image->getAnchorPoint(), engine::Vec2(0.1f, 0.1f));
    EXPECT_FLOAT_EQ(image->getScale(), 0.38f);
    unit->setVisibleImage(true);
    EXPECT_TRUE(image->isVisible());
}

// Changing the file and reading its animation names are two separate steps. A caller that lists
// the names must call updateAnimationNames() after changeSkeleton(), or it goes on showing those
// of the previous file.
TEST_F(QOXTestMotionPlayerUnitTest, AFileChangeKeepsTheListUntilItIsReadAgainAndEachFileHasItsOwn)
{
    QOXTestMotionPlayerUnit* unit = unitOf();
    ASSERT_NE(unit, nullptr);
    unit->changeSkeleton("damage.json");
    EXPECT_EQ(unit->getAnimationNames(), kAttackNames) << "the list is not read by the change";
    EXPECT_EQ(unit->getCurrentAnimationName(), unit->getMotion()->getActionName());
    EXPECT_EQ(unit->getMotion()->getDataFilePath(), "damage.json");
    unit->updateAnimationNames();
    EXPECT_EQ(unit->getAnimationNames(), kDamageNames);
    unit->changeSkeleton("base.json");
    unit->updateAnimationNames();
    EXPECT_EQ(unit->getAnimationNames(), kBaseNames);
    unit->changeAnimation("dash");
    EXPECT_EQ(animationOf(unit), "dash");
    EXPECT_EQ(unit->getCurrentAnimationName(), "dash");

    // An empty name changes nothing.
    BattleCharacterMotion* before = unit->getMotion();
    // The same pointer means the motion was not rebuilt, so the animation being played is not
    // interrupted either.
    unit->changeSkeleton("");
    EXPECT_EQ(unit->getMotion(), before);
}

// Uses values that all differ from the starting ones (no loop, speed 0.5, scale 1.5), so a rebuild
// that fell back to defaults would be noticed. The three ways to rebuild are tried in turn: a
// replay, another file and a motion by id.
TEST_F(QOXTestMotionPlayerUnitTest, SkeletonChangesAndReplaysKeepLoopSpeedAndScale)
{
    QOXTestMotionPlayerUnit* unit = unitOf();
    ASSERT_NE(unit, nullptr);
    unit->changeSkeleton("base.json");
    unit->changeAnimation("walk");
    // The scale is set on the motion, not on the unit, so it can only reach the next motion if the
    // unit copies it over when it replaces this one.
    unit->getMotion()->setSkeletonScale(engine::Vec2(1.5f, 1.5f));
    unit->updatePlayConfig(false, 0.5f);
    EXPECT_EQ(animationOf(unit), "walk") << "the replay plays the chosen animation again";
    EXPECT_EQ(unit->getMotion()->getDataFilePath(), "base.json");
    EXPECT_FALSE(track(unit)->getLoop());

    unit->changeSkeleton("damage.json");
    BattleCharacterMotion* motion = unit->getMotion();
    EXPECT_FALSE(motion->getLoop());
    EXPECT_FLOAT_EQ(motion->getSkeletonTimeScale(), 0.5f);
    EXPECT_EQ(motion->getSkeletonScale(), engine::Vec2(1.5f, 1.5f));
    // The motion's stored values are not enough: these two lines check that they were also applied
    // to the node that is drawn.
    EXPECT_FLOAT_EQ(unit->getSkeletonNode()->getTimeScale(), 0.5f);
    EXPECT_FLOAT_EQ(unit->getSkeletonNode()->getScaleX(), 1.5f);
    unit->changeAnimation("damage");
    EXPECT_FALSE(track(unit)->getLoop());

    unit->playMotion(5);
    EXPECT_FALSE(unit->getMotion()->getLoop());
    EXPECT_FLOAT_EQ(unit->getMotion()->getSkeletonTimeScale(), 0.5f);
    EXPECT_EQ(unit->getMotion()->getSkeletonScale(), engine::Vec2(1.5f, 1.5f));
}

// A motion by id may bring an effect node, found by kEffectTag, and the next motion has to take it
// away again. The unit starts without one, gains one with motion 3 and has none after motion 5.
TEST_F(QOXTestMotionPlayerUnitTest, MotionsByIdBringTheirIdlingEffectAndLeaveTheAnimationList)
{
    QOXTestMotionPlayerUnit* unit = unitOf(4);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->getChildByTag(QOXTestMotionPlayerUnit::kEffectTag), nullptr);
    unit->playMotion(3);
    EXPECT_EQ(unit->getMotion()->getID(), 3);
    engine::Node* effect = unit->getChildByTag(QOXTestMotionPlayerUnit::kEffectTag);
    ASSERT_NE(effect, nullptr) << "the charge of attribute 4";
    EXPECT_EQ(effect->getPosition(), engine::Vec2(50.0f, 0.0f));
    // The emitters are counted so that the position type check cannot pass merely because the
    // effect has no particle systems among its children.
    int emitters = 0;
    for (engine::Node* child : effect->getChildren()) {
        if (auto* emitter = dynamic_cast<engine::ParticleSystem*>(child)) {
            ++emitters;
            EXPECT_EQ(emitter->getPositionType(), engine::ParticleSystem::PositionType::RELATIVE);
        }
    }
    EXPECT_GT(emitters, 0);
    EXPECT_EQ(unit->getCurrentAnimationName(), "idling");
    EXPECT_EQ(unit->getAnimationNames(), kAttackNames);
    EXPECT_NE(unit->getImage(), nullptr) << "the picture is made again with the motion";

    unit->playMotion(5);
    EXPECT_EQ(unit->getMotion()->getID(), 5);
    EXPECT_EQ(unit->getChildByTag(QOXTestMotionPlayerUnit::kEffectTag), nullptr) << "walking has no effect";
    // The new motion must still know the unit's character, since it is the one a later remake
    // would start from.
    EXPECT_EQ(unit->getMotion()->getCharacterForRemake(), unit->getCharacter());
    EXPECT_EQ(unit->getAnimationNames(), kAttackNames);

    // A second unit with another attribute, as the first one was set up with 4 and this effect is
    // the one for 3.
    QOXTestMotionPlayerUnit* chanting = unitOf(3);
    ASSERT_NE(chanting, nullptr);
    chanting->playMotion(4);
    EXPECT_NE(chanting->getChildByTag(QOXTestMotionPlayerUnit::kEffectTag), nullptr) << "the chant of attribute 3";
}

TEST_F(QOXTestMotionPlayerUnitTest, TheSizeRateIsClampedAndEveryStoredRateIsReported)
{
    QOXTestMotionPlayerUnit* unit = unitOf();
    ASSERT_NE(unit, nullptr);
    // Drops the rate reported by setup, so that the list compared at the end holds only what the
    // steps below cause.
    _recorder.rates.clear();
    // The steps build on each other and must stay in this order. Scaling is by a share of the
    // current rate, not by a fixed amount: 5.0 down by 0.5 gives 5.0 * (1 - 0.5) = 2.5, and 2.5 up
    // by 0.2 gives 2.5 * 1.2 = 3.0. Up by 0.1 from 5.0 would be 5.5 and is held at 5.0.
    const struct {
        const char* what;
        void (*apply)(QOXTestMotionPlayerUnit*);
        float rate;
        float scaleX;
    } steps[] = {
        {"too small", [](QOXTestMotionPlayerUnit* u) { u->updateSizeRate(0.05f), u->updateScale(); }, 0.1f, 0.1f},
        {"too large", [](QOXTestMotionPlayerUnit* u) { u->updateSizeRate(7.0f), u->updateScale(); }, 5.0f, 5.0f},
        {"up at the top", [](QOXTestMotionPlayerUnit* u) { u->scaleUp(0.1f); }, 5.0f, 5.0f},
        {"down a half", [](QOXTestMotionPlayerUnit* u) { u->scaleDown(0.5f); }, 2.5f, 2.5f},
        {"turned by a half", [](QOXTestMotionPlayerUnit* u) { u->updateDirection(0.5f); }, 2.5f, -2.5f},
        {"up a fifth, still turned", [](QOXTestMotionPlayerUnit* u) { u->scaleUp(0.2f); }, 3.0f, -3.0f},
    };
    for (const auto& step : steps) {
        step.apply(unit);
        // The size rate stays positive when the unit is turned; the direction shows only as the
        // sign of the x scale, and the y scale always equals the rate.
        EXPECT_FLOAT_EQ(unit->getSizeRate(), step.rate) << step.what;
        EXPECT_FLOAT_EQ(unit->getScaleX(), step.scaleX) << step.what;
        EXPECT_FLOAT_EQ(unit->getScaleY(), step.rate) << step.what;
    }
    // Five reports for six steps: turning stores no rate and so reports none, while scaling up at
    // the limit reports 5.0 again although nothing changed.
    const std::vector<float> reported = {0.1f, 5.0f, 5.0f, 2.5f, 3.0f};
    ASSERT_EQ(_recorder.rates.size(), reported.size());
    for (std::size_t i = 0; i < reported.size(); ++i) {
        EXPECT_FLOAT_EQ(_recorder.rates[i], reported[i]) << i;
    }
}

TEST_F(QOXTestMotionPlayerUnitTest, TheDirectionTurnsOnlyForAnotherValueAndFromOneOnFacesRight)
{
    QOXTestMotionPlayerUnit* unit = unitOf();
    ASSERT_NE(unit, nullptr);
    // The values run on one unit, so each starts from the direction left by the one before. 1.0
    // and 3.0 face right; 0.5, -1.0 and -0.2 face left, so a positive value below one can still
    // turn the unit. At size rate 1 the x scale is the direction itself.
    const struct {
        float value;
        float direction;
    } cases[] = {{1.0f, 1.0f}, {0.5f, -1.0f}, {-1.0f, -1.0f}, {3.0f, 1.0f}, {-0.2f, -1.0f}, {1.0f, 1.0f}};
    for (const auto& c : cases) {
        unit->updateDirection(c.value);
        EXPECT_FLOAT_EQ(unit->getDirection(), c.direction) << c.value;
        EXPECT_FLOAT_EQ(unit->getScaleX(), c.direction) << c.value;
    }
    // A unit that was never set up already faces right.
    EXPECT_TRUE(QOXTestMotionPlayerUnit::create()->getDirection() == 1.0f);
}

TEST_F(QOXTestMotionPlayerUnitTest, ATouchPicksTheSkeletonElseThePictureEvenHiddenAndTheDragMovesOnlyIt)
{
    QOXTestMotionPlayerUnit* unit = unitOf();
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(unit->getImage(), nullptr);
    ASSERT_FALSE(unit->getImage()->isVisible());
    // The skeleton stands at (300, 300) on the stage; its box is 100 wide around it and 100 high.
    const engine::Vec2 onSkeleton(300.0f, 350.0f);
    // Right of the skeleton's box, within three unit sizes from the picture's corner.
    const engine::Vec2 onPicture(420.0f, 330.0f);
    // The unit's left edge is at 300 - 0.5 * 100 = 250 on the stage, so the skeleton at x 50
    // stands at 300 and the picture at x 100 starts from 350. The second point is therefore 70 to
    // the right of the picture's position and 30 above it.
    EXPECT_TRUE(touches(unit, onSkeleton));
    EXPECT_EQ(unit->getDragTarget(), QOXTestMotionPlayerUnit::kDragSkeleton);
    EXPECT_TRUE(touches(unit, onPicture));
    EXPECT_EQ(unit->getDragTarget(), QOXTestMotionPlayerUnit::kDragImage);
    // Misses do not clear the drag target: the picture picked above is still the one that the
    // drags below act on.
    EXPECT_FALSE(touches(unit, engine::Vec2(500.0f, 330.0f)));
    EXPECT_FALSE(touches(unit, engine::Vec2(300.0f, 290.0f)));
    EXPECT_FALSE(unit->isContainsTouchPoint(nullptr));

    drag(unit, onPicture, onPicture + engine::Vec2(20.0f, 10.0f));
    EXPECT_EQ(unit->getImage()->getPosition(), engine::Vec2(100.0f, 0.0f)) << "moving is not enabled";
    unit->setMoveEnabled(true);
    drag(unit, onPicture, onPicture + engine::Vec2(20.0f, 10.0f));
    // The picture moves by the touch's own distance: 100 + 20 and 0 + 10.
    EXPECT_EQ(unit->getImage()->getPosition(), engine::Vec2(120.0f, 10.0f));
    EXPECT_EQ(unit->getSkeletonNode()->getPosition(), engine::Vec2(50.0f, 0.0f));
    EXPECT_EQ(unit->getPosition(), engine::Vec2(300.0f, 300.0f)) << "the unit itself stays";

    // The target has to be picked again before the skeleton can be dragged. The point still hits,
    // because the drag above moved only the picture.
    ASSERT_TRUE(touches(unit, onSkeleton));
    drag(unit, onSkeleton, onSkeleton + engine::Vec2(-30.0f, 5.0f));
    EXPECT_EQ(unit->getSkeletonNode()->getPosition(), engine::Vec2(20.0f, 5.0f));
    EXPECT_EQ(unit->getImage()->getPosition(), engine::Vec2(120.0f, 10.0f));

    // A motion rebuilds both at their starting places, the picture hidden again.
    unit->setVisibleImage(true);
    unit->playMotion(2);
    EXPECT_EQ(unit->getSkeletonNode()->getPosition(), engine::Vec2(50.0f, 0.0f));
    ASSERT_NE(unit->getImage(), nullptr);
    EXPECT_EQ(unit->getImage()->getPosition(), engine::Vec2(100.0f, 0.0f));
    EXPECT_FALSE(unit->getImage()->isVisible());
}

TEST_F(QOXTestMotionPlayerUnitTest, AFileTheCharacterLacksShowsNoSkeletonAndNoAnimationsUntilAnotherFile)
{
    QOXTestMotionPlayerUnit* unit = unitOf();
    ASSERT_NE(unit, nullptr);
    // Must exist before the change, so that the message naming the file is caught.
    testsupport::LogCapture log;
    unit->changeSkeleton("missing.json");
    EXPECT_TRUE(log.contains("missing.json"));
    EXPECT_EQ(unit->getSkeletonNode(), nullptr);
    unit->updateAnimationNames();
    EXPECT_TRUE(unit->getAnimationNames().empty());
    // With no skeleton neither call has anything to play, yet both must be accepted. The loop and
    // speed given here are still stored, as the next file shows.
    unit->changeAnimation("idling");
    unit->updatePlayConfig(false, 2.0f);
    EXPECT_EQ(unit->getSkeletonNode(), nullptr);
    EXPECT_NE(unit->getImage(), nullptr) << "the picture is still there to look at";

    unit->changeSkeleton("attack.json");
    unit->updateAnimationNames();
    ASSERT_NE(unit->getSkeletonNode(), nullptr);
    EXPECT_EQ(unit->getAnimationNames(), kAttackNames);
    EXPECT_FALSE(unit->getMotion()->getLoop()) << "the settings of the empty file carry over";
    EXPECT_FLOAT_EQ(unit->getMotion()->getSkeletonTimeScale(), 2.0f);
}

TEST_F(QOXTestMotionPlayerUnitTest, ANewCharacterKeepsTheFileCategoryOnShow)
{
    QOXTestMotionPlayerUnit* unit = unitOf();
    ASSERT_NE(unit, nullptr);
    unit->changeSkeleton("damage.json");
    unit->changeAnimation("dead");
    // A second setup on the same unit. "dead" is only in damage.json, so the animation can survive
    // only if the file does. The names were not read again after the file change, so the list
    // below comes from setup() itself.
    unit->setup(unitDictionary(3));
    EXPECT_EQ(unit->getMotion()->getDataFilePath(), "damage.json");
    EXPECT_EQ(animationOf(unit), "dead");
    EXPECT_EQ(unit->getAnimationNames(), kDamageNames);
    EXPECT_EQ(unit->getCharacter()->getAttackAttributeType(), 3);
}

} // namespace
