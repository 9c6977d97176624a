/*
 * Checks how a battle settles on an action and finishes it: the units' automatic choice, the
 * enemies' choice within a cost budget, whether an executor can act, the regene and poison
 * amounts, the state an action leaves behind, and the swap of a useless support command. The tests
 * build a battle with setUpBattle, hand out commands, call the logics and read the characters or
 * the action data back. Units are numbered from 1 and enemies from 11. Chance is held still in two
 * ways: the lottery runs over a fixed range of seeds, while other tests prepare a list of numbers
 * before the battle is set up and check by the accessor's index how many were read.
 */
#include "Battle/BattleLogics.h"

#include "Battle/BattleActionData.h"
#include "Battle/BattleActionResultData.h"
#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "BattleLogicsFixture.h"
#include "BattleRecordFixture.h"
#include "Core/Save/PreparedRandomAccessor.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using battletest::Member;
using battletest::Texts;

// Works for any case struct with a name member, so the parameterised suites below share it.
template <typename Case> std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

class BattleLogicsChoiceTest : public battletest::BattleLogicsTest {
protected:
    // The base fixture is set up first; each test then gets a logics object of its own.
    void SetUp() override
    {
        BattleLogicsTest::SetUp();
        _logics = BattleLogics::create();
    }

    // Three units (unit 1 with the MP) and two enemies.
    void setUpParty(const char* mp = "400")
    {
        // The default of 400 MP affords all four command slots; a lower value narrows the choice.
        setUpBattle({Member{{}, {{"mp", mp}, {"mp_max", "400"}}}, Member{}, Member{}}, {members(2)});
    }

    // Can return null, which the caller below turns into an id of its own.
    CharacterCommand* autoChoice(BattleCharacter* unit)
    {
        return _logics->AutoSelectLofic(unit, _manager->getUnits(), _manager->getEnemiesOfStage());
    }

    // The ids the automatic choice gives over many lottery draws.
    std::set<int> autoChoicesOverDraws(BattleCharacter* unit)
    {
        std::set<int> ids;
        // The seeds are fixed, so the set is the same on every run. Two hundred draws are enough
        // for a slot with a share of 25 in 100 to turn up, and comparing whole sets also catches
        // an id that should never be drawn.
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            engine::Random::seedArc4random(seed);
            CharacterCommand* chosen = autoChoice(unit);
            // No command at all is recorded as -1, so it makes the comparison fail and does not go
            // unnoticed.
            ids.insert(chosen != nullptr ? chosen->getID() : -1);
        }
        return ids;
    }

    BattleLogics* _logics = nullptr;
};

// ---- automatic choice --------------------------------------------------------------------------

TEST_F(BattleLogicsChoiceTest, TheMPAffordsTheSlotsWhoseUsePlusAHundredItCovers)
{
    // Each further slot needs another full hundred: 99 affords none, 100 one, 299 still two and
    // 300 three.
    const std::vector<std::pair<const char*, int>> cases = {{"60", 0},  {"99", 0},  {"100", 1}, {"250", 2},
                                                            {"299", 2}, {"300", 3}, {"399", 3}, {"400", 4}};
    for (const auto& [mp, slots] : cases) {
        setUpParty(mp);
        EXPECT_EQ(BattleLogics::countAffordableCommandSlots(character(1)), slots) << "MP " << mp;
    }
}

TEST_F(BattleLogicsChoiceTest, EachNumberOfAffordableSlotsHasItsRateRow)
{
    // Each row adds up to 100, as in 60 + 15 + 25 for three slots, and the slots that cannot be
    // afforded have rate 0.
    EXPECT_EQ(BattleLogics::getAutoSelectRates(1), (std::vector<int>{100, 0, 0, 0}));
    EXPECT_EQ(BattleLogics::getAutoSelectRates(2), (std::vector<int>{75, 25, 0, 0}));
    EXPECT_EQ(BattleLogics::getAutoSelectRates(3), (std::vector<int>{60, 15, 25, 0}));
    EXPECT_EQ(BattleLogics::getAutoSelectRates(4), (std::vector<int>{10, 15, 25, 50}));
}

struct WalkCase {
    const char* name;
    // Number of affordable slots, which selects the rate row.
    int slots;
    // False marks a slot that is left out of the lottery.
    std::vector<bool> counted;
    // The drawn number, given directly so that the walk is tested without chance.
    unsigned int r;
    int slot;
};

class LotteryWalkTest : public ::testing::TestWithParam<WalkCase> {};

// The walk takes each rate off the drawn number until one covers the rest. With the rates 75 and
// 25, a draw of 75 stays on slot 0, while 76 leaves 76 - 75 = 1, which slot 1 covers.
TEST_P(LotteryWalkTest, StopsAtTheFirstSlotWhoseRateCoversWhatIsLeft)
{
    const WalkCase& c = GetParam();
    EXPECT_EQ(BattleLogics::choiceSlotFromLottery(BattleLogics::getAutoSelectRates(c.slots), c.counted, c.r), c.slot);
}

// With four slots, 51 becomes 41, 26 and then 1, which the 50 of slot 3 covers. In the left-out
// case 61 - 60 = 1 would fit slot 1, but that slot is not counted and slot 2 takes it. A draw of
// 150 outlasts the whole row and falls back to slot 0.
INSTANTIATE_TEST_SUITE_P(Walks, LotteryWalkTest,
                         ::testing::Values(WalkCase{"AtTheRateStays", 2, {true, true, true, true}, 75, 0},
                                           WalkCase{"OnePastTheRateMovesOn", 2, {true, true, true, true}, 76, 1},
                                           WalkCase{"LastOfTwoSlots", 2, {true, true, true, true}, 99, 1},
                                           WalkCase{"FourSlotsFirst", 4, {true, true, true, true}, 10, 0},
                                           WalkCase{"FourSlotsSecond", 4, {true, true, true, true}, 11, 1},
                                           WalkCase{"FourSlotsThird", 4, {true, true, true, true}, 26, 2},
                                           WalkCase{"FourSlotsFourth", 4, {true, true, true, true}, 51, 3},
                                           WalkCase{"ALeftOutSlotIsSkipped", 3, {true, false, true, true}, 61, 2},
                                           WalkCase{"PastTheLastSlotIsSlotZero", 2, {true, true, true, true}, 150, 0}),
                         caseName<WalkCase>);

struct LotteryCase {
    const char* name;
    const char* mp;
    // Entries added to the id and target that each second command has in common.
    Texts second;
    // The complete set of ids over all draws, not just ids that may occur.
    std::set<int> chosen;
};

// The parameter comes in through WithParamInterface because TestWithParam would bring in
// googletest's Test base a second time.
class LotteryTest : public BattleLogicsChoiceTest, public ::testing::WithParamInterface<LotteryCase> {};

// Slot 0 is the attack 11, slot 1 the command 12 of the case; everyone stands at full HP.
TEST_P(LotteryTest, LeavesOutCommandsWastedInAutoBattle)
{
    setUpParty(GetParam().mp);
    Texts second = {{"id", "12"}, {"target", "1"}};
    // The case's entries go behind the common ones, and no case repeats id or target.
    second.insert(second.end(), GetParam().second.begin(), GetParam().second.end());
    giveCommands(character(1), {command({{"id", "11"}, {"type", "1"}, {"atk_sum", "100"}}), command(second)});
    EXPECT_EQ(autoChoicesOverDraws(character(1)), GetParam().chosen);
}

// With 250 MP two slots are affordable, so 12 is missing only where it was left out. Damage,
// whether from atk_sum or fixed, keeps a support command in, but the atk_sum of a recovery does
// not count as such. Regene stays in without damage, poison does not. With 60 MP no slot is
// affordable, and the choice is still slot 0 and not nothing.
INSTANTIATE_TEST_SUITE_P(
    SecondSlots, LotteryTest,
    ::testing::Values(LotteryCase{"Attack", "250", {{"type", "1"}, {"atk_sum", "100"}}, {11, 12}},
                      LotteryCase{"TooLittleMPForTheSecond", "60", {{"type", "1"}, {"atk_sum", "100"}}, {11}},
                      LotteryCase{"BuffWithoutDamage", "250", {{"type", "3"}, {"status", "atk"}, {"buf", "20"}}, {11}},
                      LotteryCase{"BuffWithDamage", "250", {{"type", "3"}, {"atk_sum", "50"}}, {11, 12}},
                      LotteryCase{"Recovery", "250", {{"type", "2"}, {"atk_sum", "50"}}, {11}},
                      LotteryCase{"StatusRegene", "250", {{"type", "5"}, {"status", "regene"}}, {11, 12}},
                      LotteryCase{"StatusPoisonWithoutDamage", "250", {{"type", "5"}, {"status", "doku"}}, {11}},
                      LotteryCase{"ToOpponentWithoutDamage", "250", {{"type", "13"}}, {11}},
                      LotteryCase{"ToPartyWithFixedDamage", "250", {{"type", "14"}, {"damage", "30"}}, {11, 12}},
                      LotteryCase{"Special", "250", {{"type", "8"}}, {11, 12}}),
    caseName<LotteryCase>);

// The one effect put on before the choice: the Unit values go to unit 2, the Enemy values to enemy
// 11.
enum class Ailment { None, UnitPoison, UnitRegene, UnitMinusBuff, EnemyPlusBuff, EnemyRegene };

struct NeedCase {
    const char* name;
    const char* mp;
    // One entry for each unit, so its length also sets the size of the party.
    std::vector<int> hp;
    Ailment ailment;
    std::vector<Texts> commands;
    // The single id expected from every draw.
    int chosen;
};

class IndividualNeedTest : public BattleLogicsChoiceTest, public ::testing::WithParamInterface<NeedCase> {};

const Texts kAttack = {{"id", "11"}, {"type", "1"}, {"atk_sum", "100"}};
// The heals differ in their target, 1 for one unit and 3 for all, and this decides which rule of
// need applies to them.
const Texts kHealOne = {{"id", "21"}, {"type", "2"}, {"target", "1"}, {"atk_sum", "50"}};
const Texts kHealAll = {{"id", "22"}, {"type", "2"}, {"target", "3"}, {"atk_sum", "50"}};
const Texts kHealOneMore = {{"id", "23"}, {"type", "2"}, {"target", "1"}, {"atk_sum", "80"}};
const Texts kCure = {{"id", "31"}, {"type", "6"}, {"target", "1"}};
const Texts kDispel = {{"id", "41"}, {"type", "4"}, {"target", "1"}};

// Unit 1 chooses; the units' HP are of 100. Where no need is found the lottery leaves out every
// support command of these slots, so the attack 11 is the only other outcome.
TEST_P(IndividualNeedTest, AHealCureOrDispelTheSituationCallsForComesFirst)
{
    const NeedCase& c = GetParam();
    // The texts the members point to live as long as the test.
    std::vector<std::string> hp;
    // All texts are stored before the first pointer to one is taken below; growing the vector
    // later could move them and leave the members with dangling pointers.
    for (int value : c.hp) {
        hp.push_back(std::to_string(value));
    }
    std::vector<Member> units;
    for (std::size_t i = 0; i < hp.size(); ++i) {
        // Only the choosing unit gets the case's MP; the others have none and take no part in the
        // choice.
        units.push_back({{}, {{"hp", hp[i].c_str()}, {"mp", i == 0 ? c.mp : "0"}, {"mp_max", "400"}}});
    }
    setUpBattle(units, {members(1)});
    std::vector<CharacterCommand*> commands;
    for (const Texts& texts : c.commands) {
        commands.push_back(command(texts));
    }
    giveCommands(character(1), commands);
    // The first argument tells the kind of effect, 1 for poison and 5 for regene, and the sign of
    // a buff's amount makes it a plus or a minus.
    switch (c.ailment) {
    case Ailment::UnitPoison:
        character(2)->addAbnormalEffect(battletest::abnormalEffect(1, 10, 3, 0.0f, 100.0f));
        break;
    case Ailment::UnitRegene:
        character(2)->addAbnormalEffect(battletest::abnormalEffect(5, 10, 3, 0.0f, 100.0f));
        break;
    case Ailment::UnitMinusBuff:
        character(2)->addBuffEffect(battletest::buffEffect(1, -20, 3, 0.0f, 100.0f));
        break;
    case Ailment::EnemyPlusBuff:
        character(11)->addBuffEffect(battletest::buffEffect(2, 20, 3, 0.0f, 100.0f));
        break;
    case Ailment::EnemyRegene:
        character(11)->addAbnormalEffect(battletest::abnormalEffect(5, 10, 3, 0.0f, 100.0f));
        break;
    case Ailment::None:
        break;
    }
    // A set of one id means the need wins for each seed; a command that merely came up often in
    // the lottery would bring 11 along and fail.
    EXPECT_EQ(autoChoicesOverDraws(character(1)), std::set<int>{c.chosen});
}

// A heal for one is called for by a single unit at 50 but not by units at 65 and 68; a heal for
// all needs two units, and 70 still counts. Where several heals qualify the last one wins: with a
// unit at 40 that is 23, while 65 and 68 rule out the heals for one and leave 22. Slots beyond the
// MP are not looked at, so 250 never reaches a heal in the third slot. A cure waits while a heal
// is in the slots, even if that heal is not needed.
INSTANTIATE_TEST_SUITE_P(
    Needs, IndividualNeedTest,
    ::testing::Values(
        NeedCase{"TwoUnitsAtThirtyPercent", "250", {30, 30, 100}, Ailment::None, {kAttack, kHealOne}, 21},
        NeedCase{"OneUnitAtHalf", "250", {100, 50, 100}, Ailment::None, {kAttack, kHealOne}, 21},
        NeedCase{"NoUnitAtHalf", "250", {100, 65, 68}, Ailment::None, {kAttack, kHealOne}, 11},
        NeedCase{"TwoAtSeventyCallForAHealOfAll", "250", {70, 68, 100}, Ailment::None, {kAttack, kHealAll}, 22},
        NeedCase{"OneAtSeventyIsNoNeedOfAll", "250", {70, 100, 100}, Ailment::None, {kAttack, kHealAll}, 11},
        NeedCase{"TheLastQualifyingHeal",
                 "400",
                 {100, 40, 100},
                 Ailment::None,
                 {kAttack, kHealOne, kHealAll, kHealOneMore},
                 23},
        NeedCase{"TheLastHealThatQualifiesNotTheLastHeal",
                 "400",
                 {65, 68, 100},
                 Ailment::None,
                 {kAttack, kHealOne, kHealAll, kHealOneMore},
                 22},
        NeedCase{"ASlotTheMPDoesNotReachIsNotLookedAt",
                 "250",
                 {30, 30, 100},
                 Ailment::None,
                 {kAttack, kAttack, kHealOne},
                 11},
        NeedCase{"PoisonIsCured", "250", {100, 100, 100}, Ailment::UnitPoison, {kAttack, kCure}, 31},
        NeedCase{"RegeneIsNoAilment", "250", {100, 100, 100}, Ailment::UnitRegene, {kAttack, kCure}, 11},
        NeedCase{"AMinusBuffIsCured", "250", {100, 100, 100}, Ailment::UnitMinusBuff, {kAttack, kCure}, 31},
        NeedCase{"AHealInTheSlotsKeepsTheCureBack",
                 "300",
                 {100, 100, 100},
                 Ailment::UnitPoison,
                 {kAttack, kHealOne, kCure},
                 11},
        NeedCase{
            "AStrengthenedEnemyIsDispelled", "250", {100, 100, 100}, Ailment::EnemyPlusBuff, {kAttack, kDispel}, 41},
        NeedCase{"AnEnemyWithRegeneIsDispelled", "250", {100, 100, 100}, Ailment::EnemyRegene, {kAttack, kDispel}, 41},
        NeedCase{"APlainEnemyIsNotDispelled", "250", {100, 100, 100}, Ailment::None, {kAttack, kDispel}, 11}),
    caseName<NeedCase>);

// ---- the enemies' choice -----------------------------------------------------------------------

struct EnemyCase {
    const char* name;
    const char* hp;
    const char* hpMax;
    // One digit for each cost. The HP band picks the digit: the first at full HP, the second at
    // half, the third at 30 of 100.
    const char* costs;                         // attack costs 1 to 3
    const char* count;                         // attack count maximum
    std::vector<std::pair<int, int>> commands; // id, cost
    // Numbers handed out one after the other, starting with the one for the budget.
    const char* random;
    std::vector<int> chosen;
    // How many of those numbers were used: one for the budget and one for each pick.
    int reads;
};

class EnemyChoiceTest : public BattleLogicsChoiceTest, public ::testing::WithParamInterface<EnemyCase> {};

TEST_P(EnemyChoiceTest, PicksOnItsOwnRandomPositionWithinTheBudget)
{
    const EnemyCase& c = GetParam();
    prepareRandomNumbers(c.random);
    const std::string costs = c.costs;
    // The member keeps only pointers to its texts, so each digit needs a named string that
    // outlives the setup.
    const std::string cost1(1, costs[0]);
    const std::string cost2(1, costs[1]);
    const std::string cost3(1, costs[2]);
    const Member enemy{{{"atk_cost1", cost1.c_str()},
                        {"atk_cost2", cost2.c_str()},
                        {"atk_cost3", cost3.c_str()},
                        {"atk_num", c.count}},
                       {{"hp", c.hp}, {"hp_max", c.hpMax}}};
    setUpBattle(members(1), {{enemy}});
    std::vector<CharacterCommand*> commands;
    for (auto [id, cost] : c.commands) {
        // The number texts are temporaries and last only until this statement ends.
        commands.push_back(command({{"id", std::to_string(id).c_str()}, {"cost", std::to_string(cost).c_str()}}));
    }
    giveCommands(character(11), commands);

    // The commands come back in the order of the enemy's slots, not of the picks: at full HP 102
    // is picked first, yet 101 is listed before it.
    EXPECT_EQ(idsOf(BattleLogics::choiceCommandForEnemy(character(11))), c.chosen);
    // Reading one number too many or too few would shift every later draw on the same accessor, so
    // the count is checked along with the commands.
    EXPECT_EQ(character(11)->getRandomAccessor()->getIndex(), c.reads);
}

// At 30 of 100 the third cost gives 1 + 1 × 0.9 = 1, so only 101 fits, 1 × 0.5 = 0 picks it, and
// the budget is spent after two reads. A maximum of 0 takes the same path and must not end in a
// division by zero. Where index 0 costs nothing the budget never runs out, and the attack count is
// what ends the rounds: one read for the budget plus three picks make four.
INSTANTIATE_TEST_SUITE_P(
    Budgets, EnemyChoiceTest,
    ::testing::Values(
        // Budget 1 + 3 × 0.9 = 3; pick 3 × 0.5 = 1 (102, 1 left); only 101 fits, picked.
        EnemyCase{"FullHPSpendsCostOne",
                  "100",
                  "100",
                  "321",
                  "3",
                  {{101, 1}, {102, 2}, {103, 3}},
                  "0.9,0.5,0.1,0,0,0",
                  {101, 102},
                  3},
        // Half HP: budget 1 + 2 × 0.9 = 2; 101 and 102 fit, 2 × 0.5 = 1 picks 102.
        EnemyCase{"HalfHPSpendsCostTwo",
                  "50",
                  "100",
                  "321",
                  "3",
                  {{101, 1}, {102, 2}, {103, 3}},
                  "0.9,0.5,0.1,0,0,0",
                  {102},
                  2},
        EnemyCase{"LowHPSpendsCostThree",
                  "30",
                  "100",
                  "321",
                  "3",
                  {{101, 1}, {102, 2}, {103, 3}},
                  "0.9,0.5,0.1,0,0,0",
                  {101},
                  2},
        EnemyCase{"AZeroMaximumHPReadsAsTheLowestBand",
                  "10",
                  "0",
                  "321",
                  "3",
                  {{101, 1}, {102, 2}, {103, 3}},
                  "0.9,0.5,0.1,0,0,0",
                  {101},
                  2},
        // Nothing fits budget 1: index 0 is picked and spends it.
        EnemyCase{"AllOverBudgetPicksIndexZero",
                  "100",
                  "100",
                  "111",
                  "3",
                  {{101, 5}, {102, 5}},
                  "0.9,0.9,0.9,0.9,0.9",
                  {101},
                  2},
        // Index 0 costs nothing: picked in every round, listed once.
        EnemyCase{"IndexZeroUpToTheAttackCountMaximum",
                  "100",
                  "100",
                  "111",
                  "3",
                  {{101, 0}, {102, 5}},
                  "0.9,0.9,0.9,0.9,0.9",
                  {101},
                  4},
        // Id 0 makes no entry: its picks use up the rounds.
        EnemyCase{
            "IndexZeroWithoutACommand", "100", "100", "111", "2", {{0, 0}, {102, 5}}, "0.9,0.9,0.9,0.9,0.9", {}, 3}),
    caseName<EnemyCase>);

// ---- one action --------------------------------------------------------------------------------

struct ExecutableCase {
    const char* name;
    // Number of the executing character; it need not exist in the battle.
    int number;
    bool forcing;
    // Kind of abnormal effect to put on first, 0 for none.
    int abnormal;
    bool dead;
    bool executable;
};

class ExecutableTest : public BattleLogicsChoiceTest, public ::testing::WithParamInterface<ExecutableCase> {};

TEST_P(ExecutableTest, NeedsAStandingExecutorFreeToMove)
{
    const ExecutableCase& c = GetParam();
    // Six units are needed so that number 6 exists and sits on the bench, unlike number 30, which
    // nobody has.
    setUpBattle(members(6), {members(1)});
    BattleCharacter* executor = character(c.number);
    // The lookup gives null for a number without a character, and that case has to reach the
    // judgement too.
    if (executor != nullptr && c.abnormal > 0) {
        executor->addAbnormalEffect(battletest::abnormalEffect(c.abnormal, 10, 3, 0.0f, 100.0f));
    }
    if (executor != nullptr && c.dead) {
        executor->die();
    }
    BattleActionData* action = BattleActionData::create();
    action->setActionCharaNumber(c.number);
    action->setForcing(c.forcing);
    // Forcing outweighs the rest: the last case is both asleep and dead and still counts as
    // executable.
    EXPECT_EQ(_logics->judgeExecutable(action), c.executable);
}

// Poison does not stop an action, while kinds 2, 3 and 4 do, for units and enemies alike.
INSTANTIATE_TEST_SUITE_P(Executors, ExecutableTest,
                         ::testing::Values(ExecutableCase{"Ready", 1, false, 0, false, true},
                                           ExecutableCase{"Enemy", 11, false, 0, false, true},
                                           ExecutableCase{"Poisoned", 1, false, 1, false, true},
                                           ExecutableCase{"Paralysed", 1, false, 2, false, false},
                                           ExecutableCase{"Asleep", 1, false, 3, false, false},
                                           ExecutableCase{"Petrified", 11, false, 4, false, false},
                                           ExecutableCase{"Dead", 1, false, 0, true, false},
                                           ExecutableCase{"OnTheBench", 6, false, 0, false, false},
                                           ExecutableCase{"NoSuchCharacter", 30, false, 0, false, false},
                                           ExecutableCase{"ForcedRunsAnyway", 1, true, 3, true, true}),
                         caseName<ExecutableCase>);

TEST_F(BattleLogicsChoiceTest, CommandsComeFromTheForcedIdsTheSelectionOrTheEnemysChoice)
{
    // The same numbers as in the full HP case above: a cost of 3 gives the budget 3, which buys
    // 102 and then 101.
    prepareRandomNumbers("0.9,0.5,0.1,0,0,0");
    setUpBattle(members(1), {{Member{{{"atk_cost1", "3"}, {"atk_num", "3"}}, {}}}});
    engine::Array* table = engine::Array::create();
    // Both forced ids are in the master table, so a wrong use of 205 would show up as a command
    // and not just be missing.
    for (const char* id : {"101", "205"}) {
        table->addObject(battletest::textDictionary({{"id", id}, {"type", "1"}}));
    }
    _manager->setupCommandsMasterWithData(table);
    giveCommands(character(1), {command({{"id", "11"}}), command({{"id", "12"}})});
    giveCommands(character(11), {command({{"id", "101"}, {"cost", "1"}}), command({{"id", "102"}, {"cost", "2"}}),
                                 command({{"id", "103"}, {"cost", "3"}})});
    // Commands are kept under their action id, so the ids come out in that order.
    auto commandIds = [](BattleActionData* action) {
        std::vector<int> ids;
        for (const auto& [id, made] : action->getCommands()) {
            ids.push_back(made->getID());
        }
        return ids;
    };

    // A forced action's ids replace those the unit was forced to before.
    BattleActionData* forced = BattleActionData::create();
    forced->setActionCharaNumber(1);
    forced->setForcing(true);
    forced->setForceCommandIDs({101});
    // Left from an earlier forcing; if the action's ids were added to it, 205 would appear in the
    // list.
    character(1)->addCommandIDOfForce(205);
    _logics->setExecuteCommandsToActionData(forced, character(1), _manager->getUnits(), _manager->getEnemiesOfStage());
    EXPECT_EQ(commandIds(forced), (std::vector<int>{101}));
    // Cleared so that the next action, which is not forced, goes by the selection.
    character(1)->resetCommandIDsOfForce();

    BattleActionData* selected = BattleActionData::create();
    // The index counts from 0, so 1 selects the second command, 12.
    character(1)->setSelectedCommandIndex(1);
    _logics->setExecuteCommandsToActionData(selected, character(1), _manager->getUnits(),
                                            _manager->getEnemiesOfStage());
    EXPECT_EQ(commandIds(selected), (std::vector<int>{12}));

    BattleActionData* enemy = BattleActionData::create();
    _logics->setExecuteCommandsToActionData(enemy, character(11), _manager->getUnits(), _manager->getEnemiesOfStage());
    EXPECT_EQ(commandIds(enemy), (std::vector<int>{101, 102}));
    // Action ids number the chosen commands from 0 and have nothing to do with the command ids.
    EXPECT_EQ(enemy->getActionIds(), (std::vector<int>{0, 1}));
}

// Base HP maximum 777: regene 20 % at spread 95 + 10 × 0.7 = 102 gives int(158.508); poison 10 at
// 98 gives int(76.146). Regene is drawn first.
TEST_F(BattleLogicsChoiceTest, RegeneAndPoisonAmountsAreDrawnOnTheExecutorsPositionInThatOrder)
{
    prepareRandomNumbers("0.7,0.3,0.5");
    setUpBattle({Member{{{"hp_max", "777"}}, {{"hp", "500"}, {"hp_max", "777"}}}}, {members(1)});
    BattleCharacter* unit = character(1);
    // Poison is put on before regene, yet regene takes the first number, so the order in which
    // effects were added does not decide the draws.
    unit->addAbnormalEffect(battletest::abnormalEffect(1, 10, 3, 0.0f, 100.0f));
    // The 20 % of regene stands in the last argument here, while the poison above has its 10 in
    // the second.
    unit->addAbnormalEffect(battletest::abnormalEffect(5, 0, 3, 0.0f, 20.0f));
    BattleActionData* action = BattleActionData::create();
    action->setActionCharaNumber(1);

    _logics->setExecutorResultsToActionData(action, unit);
    EXPECT_EQ(action->getExecutorAbnormalDamage(5), 158);
    EXPECT_EQ(action->getExecutorAbnormalDamage(1), 76);
    // Two numbers were used, one for each amount; the prepared 0.5 stays unread.
    EXPECT_EQ(unit->getRandomAccessor()->getIndex(), 2);

    // Regene heals before the action, 500 + 158 = 658, and poison takes its part after it, 658 -
    // 76 = 582. Both use the amounts stored above.
    _logics->applyExecutorResultsForBeforeAction(action);
    EXPECT_EQ(unit->getHP(), 658);
    _logics->applyExecutorResultsForAfterAction(action);
    EXPECT_EQ(unit->getHP(), 582);
}

TEST_F(BattleLogicsChoiceTest, WithoutTheEffectNothingIsDrawnOrApplied)
{
    prepareRandomNumbers("0.7,0.3");
    setUpBattle(members(1, {{"hp", "50"}}), {members(1)});
    BattleActionData* action = BattleActionData::create();
    action->setActionCharaNumber(1);
    _logics->setExecutorResultsToActionData(action, character(1));
    // -1 means that no amount was set, which keeps it apart from an amount of 0.
    EXPECT_EQ(action->getExecutorAbnormalDamage(5), -1);
    EXPECT_EQ(action->getExecutorAbnormalDamage(1), -1);
    // A unit without these effects must not use up a number, or its later draws would change.
    EXPECT_EQ(character(1)->getRandomAccessor()->getIndex(), 0);

    // A stored amount without the effect is not applied either.
    action->setExecutorAbnormalDamage(5, 30);
    action->setExecutorAbnormalDamage(1, 30);
    _logics->applyExecutorResultsForBeforeAction(action);
    _logics->applyExecutorResultsForAfterAction(action);
    EXPECT_EQ(character(1)->getHP(), 50);
}

TEST_F(BattleLogicsChoiceTest, PoisonNeverKills)
{
    // Pairs of HP before and after 30 points of poison. 32 and 31 end at 2 and 1 by plain
    // subtraction; from there on down the result is held at 1, so 5 gives 1 and not -25.
    const std::vector<std::pair<int, int>> cases = {{5, 1}, {100, 70}, {1, 1}, {31, 1}, {32, 2}};
    for (auto [hp, left] : cases) {
        const std::string text = std::to_string(hp);
        // The battle is built anew for each pair, so no effect or HP carries over.
        setUpBattle(members(1, {{"hp", text.c_str()}}), {members(1)});
        character(1)->addAbnormalEffect(battletest::abnormalEffect(1, 10, 3, 0.0f, 100.0f));
        BattleActionData* action = BattleActionData::create();
        action->setActionCharaNumber(1);
        // The amount is set by hand, which takes the random spread out of the result.
        action->setExecutorAbnormalDamage(1, 30);
        _logics->applyExecutorResultsForAfterAction(action);
        EXPECT_EQ(character(1)->getHP(), left) << "HP " << hp;
        EXPECT_TRUE(character(1)->isAlive());
    }
}

struct EndCase {
    const char* name;
    // Turns the sleep is set to last, 0 for no sleep.
    int sleepTurns;
    bool executable;
    // The wait kept for a unit whose action could not be carried out.
    float restartWait;
    // The expected wait before any added wait.
    float wait;
    // The executor's added wait after action comes on top.
    bool withAddedWait;
};

class ActionEndTest : public BattleLogicsChoiceTest, public ::testing::WithParamInterface<EndCase> {};

// The command's wait is 40.
TEST_P(ActionEndTest, SetsTheNextWaitAndTheTurnCounters)
{
    const EndCase& c = GetParam();
    setUpBattle(members(1), {members(1)});
    BattleCharacter* unit = character(1);
    if (c.sleepTurns > 0) {
        unit->addAbnormalEffect(battletest::abnormalEffect(3, 1, c.sleepTurns, 0.0f, 100.0f));
    }
    // The values set from here on all differ from what the action end should leave, so a reset
    // that does not happen is noticed.
    unit->setRestartWait(c.restartWait);
    unit->setATStatus(BattleCharacter::AT_STATUS_EXECUTING);
    unit->updateReceivedAttackCount();
    unit->addTotalWaitBack(20.0f);
    BattleActionData* action = BattleActionData::create();
    action->setActionCharaNumber(1);
    action->setCommands(listOf({command({{"id", "11"}, {"wait", "40"}})}));
    action->setExecutable(c.executable);

    _logics->updateForActionEnd(action);
    // The extra wait depends on the unit, so it is asked for and not written into the cases.
    const float added = c.withAddedWait ? unit->getAddedWaitForAfterAction() : 0.0f;
    EXPECT_FLOAT_EQ(unit->getWait(), c.wait + added);
    // A unit starts at turn 1, as the test of the dead executor shows, so one finished action
    // makes it 2.
    EXPECT_EQ(unit->getElapsedTurn(), 2);
    EXPECT_EQ(unit->getATStatus(), BattleCharacter::AT_STATUS_RUNNING);
    EXPECT_EQ(unit->getReceivedAttackCount(), 0);
    EXPECT_FLOAT_EQ(unit->getReceivedTotalWaitBack(), 0.0f);
    EXPECT_EQ(unit->getContinuousActionCount(), 1);
}

// A played action waits 100 plus the command's 40. An action that was not executable gets back the
// kept 30, but a sleep that goes on outweighs this with 200. A sleep of one turn is over by the
// end of the action, so that unit waits like one that has played.
INSTANTIATE_TEST_SUITE_P(Ends, ActionEndTest,
                         ::testing::Values(EndCase{"Played", 0, true, 30.0f, 140.0f, true},
                                           EndCase{"NotExecutableRestoresTheKeptWait", 0, false, 30.0f, 30.0f, false},
                                           EndCase{"StillAsleepWaits200", 3, false, 30.0f, 200.0f, false},
                                           EndCase{"SleepThatRanOut", 1, true, 30.0f, 140.0f, true}),
                         caseName<EndCase>);

TEST_F(BattleLogicsChoiceTest, ADeadExecutorIsLeftAsItIs)
{
    setUpBattle(members(1), {members(1)});
    character(1)->die();
    BattleActionData* action = BattleActionData::create();
    action->setActionCharaNumber(1);
    // Death stops the update altogether: the turn is not counted, and the status must not go back
    // to running, which would return a dead character to the battle.
    _logics->updateForActionEnd(action);
    EXPECT_EQ(character(1)->getElapsedTurn(), 1);
    EXPECT_EQ(character(1)->getATStatus(), BattleCharacter::AT_STATUS_DEAD);
}

// ---- results and the enemies' replacement ------------------------------------------------------

TEST_F(BattleLogicsChoiceTest, EveryTargetGetsAResultWithTheTargetCount)
{
    setUpBattle(members(1), {members(3)});
    auto* logics = battletest::ScriptedTargetLogics::create();
    // The scripted logics answers with these numbers in place of a real target search. Enemy 11 is
    // named twice: it gets two results, and the count of 3 is that of the hits, not of the two
    // different enemies.
    logics->targets = {11, 13, 11};
    BattleActionData* action = BattleActionData::create();
    action->setActionCharaNumber(1);
    action->setCommands(listOf({command({{"id", "11"}, {"type", "1"}})}));
    logics->setTargetsAndResultsToActionData(action, character(1));

    std::vector<std::pair<int, int>> made;
    // The command's action id is 0, and its results are kept under the same id.
    for (engine::Ref* object : *action->getResults(0)) {
        auto* result = static_cast<BattleActionResultData*>(object);
        made.emplace_back(result->getTargetNumber(), result->getTargetCountInCommand());
    }
    EXPECT_EQ(made, (std::vector<std::pair<int, int>>{{11, 3}, {13, 3}, {11, 3}}));

    // No targets, no results.
    logics->targets = {};
    BattleActionData* missed = BattleActionData::create();
    missed->setActionCharaNumber(1);
    missed->setCommands(listOf({command({{"id", "11"}, {"type", "1"}})}));
    logics->setTargetsAndResultsToActionData(missed, character(1));
    // Without targets the answer is null and not an empty array, so code that walks the results
    // has to check for it first.
    EXPECT_EQ(missed->getResults(0), nullptr);
}

enum class TargetState { None, PlusAttackBuff };

struct ReplaceCase {
    const char* name;
    Texts command;
    // HP of enemy 12, the target.
    const char* allyHp;
    // What enemy 12 holds before the command is judged.
    TargetState state;
    bool replaced;
};

class ReplacementTest : public BattleLogicsChoiceTest, public ::testing::WithParamInterface<ReplaceCase> {};

// Enemy 11 uses the case's command on enemy 12; its command 0 is the attack 101.
TEST_P(ReplacementTest, AUselessSupportCommandGivesWayToCommandZero)
{
    const ReplaceCase& c = GetParam();
    setUpBattle(members(1), {{Member{}, Member{{}, {{"hp", c.allyHp}}}}});
    BattleCharacter* enemy = character(11);
    // The command to fall back on has to be in slot 0, since the replacement is taken from there.
    giveCommands(enemy, {command({{"id", "101"}, {"type", "1"}, {"target", "1"}})});
    if (c.state == TargetState::PlusAttackBuff) {
        character(12)->addBuffEffect(battletest::buffEffect(1, 20, 3, 0.0f, 100.0f));
    }
    auto* logics = battletest::ScriptedTargetLogics::create();
    // The script also answers for the replacing attack, which is why its result names 12 as well.
    logics->targets = {12};
    BattleActionData* action = BattleActionData::create();
    action->setActionCharaNumber(11);
    action->setCommands(listOf({command(c.command)}));
    logics->setTargetsAndResultsToActionData(action, enemy);

    logics->replaceActionDataIfNecessary(action, enemy);
    if (!c.replaced) {
        // The map goes from action id to 1 for an action that counts; nothing has changed here.
        EXPECT_EQ(action->getActionStatus(), (std::map<int, int>{{0, 1}}));
        return;
    }
    // The useless action is not removed but set to 0, and the replacement is added under the next
    // id, 1. Code that goes through the actions therefore has to look at the status too.
    EXPECT_EQ(action->getActionStatus(), (std::map<int, int>{{0, 0}, {1, 1}}));
    ASSERT_NE(action->getCommand(1), nullptr);
    EXPECT_EQ(action->getCommand(1)->getID(), 101);
    ASSERT_NE(action->getResults(1), nullptr);
    EXPECT_EQ(static_cast<BattleActionResultData*>(action->getResults(1)->getObjectAtIndex(0))->getTargetNumber(), 12);
}

const Texts kEnemyHealOne = {{"id", "102"}, {"type", "2"}, {"target", "1"}};
const Texts kEnemyHealAll = {{"id", "103"}, {"type", "2"}, {"target", "3"}};
// The texts are parallel lists: the first entries of buf, turn and per belong to atk, the second
// ones to def.
const Texts kEnemyBuff = {{"id", "104"},    {"type", "3"},   {"target", "1"},   {"status", "atk,def"},
                          {"buf", "20,20"}, {"turn", "3,3"}, {"per", "100,100"}};
const Texts kEnemyDispel = {{"id", "105"}, {"type", "4"}, {"target", "1"}};

// A heal for one is kept only below half HP: 49 stays, 50 already gives way. The heal for all
// stays even at 60. The buff would raise attack and defence, and a target that holds just the
// attack buff is enough to make it useless. A dispel gives way when the target has nothing to
// remove, and a plain attack stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Commands, ReplacementTest,
    ::testing::Values(ReplaceCase{"HealOnAnAllyAtSixtyPercent", kEnemyHealOne, "60", TargetState::None, true},
                      ReplaceCase{"HealOnAnAllyAtHalf", kEnemyHealOne, "50", TargetState::None, true},
                      ReplaceCase{"HealOnAnAllyBelowHalf", kEnemyHealOne, "49", TargetState::None, false},
                      ReplaceCase{"HealOfAllAtSixtyPercent", kEnemyHealAll, "60", TargetState::None, false},
                      ReplaceCase{"BuffTheTargetHolds", kEnemyBuff, "100", TargetState::PlusAttackBuff, true},
                      ReplaceCase{"BuffTheTargetLacks", kEnemyBuff, "100", TargetState::None, false},
                      ReplaceCase{"DispelOfNothing", kEnemyDispel, "100", TargetState::None, true},
                      ReplaceCase{"DispelOfABuff", kEnemyDispel, "100", TargetState::PlusAttackBuff, false},
                      ReplaceCase{
                          "Attack", {{"id", "106"}, {"type", "1"}, {"target", "1"}}, "100", TargetState::None, false}),
    caseName<ReplaceCase>);

} // namespace
