/*
 * Checks how the retry state of a quest is saved, restored and set up. A full save and a quick
 * save go to separate files. On resuming, restoredLoadData turns the full save into a set-up
 * dictionary, restoredLoadDataFast then writes the quick save's flags over it, and setupWithData
 * reads the result. The order matters, because the quick save holds only part of the fields. A
 * result document takes another way in, through setupWithJson, which treats absent fields
 * differently.
 */
#include "Battle/BattleQuestRetryData.h"

#include "BattleRecordFixture.h"
#include "Core/Json/KWJSON.h"
#include "Core/Save/SaveData.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class BattleQuestRetryDataTest : public battletest::BattleRecordTest {
protected:
    // The seven readable fields in table order.
    static std::vector<int> fieldsOf(const BattleQuestRetryData* retry)
    {
        return {retry->getOpenRetryFlg(), retry->getUseRetryFlg(), retry->getUseRecoveryItemFlg(), retry->getUseAct(),
                retry->getAct(),          retry->getMaxAct(),      retry->getRecoveryItemNum()};
    }
    // The stamina figures are fixed at 40, 120 and 3, so a test can tell whether a later set-up
    // replaced them or left them alone.
    static BattleQuestRetryData* retryOf(int open, int use, int recovery, int act)
    {
        BattleQuestRetryData* retry = BattleQuestRetryData::create();
        retry->setOpenRetryFlg(open);
        retry->setUseRetryFlg(use);
        retry->setUseRecoveryItemFlg(recovery);
        retry->setUseAct(act);
        retry->setAct(40);
        retry->setMaxAct(120);
        retry->setRecoveryItemNum(3);
        return retry;
    }
};

TEST_F(BattleQuestRetryDataTest, AQuestWithoutRetrySavesNothing)
{
    // The other fields are filled in, so the open flag alone decides that nothing is saved; a
    // negative flag counts as closed like 0.
    for (int open : {0, -1}) {
        BattleQuestRetryData* retry = retryOf(open, 1, 1, 12);
        EXPECT_EQ(retry->saveData(), nullptr) << open;
        EXPECT_EQ(retry->saveDataFast(), nullptr) << open;
    }
}

TEST_F(BattleQuestRetryDataTest, SavedDictionariesMatchTheirFixtures)
{
    BattleQuestRetryData* retry = retryOf(1, 1, 0, 12);
    SaveData* full = retry->saveData();
    SaveData* fast = retry->saveDataFast();
    ASSERT_NE(full, nullptr);
    ASSERT_NE(fast, nullptr);
    EXPECT_EQ(full->getFileName(), "sv_quest_retry.plist");
    EXPECT_EQ(fast->getFileName(), "sv_quest_retry_fast.plist");
    engine::Dictionary* expectedFull = battletest::plistFixture("sv_quest_retry.plist");
    engine::Dictionary* expectedFast = battletest::plistFixture("sv_quest_retry_fast.plist");
    ASSERT_NE(expectedFull, nullptr);
    ASSERT_NE(expectedFast, nullptr);
    EXPECT_EQ(battletest::canonical(full->getDataDictionary()), battletest::canonical(expectedFull));
    EXPECT_EQ(battletest::canonical(fast->getDataDictionary()), battletest::canonical(expectedFast));
}

TEST_F(BattleQuestRetryDataTest, AFullSaveRestoresTheSetUpFields)
{
    // An open flag of 2 shows that the number itself is kept and not reduced to 0 or 1.
    BattleQuestRetryData* retry = retryOf(2, 0, 1, 25);
    engine::Dictionary* read = battletest::throughSaveFile(retry->saveData());
    ASSERT_NE(read, nullptr);
    engine::Dictionary* setup = retry->restoredLoadData(read);
    // The text lists the keys in sorted order with their types; here the figures come back as
    // integers under the names that setupWithData reads.
    EXPECT_EQ(
        battletest::canonical(setup),
        "{act=i:40,act_max=i:120,act_recovery_num=i:3,act_use=i:25,retry_can=i:2,retry_on=i:0,retry_recovery_on=i:1,}");

    BattleQuestRetryData* resumed = BattleQuestRetryData::create();
    resumed->setupWithData(setup);
    EXPECT_EQ(fieldsOf(resumed), (std::vector<int>{2, 0, 1, 25, 40, 120, 3}))
        << "the stamina figures the stamina request brought come back too";
    // Saving the resumed object must give the same content, so a battle can be interrupted and
    // resumed repeatedly without drifting.
    EXPECT_EQ(battletest::canonical(resumed->saveData()->getDataDictionary()),
              battletest::canonical(retry->saveData()->getDataDictionary()));
}

TEST_F(BattleQuestRetryDataTest, AQuickSaveWritesItsFlagsOverTheFullSetUp)
{
    BattleQuestRetryData* retry = retryOf(1, 0, 0, 12);
    // The full save has to be taken before the flags change; otherwise it would already hold the
    // new values and the quick save's effect could not be seen.
    engine::Dictionary* full = battletest::throughSaveFile(retry->saveData());
    retry->setUseRetryFlg(1);
    retry->setUseRecoveryItemFlg(1);
    retry->setUseAct(99);
    engine::Dictionary* fast = battletest::throughSaveFile(retry->saveDataFast());
    ASSERT_NE(full, nullptr);
    ASSERT_NE(fast, nullptr);

    engine::Dictionary* setup = retry->restoredLoadData(full);
    EXPECT_EQ(retry->restoredLoadDataFast(fast, setup), setup) << "written into the set-up dictionary";
    BattleQuestRetryData* resumed = BattleQuestRetryData::create();
    resumed->setupWithData(setup);
    // Both use flags come from the quick save as 1, while the act use is still the 12 of the full
    // save and not the 99 set in between.
    EXPECT_EQ(fieldsOf(resumed), (std::vector<int>{1, 1, 1, 12, 40, 120, 3})) << "the quick save has no act use";
}

TEST_F(BattleQuestRetryDataTest, MissingDictionariesRestoreWithoutLoss)
{
    BattleQuestRetryData* retry = BattleQuestRetryData::create();
    // Without a full save the four leading fields are written as 0 and the stamina keys are left
    // out, so a set-up from this dictionary does not overwrite stamina figures.
    EXPECT_EQ(battletest::canonical(retry->restoredLoadData(nullptr)),
              "{act_use=i:0,retry_can=i:0,retry_on=i:0,retry_recovery_on=i:0,}");
    engine::Dictionary* setup = battletest::textDictionary({{"retry_on", "1"}});
    EXPECT_EQ(retry->restoredLoadDataFast(nullptr, setup), setup);
    EXPECT_EQ(battletest::canonical(setup), "{retry_on=s:\"1\",}") << "no quick save changes nothing";
    // With no set-up dictionary a new one is made. The text "1" is stored as the integer 1, and
    // the two flags absent from the quick save are written as 0.
    engine::Dictionary* made = retry->restoredLoadDataFast(battletest::textDictionary({{"retry_can", "1"}}), nullptr);
    EXPECT_EQ(battletest::canonical(made), "{retry_can=i:1,retry_on=i:0,retry_recovery_on=i:0,}");
}

// The first four fields always (0 when absent); a stamina figure only when the dictionary holds
// it, so a battle-start document (which has none) leaves them to the stamina request.
TEST_F(BattleQuestRetryDataTest, TheSetUpDictionaryGivesTheFirstFourFieldsAndTheStaminaItHolds)
{
    // None of the values read below is 5, so a field that still shows 5 was not touched.
    BattleQuestRetryData* retry = retryOf(5, 5, 5, 5);
    retry->setupWithData(nullptr);
    EXPECT_EQ(fieldsOf(retry), (std::vector<int>{5, 5, 5, 5, 40, 120, 3}));
    // Texts and integer objects are both accepted as numbers. The absent retry_on drops from 5 to
    // 0, whereas of the stamina figures only `act` is present and changes, from 40 to 77.
    engine::Dictionary* data = battletest::textDictionary({{"retry_can", "1"}, {"act_use", "8"}, {"act", "77"}});
    data->setObject(engine::Integer::create(1), "retry_recovery_on");
    retry->setupWithData(data);
    EXPECT_EQ(fieldsOf(retry), (std::vector<int>{1, 0, 1, 8, 77, 120, 3}));
}

TEST_F(BattleQuestRetryDataTest, TheResultDocumentGivesAllFields)
{
    BattleQuestRetryData* retry = retryOf(5, 5, 5, 5);
    retry->setupWithJson(nullptr);
    EXPECT_EQ(fieldsOf(retry), (std::vector<int>{5, 5, 5, 5, 40, 120, 3}));
    // `act` is given as text and still read as 55; need_recovery matches none of the fields
    // checked here.
    KWJSON* json = KWJSON::createWithJSONString(R"({"retry_can":1,"retry_on":1,"retry_recovery_on":0,"act_use":10,)"
                                                R"("act":"55","act_max":120,"act_recovery_num":2,"need_recovery":1})");
    ASSERT_NE(json, nullptr);
    retry->setupWithJson(json);
    EXPECT_EQ(fieldsOf(retry), (std::vector<int>{1, 1, 0, 10, 55, 120, 2}));
    // Here the stamina figures are reset as well, unlike in setupWithData, which keeps those its
    // dictionary does not hold.
    retry->setupWithJson(KWJSON::createWithJSONString(R"({"act_max":9})"));
    EXPECT_EQ(fieldsOf(retry), (std::vector<int>{0, 0, 0, 0, 0, 9, 0})) << "absent fields are 0";
}

} // namespace
