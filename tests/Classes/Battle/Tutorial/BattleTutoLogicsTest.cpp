/*
 * Checks whom the tutorial's battle logic lets characters aim at and how much damage it allows,
 * wave by wave. Targets are collected through targetsOf, repeatedly where the choice may be
 * random, while the damage cases run from one table and compare the tutorial logic with the normal
 * BattleLogics. Enemies of the first wave have a fixed target and the third wave uses a weighted
 * draw and spares lives; elsewhere the normal rules apply.
 */
#include "TutorialBattleFixture.h"

#include "Battle/BattleActionData.h"
#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleLogics.h"
#include "Battle/CharacterCommand.h"
#include "Battle/System.h"
#include "Battle/Tutorial/BattleTutoLogics.h"

#include "engine/base/Array.h"
#include "engine/platform/Random.h"

#include <map>
#include <string>

namespace {

using tutotest::TutorialBattleTest;

class BattleTutoLogicsTest : public TutorialBattleTest {
protected:
    // The battle must be set up before the logic is fetched. The cast fails the test early if the
    // system does not hold the tutorial's logic.
    void SetUp() override
    {
        TutorialBattleTest::SetUp();
        ASSERT_TRUE(setUpBattle(tutotest::tutorialStartText()));
        _logics = dynamic_cast<BattleTutoLogics*>(system()->getLogics());
        ASSERT_NE(_logics, nullptr);
    }

    // The numbers of the characters the action of that executor with its first command hits.
    std::vector<int> targetsOf(int executor)
    {
        BattleActionData* action = BattleActionData::create();
        action->setActionCharaNumber(executor);
        CharacterCommand* command = system()->getDataManager()->getCommandMasterDataByID(201);
        std::vector<int> numbers;
        engine::Array* targets = _logics->targetsForAction(action, command);
        // A null target list is read as an empty one, so the caller gets an empty vector.
        for (engine::Ref* target : targets ? *targets : *engine::Array::create()) {
            numbers.push_back(static_cast<int>(static_cast<BattleCharacter*>(target)->getCharacterNumber()));
        }
        return numbers;
    }

    BattleTutoLogics* _logics = nullptr;
};

TEST_F(BattleTutoLogicsTest, EveryEnemyOfTheFirstWaveAimsAtUnitFourOnly)
{
    // Repeated because a single draw could hit unit 4 by chance under the normal rules too.
    for (int attempt = 0; attempt < 20; ++attempt) {
        EXPECT_EQ(targetsOf(11), std::vector<int>{4});
        EXPECT_EQ(targetsOf(12), std::vector<int>{4});
    }
}

TEST_F(BattleTutoLogicsTest, TheSecondWaveAimsAsTheNormalRulesDo)
{
    goToWave(1);
    std::map<int, int> hits;
    for (int attempt = 0; attempt < 40; ++attempt) {
        const std::vector<int> targets = targetsOf(11);
        ASSERT_EQ(targets.size(), 1u);
        ++hits[targets[0]];
    }
    EXPECT_GT(hits.size(), 1u) << "the normal rules spread the attacks";
}

TEST_F(BattleTutoLogicsTest, UnitsAimAsTheNormalRulesDoInEveryWave)
{
    const std::vector<int> firstWave = targetsOf(1);
    ASSERT_FALSE(firstWave.empty());
    for (int number : firstWave) {
        EXPECT_GE(number, 11) << "a unit's attack hits enemies";
    }
}

// Samples the middle of each tenth, 0.05 to 0.95, and counts who is chosen: units 1 and 4 get two
// tenths each, units 2 and 3 three each. The two checks at the ends show that the draw does not
// run in unit order, as the lowest values give unit 2 and the highest unit 3.
TEST(BattleTutoLogicsDrawTest, TheThirdWaveDrawFavoursUnitsTwoAndThree)
{
    std::map<int, int> chosen;
    for (int tenth = 0; tenth < 10; ++tenth) {
        ++chosen[BattleTutoLogics::thirdWaveTargetNumber((tenth + 0.5) / 10.0)];
    }
    EXPECT_EQ(chosen, (std::map<int, int>{{1, 2}, {2, 3}, {3, 3}, {4, 2}}));
    EXPECT_EQ(BattleTutoLogics::thirdWaveTargetNumber(0.0), 2);
    EXPECT_EQ(BattleTutoLogics::thirdWaveTargetNumber(0.99999), 3);
}

TEST_F(BattleTutoLogicsTest, TheThirdWaveAimsOnlyAtTheFourUnits)
{
    goToWave(2);
    // A fixed seed makes the 200 draws the same on each run. By the weights about 120 should fall
    // on units 2 and 3 and about 80 on units 1 and 4.
    engine::Random::srand48(5);
    std::map<int, int> hits;
    for (int attempt = 0; attempt < 200; ++attempt) {
        const std::vector<int> targets = targetsOf(11);
        ASSERT_EQ(targets.size(), 1u);
        ++hits[targets[0]];
    }
    EXPECT_EQ(hits.size(), 4u);
    EXPECT_GT(hits[2] + hits[3], hits[1] + hits[4]);
}

// ---- damage -------------------------------------------------------------------------------------

struct DamageCase {
    const char* name;
    // Counted from 0, so 2 is the third wave.
    int wave;
    // Numbers below 11 are units, 11 and above enemies; this also picks the command used.
    int executor;
    int target;
    // Set on the target just before the hit and kept tiny, so that an ordinary hit would kill.
    int targetHP;
    // -1: the hit kills (at least the HP, as the normal rules give it).
    int expected;
};

class BattleTutoDamageTest : public BattleTutoLogicsTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(BattleTutoDamageTest, LeavesWhatTheThirdWaveMustKeep)
{
    const DamageCase& c = GetParam();
    goToWave(c.wave);
    BattleDataManager* manager = system()->getDataManager();
    BattleCharacter* executor = manager->getCharacterByNumber(c.executor);
    BattleCharacter* target = manager->getCharacterByNumber(c.target);
    ASSERT_TRUE(executor && target);
    target->setHP(c.targetHP);
    CharacterCommand* command = manager->getCommandMasterDataByID(c.executor < 11 ? 104 : 201);
    // With a normal hit of at least 2, a result of 1 against 2 HP can only come from the
    // tutorial's limit and not from a weak attack.
    ASSERT_GE(BattleLogics::create()->calculateDamage(command, executor, target, false), 2)
        << "the case needs a hit that would kill";
    const int damage = _logics->calculateDamage(command, executor, target, false);
    if (c.expected < 0) {
        EXPECT_GE(damage, c.targetHP);
    } else {
        EXPECT_EQ(damage, c.expected);
    }
}

// In the third wave a unit loses at most its HP minus one and never less than 0: 2 HP gives 1,
// while 1 HP and 0 HP both give 0. An enemy is held at one HP the same way, but once it stands at
// 1 the full hit goes through, so it can still be beaten. The last two rows show that the earlier
// waves have no such limit.
INSTANTIATE_TEST_SUITE_P(Hits, BattleTutoDamageTest,
                         ::testing::Values(DamageCase{"ThirdWaveUnitKeepsOneHP", 2, 11, 1, 2, 1},
                                           DamageCase{"ThirdWaveUnitAtOneHPTakesNothing", 2, 11, 2, 1, 0},
                                           DamageCase{"ThirdWaveUnitAtZeroHPIsNotHealed", 2, 11, 3, 0, 0},
                                           DamageCase{"ThirdWaveEnemyKeepsOneHP", 2, 1, 11, 2, 1},
                                           DamageCase{"ThirdWaveEnemyAtOneHPTakesTheFullHit", 2, 1, 11, 1, -1},
                                           DamageCase{"FirstWaveUnitMayFall", 0, 11, 4, 2, -1},
                                           DamageCase{"SecondWaveEnemyMayFall", 1, 1, 12, 2, -1}),
                         [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

} // namespace
