/*
 * Checks the bookkeeping of a single battle action and the queue that hands actions out. An action
 * numbers its commands, moves each number through a status, and plays the results stored under the
 * number that is running. The usual order is to register commands and results, put them on
 * stand-by, ask for an executable id, play its results, close the id and ask again. Asking is not
 * a plain read: it selects what is running, and the closing calls act on that selection. The last
 * tests cover who holds references to commands, results and queued actions.
 */
#include "Battle/BattleActionData.h"

#include "Battle/BattleActionQueue.h"
#include "Battle/BattleActionResultData.h"
#include "Battle/CharacterCommand.h"
#include "BattleRecordFixture.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/ValueObjects.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Status = std::map<int, int>;

// The Status maps compared in these tests go from action id to a status number: 1 once registered,
// 2 on stand-by, 3 when executed and 0 when set invalid.
class BattleActionDataTest : public battletest::BattleRecordTest {
protected:
    // A command with the wait and target type, as the battle's command table holds one.
    static CharacterCommand* command(const char* wait, const char* target = "1", const char* id = "101")
    {
        CharacterCommand* made = CharacterCommand::create();
        // All values go in as text, so a wait of "45.5" has to be parsed before it can count as
        // 45.5. The command is autoreleased, and a test that clears the pool must retain it first.
        made->setupWithData(battletest::textDictionary({{"id", id}, {"wait", wait}, {"target", target}}));
        return made;
    }
    static engine::Array* arrayOf(const std::vector<engine::Ref*>& items)
    {
        engine::Array* array = engine::Array::create();
        for (engine::Ref* item : items) {
            // Takes any Ref, which lets a test slip a String in among commands or results. The
            // array holds a reference to each item for as long as it lives itself.
            array->addObject(item);
        }
        return array;
    }
    static BattleActionResultData* result(int target)
    {
        BattleActionResultData* made = BattleActionResultData::create();
        made->setTargetNumber(target);
        return made;
    }
    // The targets of the results the action plays for its running id, in the order it plays them.
    static std::vector<int> playedTargets(BattleActionData* action)
    {
        std::vector<int> targets;
        // Needs a running id, so getExecutableActionID() has to be called first. Marking each
        // result as executed is what lets the next call move on, and the loop ends when that call
        // gives null.
        while (BattleActionResultData* next = action->getExecutableResultData()) {
            EXPECT_EQ(action->getRunningResultData(), next);
            targets.push_back(next->getTargetNumber());
            action->setToExecutedOfRunningResultData();
        }
        return targets;
    }
};

TEST_F(BattleActionDataTest, CommandsAreRegisteredAndPlayedIdById)
{
    BattleActionData* action = BattleActionData::create();
    ASSERT_NE(action, nullptr);
    CharacterCommand* first = command("30");
    CharacterCommand* second = command("50");
    // The String in the middle is skipped without using up an id, so the second command gets 1 and
    // not 2.
    std::vector<int> ids = action->setCommands(arrayOf({first, engine::String::create("not a command"), second}));
    EXPECT_EQ(ids, (std::vector<int>{0, 1}));
    EXPECT_EQ(action->getActionIds(), ids);
    EXPECT_EQ(action->getActionStatus(), (Status{{0, 1}, {1, 1}}));
    EXPECT_EQ(action->getCommand(0), first);
    EXPECT_EQ(action->getCommand(1), second);
    EXPECT_EQ(action->getExecutableActionID(), -1) << "registered ids are not played before stand-by";

    action->setupToStandByOfAllActionStatus();
    EXPECT_EQ(action->getActionStatus(), (Status{{0, 2}, {1, 2}}));
    EXPECT_EQ(action->getExecutableActionID(), 0);
    EXPECT_EQ(action->getRunningActionID(), 0);
    EXPECT_EQ(action->getExecutableActionID(), 0) << "asking again does not move on";
    action->setToExecutedOfRunningActionID();
    EXPECT_EQ(action->getExecutableActionID(), 1);
    action->setToExecutedOfRunningActionID();
    EXPECT_EQ(action->getActionStatus(), (Status{{0, 3}, {1, 3}}));
    // With both ids at status 3 there is nothing left to pick, and the failed search also resets
    // the running id to -1.
    EXPECT_EQ(action->getExecutableActionID(), -1);
    EXPECT_EQ(action->getRunningActionID(), -1);
}

TEST_F(BattleActionDataTest, NewIdsFollowTheLastOneAndStartAtZero)
{
    BattleActionData* action = BattleActionData::create();
    EXPECT_EQ(action->addActionID(), 0);
    EXPECT_EQ(action->getActionStatus(), Status{}) << "adding alone registers nothing";
    EXPECT_EQ(action->registerActionID(), 1);
    EXPECT_EQ(action->setCommands(arrayOf({command("10")})), (std::vector<int>{2}));
    // A null array gives back an empty list and uses no id.
    EXPECT_EQ(action->setCommands(nullptr), std::vector<int>{});
    EXPECT_EQ(action->getActionIds(), (std::vector<int>{0, 1, 2}));
    // Id 0 came from addActionID() and so appears in the id list but has no status. Id 1 from
    // registerActionID() and id 2 from setCommands() both start at status 1.
    EXPECT_EQ(action->getActionStatus(), (Status{{1, 1}, {2, 1}}));
}

TEST_F(BattleActionDataTest, ANonExecutableActionNeverGivesAnId)
{
    BattleActionData* action = BattleActionData::create();
    action->setCommands(arrayOf({command("30")}));
    action->setupToStandByOfAllActionStatus();
    EXPECT_EQ(action->getExecutableActionID(), 0);
    action->setExecutable(false);
    // Asking while the action is not executable also clears the running id, which in turn leaves
    // no result to play. The status of id 0 is untouched, so it is offered again once the action
    // is executable.
    EXPECT_EQ(action->getExecutableActionID(), -1);
    EXPECT_EQ(action->getRunningActionID(), -1);
    EXPECT_EQ(action->getExecutableResultData(), nullptr);
    action->setExecutable(true);
    EXPECT_EQ(action->getExecutableActionID(), 0);
}

TEST_F(BattleActionDataTest, AnInvalidIdIsSkipped)
{
    BattleActionData* action = BattleActionData::create();
    action->setCommands(arrayOf({command("30"), command("30"), command("30")}));
    action->setupToStandByOfAllActionStatus();
    // Only 0 is a registered id among the three calls. Its status drops from 2 to 0, and the
    // search then settles on id 1, the first one still on stand-by.
    action->setToInvalidOfActionStatusByID(0);
    action->setToInvalidOfActionStatusByID(-1);
    action->setToInvalidOfActionStatusByID(9);
    EXPECT_EQ(action->getActionStatus(), (Status{{0, 0}, {1, 2}, {2, 2}})) << "unknown ids add no status";
    EXPECT_EQ(action->getExecutableActionID(), 1);
}

TEST_F(BattleActionDataTest, ResultsArePlayedInOrderSkippingShownOnes)
{
    BattleActionData* action = BattleActionData::create();
    action->setCommands(arrayOf({command("30"), command("30")}));
    BattleActionResultData* shown = result(12);
    shown->setExecutedAnimation(true);
    // Places in this array are 0 for target 11, 1 for the result already shown, 2 for the String
    // and 3 for target 13. Only places 0 and 3 are played.
    action->setResults(0, arrayOf({result(11), shown, engine::String::create("not a result"), result(13)}));
    action->setResults(1, arrayOf({result(1)}));
    action->setResults(1, nullptr);
    action->setupToStandByOfAllActionStatus();
    EXPECT_EQ(action->getExecutableResultData(), nullptr) << "no running id yet";
    EXPECT_EQ(action->getRunningResultData(), nullptr);

    ASSERT_EQ(action->getExecutableActionID(), 0);
    EXPECT_EQ(playedTargets(action), (std::vector<int>{11, 13}));
    // The skipped entries keep their places, so the second result played has id 3, not 1. The id
    // also stays there after the final call that found nothing more.
    EXPECT_EQ(action->getRunningResultID(), 3) << "the place in the stored array";
    action->setToExecutedOfRunningActionID();

    ASSERT_EQ(action->getExecutableActionID(), 1);
    EXPECT_EQ(action->getRunningResultID(), -1);
    EXPECT_EQ(action->getRunningResultData(), nullptr) << "the last id's result place does not carry over";
    EXPECT_EQ(playedTargets(action), (std::vector<int>{1})) << "a null array keeps what was stored";
}

TEST_F(BattleActionDataTest, AllResultsOfTheRunningIdCanBeClosedAtOnce)
{
    BattleActionData* action = BattleActionData::create();
    action->setCommands(arrayOf({command("30"), command("30")}));
    engine::Array* results = arrayOf({result(11), result(12)});
    engine::Array* other = arrayOf({result(13)});
    action->setResults(0, results);
    action->setResults(1, other);
    // Called while no id is running yet; the result of id 1 must come through both this call and
    // the later one unmarked.
    action->setToExecutedOfAllResultDataInRunningActionID();
    action->setupToStandByOfAllActionStatus();
    ASSERT_EQ(action->getExecutableActionID(), 0);
    action->setToExecutedOfAllResultDataInRunningActionID();
    EXPECT_EQ(action->getExecutableResultData(), nullptr);
    // This second result was never played, so only the bulk call can have marked it.
    EXPECT_TRUE(static_cast<BattleActionResultData*>(results->getObjectAtIndex(1))->isExecutedAnimation());
    EXPECT_FALSE(static_cast<BattleActionResultData*>(other->getObjectAtIndex(0))->isExecutedAnimation());
    // The lookup by id returns the very array that was passed in, and null for an id without
    // results. The form without an argument returns the whole collection, with one entry for each
    // of the two ids.
    EXPECT_EQ(action->getResults(0), results);
    EXPECT_EQ(action->getResults(5), nullptr);
    EXPECT_EQ(action->getResults().size(), 2u);
}

// One row of the wait test: the waits to register, in order, and the average expected from them.
// The name becomes the suffix of the test's name.
struct WaitCase {
    const char* name;
    std::vector<const char*> waits;
    float average;
};

// GoogleTest prints a parameter through this operator, so a failure shows the case's name instead
// of raw bytes.
std::ostream& operator<<(std::ostream& out, const WaitCase& c)
{
    return out << c.name;
}

class BattleActionWaitTest : public BattleActionDataTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(BattleActionWaitTest, TheActionWaitIsTheAverageOfItsCommands)
{
    BattleActionData* action = BattleActionData::create();
    for (const char* wait : GetParam().waits) {
        // Each wait goes in through its own call, so the average must cover commands gathered over
        // several calls and not just the latest array.
        action->setCommands(arrayOf({command(wait)}));
    }
    EXPECT_FLOAT_EQ(action->getActionWait(), GetParam().average);
}

// The average is the sum divided by the number of commands, as in (30 + 50 + 100) / 3 = 60. A sum
// of zero or less gives 0, so -40 and 10 yield 0 and not -15. A negative wait still counts when
// the sum is positive: (-10 + 50) / 2 = 20. With no commands the result is 0 as well.
INSTANTIATE_TEST_SUITE_P(Waits, BattleActionWaitTest,
                         ::testing::Values(WaitCase{"NoCommands", {}, 0.0f}, WaitCase{"One", {"45.5"}, 45.5f},
                                           WaitCase{"Three", {"30", "50", "100"}, 60.0f},
                                           WaitCase{"ZeroSum", {"0", "0"}, 0.0f},
                                           WaitCase{"NegativeSum", {"-40", "10"}, 0.0f},
                                           WaitCase{"NegativeButPositiveSum", {"-10", "50"}, 20.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattleActionDataTest, UnknownIdsGiveTheDefaults)
{
    BattleActionData* action = BattleActionData::create();
    EXPECT_EQ(action->getCommand(0), nullptr);
    EXPECT_EQ(action->getCommandTargetType(0), 1);
    // The second command's target type of 0 is a real value and must come back as 0; the default
    // of 1 is only for ids that have no command.
    action->setCommands(arrayOf({command("30", "3"), command("30", "0")}));
    EXPECT_EQ(action->getCommandTargetType(0), 3);
    EXPECT_EQ(action->getCommandTargetType(1), 0);
    EXPECT_EQ(action->getCommandTargetType(2), 1);
    EXPECT_EQ(action->getCommandTargetType(-1), 1);
    action->setToExecutedOfRunningActionID();
    EXPECT_EQ(action->getActionStatus(), (Status{{0, 1}, {1, 1}})) << "no running id, nothing closed";
}

TEST_F(BattleActionDataTest, ExecutorAbnormalDamagesAreKeptPerAbnormal)
{
    BattleActionData* action = BattleActionData::create();
    // -1 stands for no damage stored, which keeps it apart from a stored damage of 0 as set for
    // REGENE below.
    EXPECT_EQ(action->getExecutorAbnormalDamage(StatusEffect::Abnormal::POISON), -1);
    action->setExecutorAbnormalDamage(StatusEffect::Abnormal::POISON, 40);
    action->setExecutorAbnormalDamage(StatusEffect::Abnormal::REGENE, 0);
    // A second value for the same abnormal replaces the first: the result is 25, not 65.
    action->setExecutorAbnormalDamage(StatusEffect::Abnormal::POISON, 25);
    EXPECT_EQ(action->getExecutorAbnormalDamage(StatusEffect::Abnormal::POISON), 25);
    EXPECT_EQ(action->getExecutorAbnormalDamage(StatusEffect::Abnormal::REGENE), 0);
    EXPECT_EQ(action->getExecutorAbnormalDamage(StatusEffect::Abnormal::SLEEP), -1);
}

TEST_F(BattleActionDataTest, TheActionHoldsItsCommandsAndResultsUntilReleased)
{
    BattleActionData* action = BattleActionData::create();
    // The action is autoreleased too, so without this reference the first clearing of the pool
    // would destroy it.
    action->retain();
    CharacterCommand* held = command("30");
    BattleActionResultData* shown = result(11);
    // The test's own references keep both objects alive to the end, so their counts can still be
    // read after the action has let go.
    held->retain();
    shown->retain();
    action->setCommands(arrayOf({held}));
    action->setResults(0, arrayOf({shown}));
    // Clearing the pool drops its references and the temporary arrays. What remains is one
    // reference from the test and one held through the action, hence 2.
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(held->getReferenceCount(), 2u);
    EXPECT_EQ(shown->getReferenceCount(), 2u);
    action->releaseCommands();
    action->releaseResults();
    EXPECT_EQ(held->getReferenceCount(), 1u);
    EXPECT_EQ(shown->getReferenceCount(), 1u);
    EXPECT_EQ(action->getCommand(0), nullptr);
    // Stored a second time so that the action still holds something when its last reference goes,
    // which checks the clean-up on destruction as well as the explicit release calls.
    action->setCommands(arrayOf({held}));
    action->setResults(0, arrayOf({shown}));
    engine::AutoreleasePool::getInstance().clear();
    action->release();
    EXPECT_EQ(held->getReferenceCount(), 1u) << "the action gave back what it held";
    EXPECT_EQ(shown->getReferenceCount(), 1u);
    held->release();
    shown->release();
}

TEST_F(BattleActionDataTest, TheDescriptionNamesIdsCommandsEffectsAndResults)
{
    BattleActionData* action = BattleActionData::create();
    action->setActionCharaNumber(3);
    CharacterCommand* poison = CharacterCommand::create();
    poison->setupWithData(battletest::textDictionary(
        {{"id", "205"}, {"wait", "30"}, {"status", "doku"}, {"buf", "15"}, {"turn", "3"}, {"per", "80"}}));
    action->setCommands(arrayOf({poison}));
    BattleActionResultData* hit = result(12);
    hit->setCritical(true);
    hit->addDamageToTarget(140, BattleActionResultData::TYPE_DAMAGE);
    action->setResults(0, arrayOf({hit}));
    // The description shows an abnormal by its number, so this damage is looked for as "[1] = 9".
    action->setExecutorAbnormalDamage(StatusEffect::Abnormal::POISON, 9);
    std::string text = action->description();
    // Only fragments are looked for, so the order and layout of the text are free to change.
    for (const char* part :
         {"executor = 3", "action 0", "command 205", "status = doku", "target 12", "critical", "140", "[1] = 9"}) {
        EXPECT_NE(text.find(part), std::string::npos) << part << " in\n" << text;
    }
}

TEST_F(BattleActionDataTest, TheQueueIsFirstInFirstOut)
{
    BattleActionQueue* queue = BattleActionQueue::create();
    ASSERT_NE(queue, nullptr);
    EXPECT_FALSE(queue->isKeepingData());
    EXPECT_EQ(queue->dequeue(), nullptr);
    EXPECT_EQ(queue->getCurrentQueue(), nullptr);
    BattleActionData* first = BattleActionData::create();
    BattleActionData* second = BattleActionData::create();
    queue->enqueue(first);
    // A null action is not queued; otherwise the second dequeue below would return it in place of
    // the second action.
    queue->enqueue(nullptr);
    queue->enqueue(second);
    EXPECT_TRUE(queue->isKeepingData());
    EXPECT_EQ(queue->getCurrentQueue(), first);
    EXPECT_EQ(queue->getCurrentQueue(), first) << "looking does not take it off";
    EXPECT_EQ(queue->dequeue(), first);
    EXPECT_EQ(queue->dequeue(), second);
    EXPECT_FALSE(queue->isKeepingData());
    queue->enqueue(first);
    // One action is still waiting here, so it is reset() that must empty the queue.
    queue->reset();
    EXPECT_FALSE(queue->isKeepingData());
}

TEST_F(BattleActionDataTest, ADequeuedActionOutlivesTheQueueForTheFrame)
{
    BattleActionQueue* queue = BattleActionQueue::create();
    queue->retain();
    BattleActionData* action = BattleActionData::create();
    action->setActionCharaNumber(4);
    queue->enqueue(action);
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(action->getReferenceCount(), 1u) << "the queue alone holds it";
    BattleActionData* taken = queue->dequeue();
    // This was the last reference to the queue, so it is destroyed here. The action taken from it
    // remains valid because dequeue() left a reference in the autorelease pool.
    queue->release();
    ASSERT_EQ(taken, action);
    EXPECT_EQ(taken->getActionCharaNumber(), 4) << "the frame's pool keeps it alive";
    // Must come before the pool is cleared, since the pool's reference is the only one left by
    // now. Afterwards the test's own reference is the single one counted.
    taken->retain();
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(taken->getReferenceCount(), 1u);
    taken->release();
}

} // namespace
