/*
 * Checks the life of an effect layer: set-up from a dictionary, joining a node, moving, finishing
 * and leaving the node again, together with the helpers for scale, camera, sound numbers and
 * character positions. Tests that play an effect put a base layer on a running scene first and
 * then step frames, since delays, movements and finishing advance with the frames. Tests of the
 * helpers call them directly on an effect set up with null, as those take their dictionary or
 * numbers as arguments. Positions around characters need a battle and a built stage in place of
 * the bare scene.
 */
#include "Battle/Action/BattleLayerEffect.h"

#include "Battle/Action/BattleEffectBaseLayer.h"
#include "Core/Json/DataConverter.h"
#include "support/BattleStageFixture.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ParticleSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace {

using testsupport::BattleStageFixture;

// Wraps plain floats the way array values such as "PositionXY" arrive in effect data. The length
// is up to the caller, which lets tests pass arrays that are too short.
engine::Array* numbers(std::initializer_list<float> values)
{
    engine::Array* array = engine::Array::create();
    for (float value : values) {
        array->addObject(engine::Float::create(value));
    }
    return array;
}

// One movement step for the "CCAction" array: a shift by x, relative to where the node is, spread
// over the given seconds.
engine::Dictionary* moveBy(float seconds, float x)
{
    engine::Dictionary* step = engine::Dictionary::create();
    step->setObject(engine::String::create("MoveBy"), "Type");
    step->setObject(engine::Float::create(seconds), "Duration");
    step->setObject(numbers({x, 0.0f}), "PositionXY");
    return step;
}

class BattleLayerEffectTest : public BattleStageFixture {
protected:
    // An effect layer on a running scene, for the tests that need no stage.
    void runBase()
    {
        _base = BattleEffectBaseLayer::create(engine::Rect(0.0f, 0.0f, 640.0f, 960.0f));
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(_base.get());
        engine::Director::getInstance()->runWithScene(scene);
        // One frame is stepped so that the scene is running before a test plays anything on it.
        _driver.stepFrames(1);
    }

    // Calls setup even when data is null, as some tests are about just that case.
    static BattleLayerEffect* effectWith(engine::Dictionary* data)
    {
        BattleLayerEffect* effect = BattleLayerEffect::create();
        effect->setup(data);
        return effect;
    }

    // Steps frames until the effect has finished; the seconds it took.
    double secondsUntilFinished(BattleLayerEffect* effect)
    {
        // Time counts from this call, not from the start of the effect, so frames stepped earlier
        // have to be subtracted from the expected duration.
        const double start = _driver.elapsedSeconds();
        // The limit of 600 keeps an effect that never finishes from hanging the test.
        _driver.stepUntil([&] { return effect->isFinished(); }, 600);
        return _driver.elapsedSeconds() - start;
    }

    // Held by reference so that the layer can be used for the whole test.
    engine::RefPtr<BattleEffectBaseLayer> _base;
};

// ---- set-up ---------------------------------------------------------------------------------------

struct SetupCase {
    const char* name;
    const char* key;
    // A function rather than a ready object, so the value is built inside the running test and not
    // while the tests are being registered.
    engine::Ref* (*value)();
    // A function per row, because the rows compare different getters of different types.
    std::function<void(BattleLayerEffect*)> check;
};

class BattleLayerEffectSetupTest : public BattleLayerEffectTest, public ::testing::WithParamInterface<SetupCase> {};

TEST_P(BattleLayerEffectSetupTest, AppliesTheKeyByItsRule)
{
    const SetupCase& row = GetParam();
    BattleLayerEffect* effect = BattleLayerEffect::create();
    // Values fixed before the set-up, as subclasses do, show which keys may override them.
    effect->setDuration(2.0f);
    // 2.0 and 0.5 differ from the zero values used in the rows, so a kept value can be told from
    // an overwritten one.
    effect->setDelay(0.5f);
    engine::Dictionary* data = engine::Dictionary::create();
    // Only one key is set, so whatever changes on the effect comes from that key.
    data->setObject(row.value(), row.key);
    effect->setup(data);
    row.check(effect);
    // The size is 1 by 1 whichever key was given.
    EXPECT_EQ(effect->getContentSize(), engine::Size(1.0f, 1.0f));
}

// Returns engine::Ref* so that the lambdas calling it fit the row's function pointer. Numbers and
// flags can arrive as text, and the set-up has to convert them.
engine::Ref* text(const char* value)
{
    return engine::String::create(value);
}

// Zero means "not given" for Duration, Delay, SEPitch, SEGain and Tag, so the earlier or default
// value stays. SEMappingNo is the exception: 0 is a real number there, and -1 stands for none.
INSTANTIATE_TEST_SUITE_P(
    Keys, BattleLayerEffectSetupTest,
    ::testing::Values(SetupCase{"DurationZeroKeepsThePrevious", "Duration", [] { return text("0"); },
                                [](BattleLayerEffect* e) { EXPECT_FLOAT_EQ(e->getDuration(), 2.0f); }},
                      SetupCase{"DurationNegativeKeepsThePrevious", "Duration", [] { return text("-1"); },
                                [](BattleLayerEffect* e) { EXPECT_FLOAT_EQ(e->getDuration(), 2.0f); }},
                      SetupCase{"DurationAsTextOverrides", "Duration", [] { return text("0.75"); },
                                [](BattleLayerEffect* e) { EXPECT_FLOAT_EQ(e->getDuration(), 0.75f); }},
                      SetupCase{"DelayZeroKeepsThePrevious", "Delay", [] { return text("0"); },
                                [](BattleLayerEffect* e) { EXPECT_FLOAT_EQ(e->getDelay(), 0.5f); }},
                      SetupCase{"PitchZeroLeavesOne", "SEPitch", [] { return text("0"); },
                                [](BattleLayerEffect* e) { EXPECT_FLOAT_EQ(e->getPitchSE(), 1.0f); }},
                      SetupCase{"PitchSet", "SEPitch", [] { return text("1.5"); },
                                [](BattleLayerEffect* e) { EXPECT_FLOAT_EQ(e->getPitchSE(), 1.5f); }},
                      SetupCase{"GainZeroLeavesOne", "SEGain", [] { return text("0"); },
                                [](BattleLayerEffect* e) { EXPECT_FLOAT_EQ(e->getGainSE(), 1.0f); }},
                      SetupCase{"MappingNoZeroIsKept", "SEMappingNo", [] { return text("0"); },
                                [](BattleLayerEffect* e) { EXPECT_EQ(e->getMappingNoSE(), 0); }},
                      SetupCase{"TagThreeIsOffset", "Tag", [] { return text("3"); },
                                [](BattleLayerEffect* e) {
                                    // The tag is stored with 5000 added, 3 becoming 5003, both as
                                    // the layer tag and as the node's own tag.
                                    EXPECT_EQ(e->getLayerTag(), 5003);
                                    EXPECT_EQ(e->getTag(), 5003);
                                }},
                      SetupCase{"TagZeroChangesNothing", "Tag", [] { return text("0"); },
                                [](BattleLayerEffect* e) {
                                    EXPECT_EQ(e->getLayerTag(), 0);
                                    // With 0 the offset must not be added either, or the effect
                                    // would end up with tag 5000.
                                    EXPECT_NE(e->getTag(), 5000);
                                }},
                      SetupCase{"TagNegativeChangesNothing", "Tag", [] { return text("-4"); },
                                [](BattleLayerEffect* e) { EXPECT_EQ(e->getLayerTag(), 0); }},
                      SetupCase{"WaitFinishNo", "WaitFinish", [] { return text("false"); },
                                [](BattleLayerEffect* e) { EXPECT_FALSE(e->getWaitFinish()); }},
                      SetupCase{"WaitFinishYes", "WaitFinish", [] { return text("yes"); },
                                [](BattleLayerEffect* e) { EXPECT_TRUE(e->getWaitFinish()); }},
                      SetupCase{"AutoReverseOff", "AutoReverse",
                                [] { return static_cast<engine::Ref*>(engine::Bool::create(false)); },
                                [](BattleLayerEffect* e) { EXPECT_FALSE(e->getAutoReverseFlag()); }},
                      SetupCase{"AnchorIsHonoured", "AnchorPointXY",
                                [] {
                                    // The cast makes the lambda return engine::Ref*; a lambda
                                    // returning engine::Array* would not convert to the row's
                                    // function pointer type.
                                    return static_cast<engine::Ref*>(numbers({0.5f, 0.25f}));
                                },
                                [](BattleLayerEffect* e) {
                                    EXPECT_EQ(e->getAnchorPoint(), engine::Vec2(0.5f, 0.25f));
                                    // Giving an anchor also has to switch off ignoring it, or it
                                    // would not count when the effect is positioned.
                                    EXPECT_FALSE(e->isIgnoreAnchorPointForPosition());
                                }},
                      SetupCase{"FilepathAndSound", "Filepath", [] { return text("ccbi/effects/a.ccbi"); },
                                [](BattleLayerEffect* e) {
                                    EXPECT_EQ(e->getFilepath(), "ccbi/effects/a.ccbi");
                                    // A file path alone brings no sound with it.
                                    EXPECT_EQ(e->getMappingNoSE(), -1);
                                }}),
    [](const ::testing::TestParamInfo<SetupCase>& info) { return std::string(info.param.name); });

TEST_F(BattleLayerEffectTest, ANullDictionaryLeavesEveryFieldAsConstructed)
{
    // Null is accepted: the size is still set, and the rest keeps its defaults, among them being
    // waited for and being removed at the end.
    BattleLayerEffect* effect = effectWith(nullptr);
    EXPECT_EQ(effect->getContentSize(), engine::Size(1.0f, 1.0f));
    EXPECT_EQ(effect->getSetupData(), nullptr);
    EXPECT_FLOAT_EQ(effect->getDuration(), 0.0f);
    EXPECT_TRUE(effect->getWaitFinish());
    EXPECT_TRUE(effect->getFinishedRemoveFlag());
    EXPECT_EQ(effect->getMappingNoSE(), -1);
}

TEST_F(BattleLayerEffectTest, KeepsACopyOfTheDictionarySoLaterChangesDoNotReachIt)
{
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::String::create("stage_back"), "AddLayer");
    BattleLayerEffect* effect = effectWith(data);
    data->setObject(engine::String::create("changed"), "AddLayer");
    // Different pointers show that the effect holds its own dictionary, so one dictionary can
    // serve to set up several effects.
    EXPECT_NE(effect->getSetupData(), data);
    EXPECT_EQ(effect->getAddLayerName(), "stage_back");
    // A missing key reads as an empty name.
    EXPECT_EQ(effectWith(engine::Dictionary::create())->getAddLayerName(), "");
}

// ---- playing and finishing ------------------------------------------------------------------------

TEST_F(BattleLayerEffectTest, JoinsTheNodeAtItsPositionAndLeavesItWhenTheDurationEnds)
{
    runBase();
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::String::create("0.5"), "Duration");
    data->setObject(numbers({30.0f, 40.0f}), "PositionXY");
    // The reference keeps the effect alive after it leaves its parent, so it can still be examined
    // then.
    engine::RefPtr<BattleLayerEffect> effect(effectWith(data));
    _base->play(effect.get());
    EXPECT_EQ(effect->getParent(), _base.get());
    EXPECT_EQ(effect->getPosition(), engine::Vec2(30.0f, 40.0f));
    EXPECT_FALSE(effect->isFinished());

    // Stepped at 1/60 s, the finish comes in the frame that reaches half a second.
    EXPECT_NEAR(secondsUntilFinished(effect.get()), 0.5, 1.0 / 60.0 + 1e-6);
    EXPECT_EQ(effect->getParent(), nullptr);
}

TEST_F(BattleLayerEffectTest, WithoutADurationItFinishesOnTheNextStep)
{
    runBase();
    engine::RefPtr<BattleLayerEffect> effect(effectWith(engine::Dictionary::create()));
    _base->play(effect.get());
    // Even with no duration, play itself does not finish the effect; that takes a step of the
    // scene.
    EXPECT_FALSE(effect->isFinished());
    _driver.stepFrames(1);
    EXPECT_TRUE(effect->isFinished());
}

TEST_F(BattleLayerEffectTest, WithTheRemoveFlagOffAFinishedEffectStaysOnItsNode)
{
    runBase();
    engine::RefPtr<BattleLayerEffect> effect(effectWith(engine::Dictionary::create()));
    // Has to be set before the effect finishes, as the removal happens at that point.
    effect->setFinishedRemoveFlag(false);
    _base->play(effect.get());
    _driver.stepFrames(2);
    EXPECT_TRUE(effect->isFinished());
    EXPECT_EQ(effect->getParent(), _base.get());
}

TEST_F(BattleLayerEffectTest, AMovementLongerThanTheDurationIsCutOffByTheRemoval)
{
    runBase();
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::String::create("0.5"), "Duration");
    engine::Array* steps = engine::Array::create();
    steps->addObject(moveBy(2.0f, 200.0f));
    data->setObject(steps, "CCAction");
    data->setObject(engine::Integer::create(1), "executor_number");
    engine::RefPtr<BattleLayerEffect> effect(effectWith(data));
    _base->play(effect.get());

    // 15 frames are 0.25 s, an eighth of the two-second movement, so the effect is on its way but
    // not yet done.
    _driver.stepFrames(15);
    const float halfway = effect->getPositionX();
    EXPECT_GT(halfway, 0.0f);
    secondsUntilFinished(effect.get());
    // A further second of frames shows that the movement does not go on once the effect has been
    // removed.
    _driver.stepFrames(60);
    // A quarter of the way (0.5 s of 2 s), never further.
    EXPECT_NEAR(effect->getPositionX(), 50.0f, 200.0f / 120.0f + 0.01f);
    EXPECT_EQ(effect->getParent(), nullptr);
}

TEST_F(BattleLayerEffectTest, AnEffectPlayedOnAnotherEffectGetsNoMovement)
{
    runBase();
    engine::RefPtr<BattleLayerEffect> host(effectWith(engine::Dictionary::create()));
    // The host has to outlast the inner effect's one second, or its own removal would disturb the
    // timing.
    host->setDuration(5.0f);
    _base->play(host.get());
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::String::create("1"), "Duration");
    engine::Array* steps = engine::Array::create();
    steps->addObject(moveBy(0.5f, 100.0f));
    data->setObject(steps, "CCAction");
    engine::RefPtr<BattleLayerEffect> inner(effectWith(data));
    // Executed directly on the host, so the inner effect's parent is another effect and not the
    // base layer.
    inner->execute(host.get());

    // 40 frames are 0.67 s: past the half-second movement, so x would be 100 had it run, but
    // before the end of the duration.
    _driver.stepFrames(40);
    EXPECT_FLOAT_EQ(inner->getPositionX(), 0.0f);
    EXPECT_FALSE(inner->isFinished());
    // The duration still counts although the movement does not: a third of a second is left of the
    // one second.
    EXPECT_NEAR(secondsUntilFinished(inner.get()), 1.0 - 40.0 / 60.0, 1.0 / 60.0 + 1e-6);
}

TEST_F(BattleLayerEffectTest, AnEffectWithNoNodeFinishesAtOnceSoNoWaiterHangs)
{
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::String::create("3"), "Duration");
    BattleLayerEffect* executed = effectWith(data);
    // Without a node no frame will ever advance the effect, so it must finish within the call
    // despite its three seconds.
    executed->execute(nullptr);
    EXPECT_TRUE(executed->isFinished());
    EXPECT_EQ(executed->getParent(), nullptr);

    BattleLayerEffect* empty = effectWith(data);
    // The second way to play nothing, which must release a waiter in the same manner.
    empty->executeEmpty();
    EXPECT_TRUE(empty->isFinished());
}

TEST_F(BattleLayerEffectTest, AFlightEasesInToItsTarget)
{
    runBase();
    engine::RefPtr<BattleLayerEffect> effect(effectWith(engine::Dictionary::create()));
    // Added as a plain child, without play: the flight runs by itself once its target is set.
    _base->addChild(effect.get());
    effect->setupMoveToTargetPoint(engine::Vec2(0.0f, 0.0f), engine::Vec2(100.0f, 50.0f), 1.0f);
    EXPECT_EQ(effect->getTargetPos(), engine::Vec2(100.0f, 50.0f));
    _driver.stepSeconds(0.5);
    // An ease-in of rate 2 is at a quarter of the way half-way through.
    EXPECT_NEAR(effect->getPositionX(), 25.0f, 2.0f);
    // 1.1 s in all, past the end of the flight, so the target must be met exactly.
    _driver.stepSeconds(0.6);
    EXPECT_EQ(effect->getPosition(), engine::Vec2(100.0f, 50.0f));
}

// ---- scale and camera -----------------------------------------------------------------------------

TEST_F(BattleLayerEffectTest, ScaleMultipliesAndScaleXYOnlyCountsWithoutIt)
{
    BattleLayerEffect* effect = effectWith(nullptr);
    engine::Node* node = engine::Node::create();
    node->setScale(2.0f, 3.0f);
    engine::Dictionary* both = engine::Dictionary::create();
    both->setObject(engine::String::create("1.5"), "Scale");
    both->setObject(numbers({10.0f, 10.0f}), "ScaleXY");
    effect->applyScale(both, node);
    // 2 * 1.5 = 3 and 3 * 1.5 = 4.5; had "ScaleXY" counted as well, both would be ten times
    // larger.
    EXPECT_FLOAT_EQ(node->getScaleX(), 3.0f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 4.5f);

    engine::Dictionary* xy = engine::Dictionary::create();
    xy->setObject(numbers({0.5f, 2.0f}), "ScaleXY");
    effect->applyScale(xy, node);
    // Builds on the scale left by the first call: 3 * 0.5 = 1.5 and 4.5 * 2 = 9.
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 9.0f);
}

TEST_F(BattleLayerEffectTest, TheCameraIsBuiltFromTheDataButNeverAttached)
{
    BattleLayerEffect* effect = effectWith(nullptr);
    engine::Node* node = engine::Node::create();
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(numbers({1.0f, 2.0f, 3.0f}), "CameraEyeXYZ");
    // One number short on purpose, while the eye and up arrays are complete.
    data->setObject(numbers({4.0f, 5.0f}), "CameraLookXYZ");
    data->setObject(numbers({0.0f, 1.0f, 0.0f}), "CameraUpXYZ");
    effect->applyCamera(data, node);
    engine::Camera* camera = effect->getCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->getProjection(), engine::Camera::Projection::Orthographic);
    // The near and far planes and the projection are fixed, as the dictionary says nothing about
    // them.
    EXPECT_FLOAT_EQ(camera->getNearPlane(), 1.0f);
    EXPECT_FLOAT_EQ(camera->getFarPlane(), 1000.0f);
    EXPECT_EQ(camera->getPosition3D(), (engine::Vec3{1.0f, 2.0f, 3.0f}));
    // A look array of two numbers is too short and leaves the rotation.
    EXPECT_EQ(camera->getRotation3D(), (engine::Vec3{}));
    // The camera can be fetched from the effect only; the node passed in gains no child.
    EXPECT_EQ(node->getChildrenCount(), 0u);
}

// ---- conversions and sound numbers ----------------------------------------------------------------

TEST_F(BattleLayerEffectTest, ShortArraysGiveTheDefaults)
{
    BattleLayerEffect* effect = effectWith(nullptr);
    // One number is not enough for a point, so it is dropped and the result is the origin rather
    // than (5, 0).
    EXPECT_EQ(effect->convertPositionXY(numbers({5.0f})), engine::Vec2());
    EXPECT_EQ(effect->convertPositionXY(nullptr), engine::Vec2());
    // Without an alpha the whole colour is dropped: red comes out as 1, not 0.1.
    const engine::Color4F white = effect->convertColorRGBA(numbers({0.1f, 0.2f, 0.3f}));
    EXPECT_FLOAT_EQ(white.r, 1.0f);
    EXPECT_FLOAT_EQ(white.a, 1.0f);
    const engine::Color4F colour = effect->convertColorRGBA(numbers({0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_FLOAT_EQ(colour.g, 0.2f);
    EXPECT_FLOAT_EQ(colour.a, 0.4f);
    float x = 7.0f, y = 8.0f, z = 9.0f;
    effect->convertXYZ(numbers({1.0f, 2.0f}), x, y, z);
    // The three variables keep their 7, 8 and 9, which add up to 24. Taking over the two given
    // numbers would make it 1 + 2 + 9 = 12.
    EXPECT_FLOAT_EQ(x + y + z, 24.0f);
}

TEST_F(BattleLayerEffectTest, ParticlePositionTypesReachOnlyTheDirectParticleChildren)
{
    BattleLayerEffect* effect = effectWith(nullptr);
    engine::Node* layer = engine::Node::create();
    engine::ParticleSystem* direct = engine::ParticleSystem::createWithTotalParticles(4);
    engine::ParticleSystem* nested = engine::ParticleSystem::createWithTotalParticles(4);
    engine::Node* holder = engine::Node::create();
    // One particle system sits directly on the layer and the other one level deeper, which is what
    // tells them apart below.
    holder->addChild(nested);
    layer->addChild(direct);
    layer->addChild(holder);
    using Type = engine::ParticleSystem::PositionType;
    // Words match by exact case: "Relative" is unknown and falls back to FREE, the same as "free".
    for (const auto& [word, type] : {std::pair{"relative", Type::RELATIVE}, std::pair{"grouped", Type::GROUPED},
                                     std::pair{"free", Type::FREE}, std::pair{"Relative", Type::FREE}}) {
        // Reset in each round so that the check below always starts from a known type.
        nested->setPositionType(Type::GROUPED);
        effect->setParticlePositionTypeOfLayer(word, layer);
        EXPECT_EQ(direct->getPositionType(), type) << word;
        EXPECT_EQ(nested->getPositionType(), Type::GROUPED) << word;
    }
}

TEST_F(BattleLayerEffectTest, SoundNumbersOfAttackTypesAddTheirOffsetEvenToNone)
{
    BattleLayerEffect* effect = effectWith(nullptr);
    // Type 5 adds -1, so 3 becomes 2.
    EXPECT_EQ(effect->getMappingNoSEByAttackType(5, 3), 2);
    // -1 means no sound, but the offset is added all the same: type 9 turns it into 0 and type 6,
    // adding 1234, into 1233. Callers cannot detect "none" from the result.
    EXPECT_EQ(effect->getMappingNoSEByAttackType(9, -1), 0);
    EXPECT_EQ(effect->getMappingNoSEByAttackType(6, -1), 1233);
    // The attribute look-up takes no base number, so its result depends on the attribute alone.
    EXPECT_EQ(effect->getMappingNoSEByAttackAttribute(6), 1241);
    EXPECT_EQ(effect->getMappingNoSEByAttackAttribute(0), 0);
}

// ---- characters -----------------------------------------------------------------------------------

TEST_F(BattleLayerEffectTest, CentreOffsetsScaleByTheCharacterSizeAndMirrorForEnemies)
{
    // The size of 2 makes the scaling visible on character 11, whose expected offsets below are
    // doubled.
    setUpBattle(1, {1}, {}, {{"size", "2"}});
    buildStage();
    BattleLayerEffect* effect = effectWith(nullptr);
    engine::Dictionary* data = engine::Dictionary::create();
    const engine::Vec2 offset(20.0f, 10.0f);

    BattleCharacterLayer* enemy = view(11);
    // The offset (20, 10) doubles to (40, 20), and x is then mirrored to -40; y is never mirrored.
    EXPECT_EQ(effect->getPositionCharacterCenter(11, offset, data),
              enemy->getPosition() + enemy->getCenterPosition() + engine::Vec2(-40.0f, 20.0f));

    // The data's own shift is mirrored with the offset.
    data->setObject(numbers({5.0f, 1.0f}), "PositionXY");
    // The data's shift is added without scaling: -40 - 5 = -45 and 20 + 1 = 21.
    EXPECT_EQ(effect->getPositionCharacterCenter(11, offset, data),
              enemy->getPosition() + enemy->getCenterPosition() + engine::Vec2(-45.0f, 21.0f));

    BattleCharacterLayer* unit = view(1);
    // Read from the character rather than written as a number, so the check holds whatever size
    // the unit has.
    const float unitSize = character(1)->getCharacterData()->getSize();
    // On the unit's side nothing is mirrored, so both the scaled offset and the shift keep their
    // sign.
    EXPECT_EQ(effect->getPositionCharacterCenter(1, offset, data),
              unit->getPosition() + unit->getCenterPosition() +
                  engine::Vec2(20.0f * unitSize + 5.0f, 10.0f * unitSize + 1.0f));

    // Null data gives the origin even though character 1 has a view, and so does a number without
    // a character, such as 99.
    EXPECT_EQ(effect->getPositionCharacterCenter(1, offset, nullptr), engine::Vec2());
    EXPECT_EQ(effect->getPositionCharacterCenter(99, offset, data), engine::Vec2());
}

TEST_F(BattleLayerEffectTest, PositionsOverAndUnderACharacterFallBackWithoutAView)
{
    setUpBattle(1, {1});
    buildStage();
    BattleLayerEffect* effect = effectWith(nullptr);
    // Over the head is a fixed 100 units above the view's position, while under the foot is the
    // position itself.
    EXPECT_EQ(effect->getPositionCharacterOverHead(11), view(11)->getPosition() + engine::Vec2(0.0f, 100.0f));
    EXPECT_EQ(effect->getPositionCharacterUnderFoot(1), view(1)->getPosition());
    EXPECT_EQ(effect->getPositionCharacterOverHead(99), engine::Vec2());

    engine::Dictionary* data = engine::Dictionary::create();
    // The character object itself is stored here, not its number, and the view is found from it.
    data->setObject(character(11), "character_data");
    EXPECT_EQ(effect->getCharacterLayer(data), view(11));
    data->setObject(engine::String::create("executor"), "CharacterType");
    // The result is the dictionary key under which the character's number is stored, not the
    // number. Without data it falls back to the target's key.
    EXPECT_EQ(effect->getCharacterType(data), "executor_number");
    EXPECT_EQ(effect->getCharacterType(nullptr), "target_number");
}

} // namespace
