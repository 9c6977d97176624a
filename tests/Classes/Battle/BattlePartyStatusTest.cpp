/*
 * Checks how BattlePartyStatus parses its effect string and BattleSpecialBoss its numbers, and
 * that both can be written back in a form they read again. An effect string is a comma-separated
 * list of entries with the fields attribute, kind and value split by '#'. The status counts as
 * enabled once it has both a display text and at least one parsed entry. The boss takes numbers
 * counted from 1, holds them as indexes from 0 and adds the 1 again when saving.
 */
#include "Battle/BattlePartyStatus.h"
#include "Battle/BattleSpecialBoss.h"

#include "BattleRecordFixture.h"
#include "engine/base/Dictionary.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using Effect = BattlePartyStatus::EffectData;

// One effect string with the entries and the target attributes expected from it; `name` becomes
// the name of the test instance.
struct SetupCase {
    std::string name;
    std::string setup;
    std::vector<Effect> effects;
    std::vector<int> attributes;
};

// GoogleTest prints parameters through this operator, so a failing case shows its name instead of
// its raw bytes.
std::ostream& operator<<(std::ostream& out, const SetupCase& c)
{
    return out << c.name;
}

class BattlePartyStatusSetupTest : public battletest::BattleRecordTest,
                                   public ::testing::WithParamInterface<SetupCase> {};

TEST_P(BattlePartyStatusSetupTest, ReadsItsEntriesAndTheirAttributes)
{
    const SetupCase& c = GetParam();
    BattlePartyStatus* status = BattlePartyStatus::create();
    status->setup(c.setup);
    EXPECT_EQ(status->getEffects(), c.effects);
    EXPECT_EQ(status->getTargetAttributes(), c.attributes);
    // A status that was never set up saves an empty string.
    EXPECT_EQ(BattlePartyStatus::create()->createSaveStringOfSetup(), "");
}

// NOTn stands for the attributes 1 to 6 without n, and the list is the sorted union over the
// entries: 1 together with NOT3 gives 1, 2, 4, 5, 6. Text that is no number reads as 0, so "fire"
// targets attribute 0, while NOTx excludes only 0 and keeps all six.
INSTANTIATE_TEST_SUITE_P(
    Strings, BattlePartyStatusSetupTest,
    ::testing::Values(
        SetupCase{"OneAttributeAndAllButAnother",
                  "1#atk#20,NOT3#def#10",
                  {{"1#atk#20", "1", "atk", "20"}, {"NOT3#def#10", "NOT3", "def", "10"}},
                  {1, 2, 4, 5, 6}},
        SetupCase{"FurtherFieldsAreIgnored", "2#spd#5#x#y", {{"2#spd#5#x#y", "2", "spd", "5"}}, {2}},
        SetupCase{"TwoFieldsGiveNoEntry", "4#atk", {}, {}},
        SetupCase{"AShortEntryIsDroppedBesideAGoodOne", "4#atk,5#re#3", {{"5#re#3", "5", "re", "3"}}, {5}},
        SetupCase{"ATextAttributeCountsAsZero", "fire#atk#1", {{"fire#atk#1", "fire", "atk", "1"}}, {0}},
        SetupCase{"NotOfATextIsEveryAttribute", "NOTx#atk#1", {{"NOTx#atk#1", "NOTx", "atk", "1"}}, {1, 2, 3, 4, 5, 6}},
        SetupCase{"AttributesAreListedOnce",
                  "3#a#1,3#b#2,NOT1#c#3",
                  {{"3#a#1", "3", "a", "1"}, {"3#b#2", "3", "b", "2"}, {"NOT1#c#3", "NOT1", "c", "3"}},
                  {2, 3, 4, 5, 6}}),
    [](const ::testing::TestParamInfo<SetupCase>& info) { return info.param.name; });

using BattlePartyStatusTest = battletest::BattleRecordTest;

TEST_F(BattlePartyStatusTest, ShowsOnlyWithATextAndAnEntry)
{
    BattlePartyStatus* status = BattlePartyStatus::create();
    status->setDisplayText("Fire units#attack up");
    EXPECT_EQ(status->getDisplayTextReplacedLineBreak(), "Fire units\nattack up");
    EXPECT_FALSE(status->isEnabledData()) << "no entry yet";
    // The text is already set here, so the missing third field alone keeps the status disabled.
    status->setup("1#atk");
    EXPECT_FALSE(status->isEnabledData()) << "an entry of two fields is none";
    EXPECT_EQ(status->description(), "< BattlePartyStatus > Effect data is none. ");

    status->setup("1#atk#20,2#def#5");
    EXPECT_TRUE(status->isEnabledData());
    status->setup("");
    EXPECT_EQ(status->getEffects().size(), 2u) << "an empty string leaves the list";
    EXPECT_EQ(status->createSaveStringOfSetup(), "1#atk#20,2#def#5");
    EXPECT_EQ(status->createSaveStringOfDisplay(), "Fire units#attack up");
    EXPECT_NE(status->description().find("2#def#5"), std::string::npos);

    // The two entries are still held; taking the text away is enough to disable the status.
    status->setDisplayText("");
    EXPECT_FALSE(status->isEnabledData());
}

TEST_F(BattlePartyStatusTest, TheSavedStringsSetUpTheSameStatus)
{
    BattlePartyStatus* status = BattlePartyStatus::create();
    // The empty entry and the two-field "6#x" yield nothing. The 6 among the expected attributes
    // therefore comes from NOT2 and not from the last entry.
    status->setup("NOT2#atk#20,,6#x");
    status->setDisplayText("a#b");
    BattlePartyStatus* again = BattlePartyStatus::create();
    again->setup(status->createSaveStringOfSetup());
    again->setDisplayText(status->createSaveStringOfDisplay());
    EXPECT_EQ(again->getEffects(), status->getEffects());
    EXPECT_EQ(again->getDisplayText(), "a#b");
    EXPECT_EQ(again->getTargetAttributes(), (std::vector<int>{1, 3, 4, 5, 6}));
}

// ---- special boss ------------------------------------------------------------------------------

using BattleSpecialBossTest = battletest::BattleRecordTest;

TEST_F(BattleSpecialBossTest, CountsFromOneOutsideAndFromZeroInside)
{
    struct Case {
        battletest::Texts data;
        int stage;
        int enemy;
        const char* savedNo;
        const char* savedBoss;
    };
    // "2" becomes index 1 and is saved as "2" again; an absent or unreadable number counts as 0
    // and becomes -1. The smallest int cannot be lowered by 1 without overflow, so it stays as it
    // is and is saved one higher, which makes it the one value here that does not survive the
    // round trip.
    for (const Case& c : {Case{{{"no", "2"}, {"sboss_no", "1"}}, 1, 0, "2", "1"}, Case{{}, -1, -1, "0", "0"},
                          Case{{{"no", "x"}, {"sboss_no", "-2147483648"}}, -1, INT_MIN, "0", "-2147483647"}}) {
        BattleSpecialBoss* boss = BattleSpecialBoss::create();
        boss->setupWithData(battletest::textDictionary(c.data));
        EXPECT_EQ(boss->getStageIndex(), c.stage);
        EXPECT_EQ(boss->getEnemiesIndex(), c.enemy);
        engine::Dictionary* saved = boss->createSaveData();
        EXPECT_EQ(battletest::canonical(saved),
                  battletest::canonical(battletest::textDictionary({{"no", c.savedNo}, {"sboss_no", c.savedBoss}})));
    }
    // A null dictionary leaves the initial indexes at 0, unlike an empty dictionary, which gives
    // -1 for both.
    BattleSpecialBoss* untouched = BattleSpecialBoss::create();
    untouched->setupWithData(nullptr);
    EXPECT_EQ(untouched->getStageIndex(), 0);
    EXPECT_EQ(untouched->getEnemiesIndex(), 0);
}

} // namespace
