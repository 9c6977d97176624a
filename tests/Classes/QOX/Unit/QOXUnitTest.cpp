/*
 * Checks how a unit is read from dictionaries, joined with its master record and given its stats,
 * equipment and display texts. A unit takes its owned part first, then its master card id, then
 * the record found by that id, and computes last, since the calculation needs both the level and
 * the master's ranges. Values already sent are kept and only zeros are filled in. Further tests
 * call the growth and cost rules directly with tables of edge cases.
 */
#include "Classes/QOX/ModelFixture.h"

#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Unit/QOXUnit.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <gtest/gtest.h>

#include <string>

// Expected values are worked out by hand in tests/data/QOX/unit_models_expected.txt.

namespace {

class QOXUnitTest : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        // The tests look up units in the shared static data, so the master tables are installed
        // before each one.
        installMasters();
    }

    static engine::Dictionary* unitMaster(int id)
    {
        return QOXStaticDataCollection::sharedInstance()->getUnitMaster()->getRecordByMasterId(static_cast<long>(id));
    }
    // A unit read as the lists read one: owned part, master id, master record, stats.
    static QOXUnit* owned(engine::Dictionary* dictionary)
    {
        QOXUnit* unit = QOXUnit::create(0);
        unit->setParameter(dictionary);
        unit->assignMasterCardId(dictionary);
        // The lookup uses the id stored by the line before, so the two cannot change places.
        unit->setMaster(unitMaster(unit->getMaster().m_card_id));
        // Comes last, because it fills zero stats from the level in the owned part and the ranges
        // in the master.
        unit->calculationStatus();
        return unit;
    }
    static engine::Dictionary* equipment(const char* mEqId, const char* level, const char* hp)
    {
        return texts({{"m_eq_id", mEqId}, {"level", level}, {"hp", hp}});
    }
};

TEST_F(QOXUnitTest, NumberedKeysWinOverNamedKeysAndAbsentKeysTakeTheirDefaults)
{
    QOXUnit* unit = QOXUnit::create(4);
    // Level comes under both keys, and the numbered "4" wins over "lv", giving 7 and not 9. Where
    // only a name is present, as with lv_max, the name is used.
    engine::Dictionary* d = texts({{"4", "7"}, {"lv", "9"}, {"lv_max", "40"}, {"17", "1"}, {"exp", "1234"},
                                   {"per", "0.5"}, {"restExp", "66"}, {"eq_name", "Iron Sword"}, {"29", "1"},
                                   {"hp", "0"}, {"atk", "321"}, {"sell_ticket", "2"}, {"leader", "1"}});
    unit->setParameter(d);
    const QOXUnit::Parameter& p = unit->getParameter();
    EXPECT_EQ(unit->getId(), 4);
    EXPECT_EQ(p.lv, 7);
    EXPECT_EQ(p.lv_max, 40);
    EXPECT_EQ(p.skill_lv, 1);
    EXPECT_EQ(p.eq_open_num, 1);
    EXPECT_TRUE(unit->isLocked());
    EXPECT_TRUE(unit->isLeader());
    EXPECT_EQ(p.exp, 1234);
    EXPECT_FLOAT_EQ(p.per, 0.5f);
    EXPECT_EQ(p.restExp, "66");
    EXPECT_EQ(p.eq_name, "Iron Sword");
    // This flag comes from key "29", which has no name to fall back on.
    EXPECT_TRUE(unit->isGetToday());
    EXPECT_EQ(p.hp, 0);
    EXPECT_EQ(p.atk, 321);
    EXPECT_EQ(p.sell_ticket, 2);
    EXPECT_FALSE(unit->isEquippedMulti());

    // With no keys at all the levels default to 1, not to 0.
    QOXUnit* bare = QOXUnit::create(0);
    bare->setParameter(engine::Dictionary::create());
    EXPECT_EQ(bare->getParameter().lv, 1);
    EXPECT_EQ(bare->getParameter().lv_max, 1);
    EXPECT_EQ(bare->getParameter().skill_lv, 1);
    // A null dictionary is accepted and the level stays 1.
    bare->setParameter(nullptr);
    EXPECT_EQ(bare->getParameter().lv, 1);
}

// The table gives the name to try when a numbered key is absent. Numbers 1 and 30 are its ends; 29
// lies inside but has no name, and 0 and 31 lie outside, so these three give an empty text.
TEST_F(QOXUnitTest, KeyNamesFollowTheTable)
{
    const std::pair<int, const char*> cases[] = {{1, "t_member_card_id"}, {2, "m_card_id"}, {16, "in_deck"},
                                                 {17, "lock_flg"},        {28, "eq_name"},  {29, ""},
                                                 {30, "eq_open_num"},     {0, ""},          {31, ""}};
    for (const auto& [n, name] : cases) {
        EXPECT_EQ(QOXUnit::getBackupOfParamaterkey(n), name) << n;
    }
}

TEST_F(QOXUnitTest, SixtyFourBitIdsAreReadFromDecimalTextOnly)
{
    struct Case {
        engine::Ref* value;
        long long expected;
    };
    // 4294967297 is 2 to the power of 32 plus 1, so a 32-bit read would keep only 1. Number
    // objects give 0 even when their value is small.
    const Case cases[] = {
        {engine::String::create("9876543210123"), 9876543210123LL},
        {engine::String::create("4294967297"), 4294967297LL},
        {engine::Integer::create(12345), 0},
        {engine::Double::create(5.0), 0},
    };
    for (const Case& c : cases) {
        engine::Dictionary* d = engine::Dictionary::create();
        // The same value goes in under a name for the card id and under a number for the equipment
        // id, so both ways of finding a key are covered.
        d->setObject(c.value, "t_member_card_id");
        d->setObject(c.value, "20");
        QOXUnit* unit = QOXUnit::create(0);
        unit->setParameter(d);
        EXPECT_EQ(unit->getParameter().t_member_card_id, c.expected);
        EXPECT_EQ(unit->getParameter().t_member_eq_id, c.expected);
    }
}

TEST_F(QOXUnitTest, IntsComeAsNumbersOrTexts)
{
    engine::Dictionary* d = engine::Dictionary::create();
    // A number object under a name and a text under a number must both end up as plain ints.
    d->setObject(engine::Integer::create(12), "lv");
    d->setObject(engine::String::create("30"), "5");
    d->setObject(engine::Integer::create(101), "m_card_id");
    QOXUnit* unit = QOXUnit::create(0);
    unit->setParameter(d);
    unit->assignMasterCardId(d);
    EXPECT_EQ(unit->getParameter().lv, 12);
    EXPECT_EQ(unit->getParameter().lv_max, 30);
    EXPECT_EQ(unit->getMaster().m_card_id, 101);
    // disp_m_card_id was 0 when read: the master sets it.
    unit->setMaster(unitMaster(101));
    EXPECT_EQ(unit->getParameter().disp_m_card_id, 101);
}

TEST_F(QOXUnitTest, TheMasterRecordFillsEveryColumn)
{
    QOXUnit* unit = QOXUnit::create(0);
    // A new unit has rarity 1 and attribute 1 before any record is set, and a null record leaves
    // its master id at 0.
    EXPECT_EQ(unit->getMaster().rare, 1);
    EXPECT_EQ(unit->getMaster().attribute, 1);
    unit->setMaster(nullptr);
    EXPECT_EQ(unit->getMaster().m_card_id, 0);
    unit->setMaster(unitMaster(101));
    const QOXUnit::Master& m = unit->getMaster();
    EXPECT_EQ(m.m_card_id, 101);
    EXPECT_EQ(m.name, "Flame Knight");
    EXPECT_EQ(m.rare, 3);
    EXPECT_EQ(m.rare_max, 4);
    EXPECT_EQ(m.move, 2);
    EXPECT_EQ(m.cost, 5);
    EXPECT_EQ(m.lv_max, 10);
    EXPECT_EQ(m.lv_max_thr, 15);
    EXPECT_EQ(m.description, "A knight of the ember guard.");
    EXPECT_EQ(m.command1_id, 11);
    EXPECT_EQ(m.command2_id, 12);
    EXPECT_EQ(m.leader_skill_id, 3001);
    EXPECT_EQ(m.pic_id, 1101);
    EXPECT_EQ(m.sort, 20);
    EXPECT_EQ(m.spd_max_thr, 300);
    EXPECT_EQ(m.sell_point, 300);
    EXPECT_EQ(m.evo_mate1_id, 501);
    EXPECT_EQ(m.evo_mate2_id, 502);
    // The cost table is kept as text here; it is taken apart only when a cost is asked for by
    // level.
    EXPECT_EQ(m.cost_max_thr, "12#7,15#9");
    EXPECT_FLOAT_EQ(m.size, 1.5f);
    EXPECT_EQ(m.grow, 1);
    // This holds for a unit that has only its master record, without any owned data read.
    EXPECT_TRUE(unit->isLimitBreak());
}

// Up to the cap a stat runs from the base at level 1 to the maximum at the cap; beyond it, a
// second range runs on to the threshold's maximum.
TEST_F(QOXUnitTest, StatsByLevelFollowTheGrowthRules)
{
    struct Case {
        const char* name;
        int base, max, maxThr, lvMax, lvMaxThr, level, grow;
        int expected;
    };
    // Growth 0 and 2 follow a straight line: level 5 of 10 gives 100 + 900 x 4 / 9 = 500, and 37 +
    // 486 x 16 / 29 = 305.1 is cut to 305. Growth 1 lies above the line and 3 below it, here by
    // 150 at level 5 and by 60 at level 9.
    const Case cases[] = {
        {"early level 5", 100, 1000, 1000, 10, 10, 5, 1, 650},
        {"late level 5", 100, 1000, 1000, 10, 10, 5, 3, 350},
        {"linear level 5", 100, 1000, 1000, 10, 10, 5, 0, 500},
        {"early level 9", 100, 1000, 1000, 10, 10, 9, 1, 960},
        {"late level 9", 100, 1000, 1000, 10, 10, 9, 3, 840},
        {"linear level 9", 100, 1000, 1000, 10, 10, 9, 2, 900},
        {"early level 2", 50, 500, 500, 10, 10, 2, 1, 130},
        {"late level 2", 50, 500, 500, 10, 10, 2, 3, 70},
        {"early uneven", 37, 523, 523, 30, 30, 17, 1, 392},
        {"late uneven", 37, 523, 523, 30, 30, 17, 3, 217},
        {"linear uneven", 37, 523, 523, 30, 30, 17, 0, 305},
        {"early single precision", 0, 396, 396, 10, 10, 5, 1, 242},
        {"late single precision", 0, 100, 100, 30, 30, 19, 3, 45},
        {"level 1 with cap 1", 10, 99, 99, 1, 1, 1, 1, 10},
        {"at the cap even when the threshold equals it", 100, 1000, 1500, 10, 10, 10, 1, 1000},
        {"at the threshold", 100, 1000, 1500, 10, 15, 15, 1, 1500},
        {"range level 13", 100, 1000, 1500, 10, 15, 13, 1, 1300},
        {"range uneven", 37, 523, 777, 30, 45, 37, 3, 641},
        {"above the cap with the threshold at it", 100, 1000, 1500, 10, 10, 12, 1, 1000},
        {"above the cap with the threshold below it", 100, 1000, 1500, 10, 8, 12, 1, 1000},
        {"above a cap of 0 without threshold", 100, 1000, 1500, 0, 0, 5, 1, 1000},
        {"below a cap of 1", 100, 1000, 1500, 1, 1, 0, 1, 100},
    };
    // Past the cap the line is straight whatever the growth: level 13 gives 1000 + 500 x 3 / 5 =
    // 1300, and 523 + 254 x 7 / 15 = 641.5 is cut to 641. If the threshold is not above the cap,
    // the value stays at the normal maximum. A cap of 1 has no steps between base and maximum, and
    // level 1 then gives the base.
    for (const Case& c : cases) {
        EXPECT_EQ(QOXUnit::calculationParam(c.base, c.max, c.maxThr, c.lvMax, c.lvMaxThr, c.level, c.grow), c.expected)
            << c.name;
    }
}

// Each entry is a level and a cost, and the last entry in the text whose level has been reached
// decides. Level 75 reaches 60 and 70, so the cost is 25. In "80#30,60#20" level 85 reaches both,
// and the later 60 wins with 20.
TEST_F(QOXUnitTest, CostTablesAreReadInTextOrder)
{
    struct Case {
        const char* table;
        int lvMax, lvMaxThr, level, expected;
    };
    // The plain cost 9 stays when the level is not above the cap or the table is empty. A cap
    // equal to the threshold does not switch the table off. Parts that are no numbers read as 0,
    // so "65#" gives cost 0 at level 70.
    const Case cases[] = {
        {"60#20,70#25,80#30", 50, 80, 75, 25}, {"60#20,70#25,80#30", 50, 80, 80, 30},
        {"60#20,70#25,80#30", 50, 80, 50, 9},  {"80#30,60#20", 50, 90, 85, 20},
        {"80#30,60#20", 50, 50, 85, 20},       {"60#20,70#25", 90, 80, 85, 9},
        {"", 50, 80, 85, 9},                   {"x#y,65#", 50, 80, 70, 0},
    };
    for (const Case& c : cases) {
        QOXUnit::Master m;
        m.cost = 9;
        m.lv_max = c.lvMax;
        m.lv_max_thr = c.lvMaxThr;
        m.cost_max_thr = c.table;
        EXPECT_EQ(m.getCostByLevel(c.level), c.expected) << c.table << " at " << c.level;
    }
}

TEST_F(QOXUnitTest, CalculationFillsOnlyFieldsStillZero)
{
    // Flame Knight (early growth) at level 5 with attack sent by the server.
    QOXUnit* unit = owned(texts({{"2", "101"}, {"4", "5"}, {"10", "999"}}));
    const QOXUnit::Parameter& p = unit->getParameter();
    // Early growth gives 650 of 1000 at level 5, while the attack that was sent stays 999 instead
    // of being computed.
    EXPECT_EQ(p.hp, 650);
    EXPECT_EQ(p.atk, 999);
    EXPECT_EQ(p.def, 260);
    EXPECT_EQ(p.re, 195);
    EXPECT_EQ(p.spd, 130);
    EXPECT_EQ(p.cost, 5);

    // In the limit-break range the cost table gives the cost.
    QOXUnit* broken = owned(texts({{"2", "101"}, {"4", "13"}, {"5", "15"}}));
    EXPECT_EQ(broken->getParameter().hp, 1300);
    EXPECT_EQ(broken->getParameter().spd, 260);
    // The record's table is "12#7,15#9": level 13 has reached only 12, so the cost is 7, and level
    // 15 gives 9 further down.
    EXPECT_EQ(broken->getParameter().cost, 7);
    EXPECT_TRUE(broken->isLimitBroke());
    // The unit's own level cap was sent as 15, so 13 is past the normal cap of 10 but not yet at
    // the top.
    EXPECT_FALSE(broken->isLevelMax());
    QOXUnit* top = owned(texts({{"2", "101"}, {"4", "15"}, {"5", "15"}}));
    EXPECT_EQ(top->getParameter().hp, 1500);
    EXPECT_EQ(top->getParameter().cost, 9);
    EXPECT_TRUE(top->isLevelMax());
}

TEST_F(QOXUnitTest, AUnitWithoutMasterRecordKeepsTheServerStats)
{
    // Here only the sent values can count: health and cost keep them, and the attack that was not
    // sent stays 0.
    QOXUnit* unit = owned(texts({{"2", "999"}, {"4", "30"}, {"9", "1234"}, {"8", "6"}}));
    EXPECT_EQ(unit->getParameter().hp, 1234);
    EXPECT_EQ(unit->getParameter().atk, 0);
    EXPECT_EQ(unit->getParameter().cost, 6);
}

TEST_F(QOXUnitTest, EquipmentSlotsComeFromEquipmentsAndAddTheirStats)
{
    engine::Dictionary* slots = engine::Dictionary::create();
    // Iron Sword (dedicated to 101) at level 3, Lucky Charm with 12 speed sent; "4" and "x" are no slots.
    slots->setObject(equipment("7001", "3", "0"), "1");
    engine::Dictionary* charm = texts({{"m_eq_id", "7003"}, {"level", "2"}, {"spd", "12"}});
    slots->setObject(charm, "3");
    slots->setObject(equipment("7002", "1", "0"), "4");
    // Slot 2 holds a text instead of a dictionary, so it has to stay empty.
    slots->setObject(engine::String::create("7002"), "2");
    engine::Dictionary* d = texts({{"2", "101"}, {"4", "5"}, {"30", "3"}});
    // The slots have to be in the dictionary before the unit is read, because reading the owned
    // part also builds the equipment.
    d->setObject(slots, "equipments");
    QOXUnit* unit = owned(d);

    EXPECT_TRUE(unit->isEquippedMulti());
    EXPECT_EQ(unit->getEquippedNum(), 2);
    EXPECT_FALSE(unit->isEquipped(2));
    EXPECT_TRUE(unit->isEquipped(1));
    // Key "30" opened three slots and only two are filled.
    EXPECT_FALSE(unit->isFullEquipped());
    EXPECT_EQ(unit->getEquipmentIdByCategory(1), 7001);
    // An empty slot gives id -1, and a slot number outside the range gives null.
    EXPECT_EQ(unit->getEquipmentIdByCategory(2), -1);
    EXPECT_EQ(unit->getEquipmentByCategory(4), nullptr);
    // The sword is dedicated to the wearer: hp 20 + floor(190 / 10 x 3) = 77, atk 0 + floor(100 / 10 x 3) = 30.
    const QOXEquipment::Parameter sword = unit->getEquipmentByCategory(1)->getParameter();
    EXPECT_EQ(sword.hp, 77);
    EXPECT_EQ(sword.atk, 30);
    // The charm has a level cap of 0: its sent speed stays, its hp is the level-0 value 0.
    EXPECT_EQ(unit->getEquipmentByCategory(3)->getParameter().spd, 12);
    const QOXEquipment::Parameter total = unit->getEquipmentTotalParam();
    EXPECT_EQ(total.hp, 77);
    EXPECT_EQ(total.atk, 30);
    EXPECT_EQ(total.spd, 12);
    // Levels are not added up: the pieces have levels 3 and 2, yet the total keeps 0.
    EXPECT_EQ(total.level, 0);
    const QOXUnit::Parameter& p = unit->getParameter();
    // The unit's stats already include the equipment, while the eq_ fields keep the added share
    // apart.
    EXPECT_EQ(p.hp, 650 + 77);
    EXPECT_EQ(p.atk, 325 + 30);
    EXPECT_EQ(p.spd, 130 + 12);
    EXPECT_EQ(p.eq_hp, 77);
    EXPECT_EQ(p.eq_atk, 30);
    EXPECT_EQ(p.eq_def, 0);
    EXPECT_EQ(p.eq_spd, 12);

    unit->setEquipmentDedicatedStatus(102);
    // The sword belongs to card 101, so asking for 102 gives it status 2; the charm is dedicated
    // to no card and has 0.
    EXPECT_EQ(unit->getEquipmentByCategory(1)->getDedicatedStatus(), 2);
    EXPECT_EQ(unit->getEquipmentByCategory(3)->getDedicatedStatus(), 0);
    // Setting null empties the slot, and only the charm remains.
    unit->setEquipmentByCategory(nullptr, 1);
    EXPECT_EQ(unit->getEquippedNum(), 1);
    // Without a slot number this asks whether anything at all is worn.
    EXPECT_TRUE(unit->isEquipped());
    // Reading new data without equipment clears what was worn before.
    unit->setParameter(texts({{"4", "5"}}));
    EXPECT_FALSE(unit->isEquippedMulti());
    EXPECT_FALSE(unit->isEquipped());
}

TEST_F(QOXUnitTest, EvolutionListStatusTestsAndTopPriority)
{
    engine::Dictionary* list = engine::Dictionary::create();
    list->setObject(texts({{"m_card_id", "104"}, {"colle", "1"}}), "a");
    list->setObject(engine::String::create("not a dictionary"), "b");
    list->setObject(texts({{"m_card_id", "104"}, {"colle", "0"}}), "c");
    list->setObject(texts({{"m_card_id", "105"}, {"colle", "true"}}), "d");
    engine::Dictionary* d = texts({{"2", "101"}, {"evo_fulfill", "1"}, {"evo_lack_lv", "3"}, {"16", "2"}});
    d->setObject(list, "evo_list");
    QOXUnit* unit = owned(d);
    // The text entry is skipped, so three of the four entries remain.
    EXPECT_EQ(unit->getParameter().evo_list.size(), 3U);
    // Card 104 is listed once as collected and once as not, and counts as not collected. Card 105
    // shows that the text "true" is accepted like "1", and a card that is not listed gives false.
    EXPECT_FALSE(unit->isCollectEvoUnit(104));
    EXPECT_TRUE(unit->isCollectEvoUnit(105));
    EXPECT_FALSE(unit->isCollectEvoUnit(106));
    EXPECT_TRUE(unit->isFulfillEvolution());
    EXPECT_EQ(unit->getEvoCondition().evo_lack_lv, 3);
    // The party status is read only on request.
    EXPECT_EQ(unit->getInDeckStatus(), 0);
    // Key "16" was in the data from the start but takes effect only through this call.
    unit->setDeckStatus(d);
    EXPECT_EQ(unit->getInDeckStatus(), 2);
    unit->setLockStatus(texts({{"lock_flg", "1"}}));
    EXPECT_TRUE(unit->isLocked());

    EXPECT_EQ(unit->getCategory(), 0);
    EXPECT_TRUE(unit->isFilterTarget());
    EXPECT_EQ(unit->getSortOrderOfTopPriority(), 0);
    unit->setDedicatedTarget(true);
    // The priorities rise from 0 for a plain unit over 1 for a dedicated one to 2 for the equip
    // target, which outranks dedication when both are set.
    EXPECT_EQ(unit->getSortOrderOfTopPriority(), 1);
    EXPECT_TRUE(unit->isFilterTarget());
    unit->setEquipTarget(true);
    EXPECT_EQ(unit->getSortOrderOfTopPriority(), 2);
    // The equip target is exempt from filtering, unlike a unit that is only dedicated; the
    // placeholder below is exempt too.
    EXPECT_FALSE(unit->isFilterTarget());

    QOXUnit* placeholder = QOXUnit::create(0);
    placeholder->getMaster().m_card_id = QOXUnit::PLACEHOLDER_M_CARD_ID;
    EXPECT_EQ(placeholder->getCategory(), 1);
    EXPECT_EQ(placeholder->getSortOrderOfTopPriority(), 100);
    EXPECT_FALSE(placeholder->isFilterTarget());
}

TEST_F(QOXUnitTest, DisplayTextsBySortId)
{
    // No stats are sent, so the texts show computed values: 650, 325, 260, 195 and 130 for sort
    // ids 5 to 9.
    QOXUnit* unit = owned(texts({{"2", "101"}, {"4", "5"}}));
    // Sort ids without a value of their own show the level. The ids 11 and 0 are unknown and give
    // an empty text.
    const std::pair<int, const char*> cases[] = {{1, "Lv5"},  {4, "Lv5"},  {10, "Lv5"}, {20, "Lv5"}, {21, "Lv5"},
                                                 {2, "3"},    {3, "5"},    {5, "650"},  {6, "325"},  {7, "260"},
                                                 {8, "195"},  {9, "130"},  {11, ""},    {0, ""}};
    for (const auto& [sortId, text] : cases) {
        EXPECT_EQ(unit->getUnitInfoBySortType(sortId), text) << sortId;
    }
}

} // namespace
