/*
 * Plays concrete task kinds, from motion and effect to damage, background and transformation, on a
 * built battle stage and checks what reaches the views, the battle data and the task's own
 * dictionary. property() makes a request with standard numbers, the test hangs the needed nodes on
 * it under names such as "executor" or "target", and play() wraps it in an item, starts it and
 * steps the frames. One frame is enough for many checks, because a task without a delay plays in
 * its first update. The parameterized suite withholds a needed node or a usable effect name
 * instead and expects a finish in that same frame.
 */
#include "Battle/Action/ActionItem.h"
#include "Battle/Action/ActionTask.h"
#include "Battle/Action/ActionTaskProperty.h"
#include "Battle/Action/BGEffectTask.h"
#include "Battle/Action/BattleCharacterMotion.h"
#include "Battle/Action/DamageEffectTask.h"
#include "Battle/Action/DropItemTask.h"
#include "Battle/Action/EffectTask.h"
#include "Battle/Action/MotionTask.h"
#include "Battle/Action/TransformationDataTask.h"
#include "Battle/Character.h"
#include "Battle/Stage/BattleCombo.h"
#include "Core/Json/DataConverter.h"
#include "MotionFamilyFixture.h"
#include "support/LogCapture.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The kinds of task played on a built stage: unit 1 and enemy 11, stepped by the battle layer's
// operator at 1/60 s.
class ActionTaskKindsTest : public testsupport::MotionFamilyFixture {
protected:
    void SetUp() override
    {
        MotionFamilyFixture::SetUp();
        buildBattle(1, 1);
    }

    // Key and name get the same text; the name is what an EffectTask looks up, as the "unknown
    // name" cases below show. A test that needs other numbers overrides them on the returned
    // property before play().
    template <typename Kind> static ActionTaskProperty* property(const char* name, engine::Dictionary* data = nullptr)
    {
        ActionTaskProperty* property = ActionTaskProperty::create(&ActionTask::create<Kind>);
        property->setKey(name);
        property->setName(name);
        property->setExecutorNumber(1);
        property->setTargetNumber(11);
        property->setCommandId(7);
        property->setCommandType(COMMAND_TYPE_ATTACK);
        property->setSomethingData(data);
        return property;
    }

    // Plays the properties as one item through the battle layer's operator; the item is returned.
    ActionItem* play(std::initializer_list<ActionTaskProperty*> properties, int frames = 1)
    {
        engine::Array* list = engine::Array::create();
        for (ActionTaskProperty* property : properties) {
            list->addObject(property);
        }
        ActionItem* item = ActionItem::create(list);
        // Without start() the tasks would stay in STATUS_SETUP and the frames below would play
        // nothing.
        item->start();
        // The operator steps the item from here on and keeps it after its finish until clearAll(),
        // so the tests can still read the returned pointer once the frames have run.
        _layer->getActionItemOperator()->add(item);
        _driver.stepFrames(frames);
        return item;
    }

    // The fallback -99 is a value no check expects, so a missing key fails the comparison instead
    // of passing as 0.
    static int number(engine::Dictionary* data, const char* key)
    {
        return DataConverter::toInt(data->objectForKey(key), -99);
    }
};

TEST_F(ActionTaskKindsTest, AMotionTaskPlaysItsMotionOnTheExecutorTowardTheTarget)
{
    // Held here: the check below asks it after the frames have emptied the autorelease pool.
    engine::RefPtr<engine::Dictionary> settings(engine::Dictionary::create());
    ActionTaskProperty* dash = property<MotionTask>("dash", settings.get());
    dash->addToMap(view(1), "executor");
    dash->addToMap(view(11), "target");
    ActionItem* item = play({dash});

    // The target number is read back from the motion the view now holds, which shows that the
    // request's 11 travelled through the task to the view.
    BattleCharacterMotion* motion = view(1)->getMotion();
    ASSERT_NE(motion, nullptr);
    EXPECT_EQ(motion->getTargetNumber(), 11u);
    EXPECT_EQ(number(dash->getSomethingData(), "executor_number"), 1);
    EXPECT_EQ(number(dash->getSomethingData(), "target_number"), 11);
    EXPECT_FALSE(settings->hasKey("executor_number")) << "the task's keys stay in its own copy";
    // 600 frames at 1/60 s give the motion up to 10 s to end by itself; stepUntil() stops at the
    // first frame in which the item is finished.
    EXPECT_TRUE(_driver.stepUntil([&] { return item->isFinishedAll(); }, 600));
}

TEST_F(ActionTaskKindsTest, AnEffectTaskKeepsTheNumbersItsDataAlreadyCarries)
{
    engine::Dictionary* data = engine::Dictionary::create();
    // The property asks for target 11 while the data already says 12. The data wins for that key,
    // and the absent executor_number is filled from the property's 1.
    data->setObject(engine::Integer::create(12), "target_number");
    ActionTaskProperty* effect = property<EffectTask>("damage_total", data);
    effect->addToMap(_stage->getEffectBaseLayer(), "effect");
    play({effect});
    EXPECT_EQ(number(effect->getSomethingData(), "executor_number"), 1);
    EXPECT_EQ(number(effect->getSomethingData(), "target_number"), 12);
}

TEST_F(ActionTaskKindsTest, ADamageTaskShowsTheNumberOnTheTargetAndCountsTheComboHit)
{
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::Integer::create(30), "DamageValue");
    data->setObject(engine::Bool::create(true), "IsCritical");
    data->setObject(engine::Integer::create(1), "DamageType");
    // This entry is what the combo check below depends on: with 1 the combo count goes up by one
    // hit.
    data->setObject(engine::Integer::create(1), "hit_count_up");
    ActionTaskProperty* damage = property<DamageEffectTask>("damage", data);
    damage->addToMap(view(11), "target");
    damage->addToMap(_stage->getEffectBaseLayer(), "effect");
    damage->addToMap(_stage.get(), "stage");
    // Read before the item plays, so the check holds for whatever count the built battle begins
    // with.
    const int combo = _data->getComboData()->getCount();
    ActionItem* item = play({damage});

    engine::Dictionary* set = damage->getSomethingData();
    // The request's keys (DamageValue, IsCritical) come back under the names the effect reads
    // (damage_value, is_critical), next to the numbers taken from the property: 11, 1 and 7.
    EXPECT_EQ(number(set, "damage_value"), 30);
    EXPECT_TRUE(DataConverter::toBool(set->objectForKey("is_critical"), false));
    EXPECT_EQ(number(set, "damage_target_no"), 11);
    EXPECT_EQ(number(set, "executor_number"), 1);
    EXPECT_EQ(number(set, "command_id"), 7);
    EXPECT_EQ(number(set, "type"), COMMAND_TYPE_ATTACK);
    // The same 30 has to arrive in two places, in the dictionary for the number shown and in the
    // view's total.
    EXPECT_EQ(view(11)->getTotalDamage(), 30);
    EXPECT_EQ(_data->getComboData()->getCount(), combo + 1);
    EXPECT_EQ(_data->getComboData()->getBeforeAttackTarget(), 11);
    EXPECT_TRUE(item->isFinishedAll());
}

TEST_F(ActionTaskKindsTest, ABackgroundTaskHandsItsActionToTheBackground)
{
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::String::create("shake"), "Name");
    data->setObject(engine::Integer::create(1), "Count");
    data->setObject(engine::Float::create(1.0f), "Speed");
    ActionTaskProperty* shake = property<BGEffectTask>("bg", data);
    shake->addToMap(_stage->getBGLayer(), "executor");
    play({shake});
    // The shake is found by its tag on the background layer, so the check has to come while the
    // action still runs, here after a single frame.
    EXPECT_NE(_stage->getBGLayer()->getChildByTag(BattleBGLayer::kDefaultShakeTag), nullptr);
}

// The task reaches the battle data by the executor's number, so a wrong number in the request
// would transform someone else or nobody.
TEST_F(ActionTaskKindsTest, ATransformationTaskTransformsItsExecutorAndEndsInTheFrameItPlays)
{
    engine::Dictionary* next = engine::Dictionary::create();
    next->setObject(engine::String::create("Dire Slime"), "name");
    next->setObject(engine::String::create("300"), "hp");
    next->setObject(engine::String::create("300"), "hp_max");
    engine::Dictionary* record = engine::Dictionary::create();
    record->setObject(engine::String::create("Slime"), "name");
    record->setObject(engine::String::create("100"), "hp");
    record->setObject(engine::String::create("100"), "hp_max");
    // The next form is nested in the record of the present one. Its values differ from the outer
    // ones (hp_max 300 against 100), so the checks can tell which of the two the character holds.
    record->setObject(next, "transformation");
    BattleCharacter* slime = character(11);
    slime->getCharacterData()->setupWithData(record);
    slime->setTransformationStatus(Character::TRANSFORMATION_STATUS_PENDING);

    ActionTaskProperty* transformation = property<TransformationDataTask>("Transformation");
    // Executor and target are the reverse of property()'s defaults: the enemy transforms itself
    // and unit 1 is the bystander.
    transformation->setExecutorNumber(11);
    transformation->setTargetNumber(1);
    // An item is not held by a task without wait-finish, so only with this flag does
    // isFinishedAll() below show that the task really ended.
    transformation->setWaitFinish(true);
    ActionItem* item = play({transformation});

    EXPECT_EQ(slime->getCharacterData()->getName(), "Dire Slime");
    EXPECT_EQ(slime->getHPMax(), 300);
    EXPECT_EQ(slime->getTransformationStatus(), Character::TRANSFORMATION_STATUS_TRANSFORMED);
    EXPECT_EQ(character(1)->getTransformationStatus(), Character::TRANSFORMATION_STATUS_NONE) << "not the target";
    EXPECT_TRUE(item->isFinishedAll()) << "a data change has nothing to wait for";
}

// A node the kind needs that is missing, or an effect name that gives no effect, ends the task in
// the frame it plays, even with a duration: nothing is played on a null node.
struct UnplayableCase {
    // Serves as the task's key and as the suffix of the test name, so it has to be unique and made
    // of letters, digits or underscores.
    const char* name;
    ActionTaskProperty::TaskFactory factory;
    // Set as the property's name; for the effect kinds this alone can make the case unplayable.
    const char* effectName;
    // The name under which the effect base layer is put into the map, whatever kind of node the
    // task wants there.
    const char* node; // the one node given, or null
    // A part of the expected log line, not the whole of it.
    const char* logged;
};

class ActionTaskUnplayableTest : public ActionTaskKindsTest, public ::testing::WithParamInterface<UnplayableCase> {};

TEST_P(ActionTaskUnplayableTest, FinishesAtOnceWithALogLine)
{
    const UnplayableCase& c = GetParam();
    // Set up before the item plays, since the line is written during the one frame that play()
    // steps.
    testsupport::LogCapture log;
    ActionTaskProperty* task = ActionTaskProperty::create(c.factory);
    task->setName(c.effectName);
    task->setKey(c.name);
    // One frame gathers 1/60 s of these 5 s, so a finish seen after it cannot come from the
    // duration running out.
    task->setDuration(5.0f);
    task->setSomethingData(engine::Dictionary::create());
    if (c.node != nullptr) {
        // A plain layer is neither a character view nor the background. Under "executor" it
        // therefore tests a node of the wrong type, which has to give the same log line as no node
        // at all.
        task->addToMap(_stage->getEffectBaseLayer(), c.node);
    }
    ActionItem* item = play({task});
    EXPECT_TRUE(item->getTask(0)->isStatus(ActionTask::STATUS_FINISHED)) << item->getTask(0)->getProcessLog();
    EXPECT_TRUE(log.contains(c.logged));
}

// The effect cases with a bad name do get their "effect" node, so the name is the only thing left
// to fail on. The damage case likewise has its effect node and lacks just the target.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ActionTaskUnplayableTest,
    ::testing::Values(
        UnplayableCase{"MotionWithoutExecutor", &ActionTask::create<MotionTask>, "dash", nullptr, "no executor view"},
        UnplayableCase{"MotionOnANodeThatIsNoView", &ActionTask::create<MotionTask>, "dash", "executor",
                       "no executor view"},
        UnplayableCase{"EffectWithoutNode", &ActionTask::create<EffectTask>, "damage_total", nullptr, "no effect node"},
        UnplayableCase{"EffectInvalidId", &ActionTask::create<EffectTask>, "invalid_id", "effect", "unknown name"},
        UnplayableCase{"EffectCCActionMarker", &ActionTask::create<EffectTask>, "ccaction_effects_index", "effect",
                       "unknown name"},
        UnplayableCase{"EffectParticleMarker", &ActionTask::create<EffectTask>, "particle_effects_index", "effect",
                       "unknown name"},
        UnplayableCase{"EffectCCBMarker", &ActionTask::create<EffectTask>, "ccb_effects_index", "effect",
                       "unknown name"},
        UnplayableCase{"DamageWithoutTarget", &ActionTask::create<DamageEffectTask>, "damage", "effect",
                       "no target view"},
        UnplayableCase{"DropWithoutTarget", &ActionTask::create<DropItemTask>, "drop", nullptr, "no target view"},
        UnplayableCase{"BackgroundWithoutLayer", &ActionTask::create<BGEffectTask>, "shake", "executor",
                       "no background layer"}),
    [](const ::testing::TestParamInfo<UnplayableCase>& info) { return info.param.name; });

} // namespace
