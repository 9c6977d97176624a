/*
 * Drives the battle's action director one update per simulated frame and checks which phases run,
 * what an action leaves on its executor and target, and which step is reserved at the end. Each
 * playing test fills the manager's action queue, starts its first action with executeAction and
 * then calls update until no running action is left. The director, the queue and the reserved step
 * belong to the shared battle system, so SetUp and the queue helper bring them to a known state
 * before an action is started. The frame helpers use up the action they watch, so a test calls one
 * of them once per started action.
 */
#include "Battle/Action/BattleActionDirector.h"

#include "BattleManagerFixture.h"

#include "Battle/BattleAbnormalEffect.h"
#include "Battle/BattleActionData.h"
#include "Battle/BattleActionQueue.h"
#include "Battle/BattleActionResultData.h"
#include "Battle/BattleCharacter.h"
#include "Battle/Character.h"
#include "Battle/StatusEffect.h"
#include "Battle/Step/BStepID.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using battletest::BattleManagerTest;

// The director plays one queued action over its phases, a frame each, and hands the turn back.
class BattleActionDirectorTest : public BattleManagerTest {
protected:
    void SetUp() override
    {
        BattleManagerTest::SetUp();
        setUpFromFixture();
        _director = Battle::System::sharedSystem()->getActionDirector();
        ASSERT_NE(_director, nullptr);
        _unit = dynamic_cast<BattleCharacter*>(_manager->getUnits()->getObjectAtIndex(0));
        _enemy = dynamic_cast<BattleCharacter*>(_manager->getEnemiesOfStage()->getObjectAtIndex(0));
        // A fatal failure in SetUp keeps the test body from running, which is why the tests use
        // the three pointers without checking them again.
        ASSERT_NE(_unit, nullptr);
        ASSERT_NE(_enemy, nullptr);
        // The step and the save flag outlive a single action, so both are set here; a reserved
        // step or a save request seen later then comes from the test's own action.
        Battle::System::sharedSystem()->changeStep(0);
        Battle::System::sharedSystem()->setNeedToSave(false);
    }

    // An action of the executor queued alone, holding one result of the given damages on the
    // target under one action id without a command.
    BattleActionData* queue(BattleCharacter* executor, BattleCharacter* target,
                            std::vector<BattleActionResultData::DamageData> damages, bool executable = true)
    {
        _manager->getActionQueue()->reset();
        auto* action = BattleActionData::create();
        action->setActionCharaNumber(static_cast<int>(executor->getCharacterNumber()));
        action->setExecutable(executable);
        // The results are filed under the ID registered here, so the registration has to come
        // before setResults.
        const int id = action->registerActionID();
        auto* result = BattleActionResultData::create();
        result->setTargetNumber(static_cast<int>(target->getCharacterNumber()));
        for (const auto& damage : damages) {
            result->addDamage(damage);
        }
        engine::Array* results = engine::Array::create();
        results->addObject(result);
        action->setResults(id, results);
        _manager->getActionQueue()->enqueue(action);
        return action;
    }

    // Frames of update until the director holds no action; -1 when it never lets go.
    int framesToFinish()
    {
        // The cap lies well above the nine frames a plain action takes, so a director that never
        // finishes fails the test instead of hanging it.
        for (int frame = 1; frame <= 60; ++frame) {
            _director->update(1.0f / 60.0f);
            // Checked after update, so the frame that ends the action is counted too: an action
            // let go in the ninth update gives 9.
            if (_director->getRunningActionData() == nullptr) {
                return frame;
            }
        }
        return -1;
    }

    // The phase each frame's update ran, until the director lets the action go.
    std::vector<int> phasesToFinish()
    {
        std::vector<int> phases;
        for (int frame = 0; frame < 60 && _director->getRunningActionData() != nullptr; ++frame) {
            // Read before update, which may move on to the next phase; the list therefore begins
            // with the phase that executeAction left behind.
            phases.push_back(static_cast<int>(_director->getPhase()));
            _director->update(1.0f / 60.0f);
        }
        return phases;
    }

    // The step asked for but not yet entered; the tests expect 0 while nothing has been asked for.
    int reserved() const { return Battle::System::sharedSystem()->getReservedStep(); }

    BattleActionDirector* _director = nullptr;
    BattleCharacter* _unit = nullptr;
    BattleCharacter* _enemy = nullptr;
};

TEST_F(BattleActionDirectorTest, AnEmptyQueueStartsNothingAndReservesNoStep)
{
    _manager->getActionQueue()->reset();
    EXPECT_FALSE(_director->executeAction());
    EXPECT_EQ(_director->getRunningActionData(), nullptr);
    EXPECT_EQ(reserved(), 0);
}

TEST_F(BattleActionDirectorTest, AnActionThatCannotRunEndsAtOnceWithTheFinishStep)
{
    // The action ends inside executeAction, so no update is called. Forcing changes only which
    // finish step is reserved, not whether the action is refused.
    for (const bool forcing : {false, true}) {
        BattleActionData* action = queue(_unit, _enemy, {}, false);
        action->setForcing(forcing);
        // The first pass has reserved a finish step, so the step is set back for the second pass
        // to start from the same state.
        Battle::System::sharedSystem()->changeStep(0);
        EXPECT_FALSE(_director->executeAction());
        EXPECT_EQ(_director->getRunningActionData(), nullptr);
        EXPECT_EQ(reserved(),
                  static_cast<int>(forcing ? BStepID::BATTLE_FORCE_ACTION_FINISH : BStepID::BATTLE_FINISH_ACTION));
        EXPECT_TRUE(Battle::System::sharedSystem()->shouldSave()) << "a unit's action asks for a save";
    }
}

TEST_F(BattleActionDirectorTest, TheResultsAreAppliedOverThePhasesAndTheTurnHandedBack)
{
    using D = BattleActionResultData;
    const int enemyHP = _enemy->getHP();
    const float unitMP = _unit->getMP();
    queue(_unit, _enemy, {{D::TYPE_DAMAGE, 7, D::TARGET_TYPE_TARGET, {}}});
    ASSERT_TRUE(_director->executeAction());
    EXPECT_EQ(_enemy->getHP(), enemyHP) << "nothing is applied before the action's phases run";
    const int frames = framesToFinish();
    // Set-up, stand-by, regeneration, the command, its (empty) directions, its results, the next
    // id, poison, the end.
    EXPECT_EQ(frames, 9);
    // The lower bound keeps the expectation right for a weak enemy: with 5 HP and 7 damage the
    // result is 0, not -2.
    EXPECT_EQ(_enemy->getHP(), std::max(0, enemyHP - 7));
    EXPECT_EQ(_enemy->getReceivedAttackCount(), 1) << "an attack from the other side is counted";
    EXPECT_FLOAT_EQ(_unit->getMP(), unitMP) << "a result without MP entries leaves the executor's MP";
    EXPECT_EQ(reserved(), static_cast<int>(BStepID::BATTLE_FINISH_ACTION));
}

TEST_F(BattleActionDirectorTest, MPTakenFromTheExecutorIsTakenAndNoneGivesNone)
{
    using D = BattleActionResultData;
    // The charge comes before the reading, so there is MP to lose: if 20 is read here, 15 must be
    // left after the action. The entry names the executor as its target type, so the unit pays
    // although the result's target is the enemy.
    _unit->chargeMP(20.0f);
    const float before = _unit->getMP();
    queue(_unit, _enemy, {{D::TYPE_DAMAGE_MP, 5, D::TARGET_TYPE_EXECUTOR, {}}});
    ASSERT_TRUE(_director->executeAction());
    ASSERT_GT(framesToFinish(), 0);
    EXPECT_FLOAT_EQ(_unit->getMP(), before - 5.0f);
}

TEST_F(BattleActionDirectorTest, TheNextQueuedActionStartsInTheFrameTheFirstEnds)
{
    using D = BattleActionResultData;
    queue(_unit, _enemy, {{D::TYPE_DAMAGE, 1, D::TARGET_TYPE_TARGET, {}}});
    // Built by hand because the queue helper empties the queue first and would drop the action
    // already waiting there.
    BattleActionData* second = BattleActionData::create();
    second->setActionCharaNumber(static_cast<int>(_enemy->getCharacterNumber()));
    second->setExecutable(true);
    second->registerActionID();
    _manager->getActionQueue()->enqueue(second);
    ASSERT_TRUE(_director->executeAction());
    // Exactly the nine updates of a plain action. framesToFinish would not do here, since it waits
    // for a frame without a running action and would play through the second one as well.
    for (int frame = 0; frame < 9; ++frame) {
        _director->update(1.0f / 60.0f);
    }
    EXPECT_EQ(_director->getRunningActionData(), second);
    EXPECT_EQ(reserved(), 0) << "the turn is not handed back while actions are queued";
    ASSERT_GT(framesToFinish(), 0);
    EXPECT_EQ(reserved(), static_cast<int>(BStepID::BATTLE_FINISH_ACTION));
}

TEST_F(BattleActionDirectorTest, ThePhasesRunOneAFrameWithTheAbnormalDirectionsWhereTheyApply)
{
    using D = BattleActionResultData;
    struct Case {
        const char* name;
        int abnormal;
        int damage;
        std::vector<int> phases;
    };
    // Phase 6 runs twice in the plain case: it first leads into the command's phases 7 and 10,
    // then finds no further action ID and goes on to 11. Regeneration adds 4 and 5 after 3, and
    // poison adds 12 and 13 after 11. A damage of -1 means that no abnormal damage is set on the
    // action, and poison then plays like the plain case.
    const std::vector<Case> cases{
        {"plain", 0, -1, {1, 2, 3, 6, 7, 10, 6, 11, 14}},
        {"regeneration", StatusEffect::Abnormal::REGENE, 12, {1, 2, 3, 4, 5, 6, 7, 10, 6, 11, 14}},
        {"poison", StatusEffect::Abnormal::POISON, 8, {1, 2, 3, 6, 7, 10, 6, 11, 12, 13, 14}},
        {"poison of no damage", StatusEffect::Abnormal::POISON, -1, {1, 2, 3, 6, 7, 10, 6, 11, 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same unit serves all cases, so the effect of the case before has to go or its phases
        // would show up in this one.
        _unit->resetAbnormalEffects();
        if (c.abnormal != 0) {
            BattleAbnormalEffect* effect = BattleAbnormalEffect::create(c.abnormal);
            effect->setEffectiveTurn(3);
            _unit->addAbnormalEffect(effect);
        }
        BattleActionData* action = queue(_unit, _enemy, {{D::TYPE_DAMAGE, 1, D::TARGET_TYPE_TARGET, {}}});
        if (c.damage >= 0) {
            action->setExecutorAbnormalDamage(c.abnormal, c.damage);
        }
        ASSERT_TRUE(_director->executeAction());
        EXPECT_EQ(phasesToFinish(), c.phases);
    }
}

TEST_F(BattleActionDirectorTest, AStoppedCharacterShowsItsTurnsAndStillRunsThePhases)
{
    BattleAbnormalEffect* sleep = BattleAbnormalEffect::create(StatusEffect::Abnormal::SLEEP);
    sleep->setEffectiveTurn(2);
    _unit->addAbnormalEffect(sleep);
    // Without an abnormal effect this same action is refused by executeAction. With the effect it
    // is played, but phase 6 goes straight to 11 because there is no command to show.
    queue(_unit, _enemy, {}, false);
    ASSERT_TRUE(_director->executeAction()) << "a character with an abnormal effect has its turn shown";
    EXPECT_EQ(phasesToFinish(), (std::vector<int>{1, 2, 3, 6, 11, 14}));
}

TEST_F(BattleActionDirectorTest, DyingEnemiesHandOverTheirDropData)
{
    engine::Dictionary* coin = BattleActionDirector::createSilverCoinDropEffect(_enemy);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(dynamic_cast<engine::Integer*>(coin->objectForKey("drop_type"))->getValue(), 3);
    EXPECT_EQ(dynamic_cast<engine::Integer*>(coin->objectForKey("drop_value"))->getValue(),
              _enemy->getCharacterData()->getPoint());
    EXPECT_EQ(dynamic_cast<engine::Integer*>(coin->objectForKey("damage_target_no"))->getValue(),
              static_cast<int>(_enemy->getCharacterNumber()));
    engine::Dictionary* mana = BattleActionDirector::createManaDropEffect(_enemy);
    EXPECT_EQ(dynamic_cast<engine::Integer*>(mana->objectForKey("drop_type"))->getValue(), 4);
    engine::Dictionary* box = BattleActionDirector::createTresureBoxDropEffect(_enemy);
    // The box is missing exactly when the enemy's record has no drop item, so the check holds
    // whichever enemy the fixture supplies.
    EXPECT_EQ(box == nullptr, _enemy->getCharacterData()->getDropItemID() == 0);
    EXPECT_EQ(BattleActionDirector::createSilverCoinDropEffect(nullptr), nullptr);
}

} // namespace
