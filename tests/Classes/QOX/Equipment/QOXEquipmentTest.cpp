/*
 * Checks the equipment model on a few master records: how a level becomes stats, how master data
 * and sent values meet in one piece, and which text a sort id shows. The tests build a piece from
 * a master id and a dictionary of sent values, run a calculation on it and read the result back
 * from its parameter. The master table must be installed first, because the pieces take their
 * records from it by id.
 */
#include "Classes/QOX/ModelFixture.h"

#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Equipment/QOXEquipment.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <gtest/gtest.h>

#include <vector>

// Expected values are worked out by hand in tests/data/QOX/unit_models_expected.txt.

namespace {

class QOXEquipmentTest : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        installMaster("mst_equipment.plist");
    }
    // The piece is created with id 0, since the master id arrives with the record. Null for owned
    // stands for a piece without sent values.
    static QOXEquipment* withMaster(int mEqId, engine::Dictionary* owned)
    {
        QOXEquipment* equipment = QOXEquipment::create(0);
        equipment->setMaster(QOXStaticDataCollection::sharedInstance()->getEquipmentMaster()->getRecordByMasterId(
            static_cast<long>(mEqId)));
        equipment->setParameter(owned);
        return equipment;
    }
};

TEST_F(QOXEquipmentTest, TheLevelCurveInSinglePrecision)
{
    struct Case {
        int max, base, lvMax, level, expected;
    };
    // The result is base plus (max - base) / lvMax x level, cut down to a whole number: 7 over 3
    // levels gives 2.33 at level 1, so 2, and 4.67 at level 2, so 4. A level above the cap is not
    // held back (level 12 of 10 gives 130), and a cap of 0 or less gives base.
    const Case cases[] = {
        {110, 10, 10, 3, 40}, {110, 10, 10, 10, 110}, {110, 10, 10, 0, 10}, {7, 0, 3, 1, 2},
        {7, 0, 3, 2, 4},      {110, 10, 10, 12, 130}, {50, 5, 0, 0, 5},     {50, 5, 0, 4, 5},
        {50, 5, -2, 4, 5},    {50, 5, -2, -2, 5},    {1, 0, 3, 3, 1},      {100, 0, 7, 3, 42},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QOXEquipment::calculationParam(c.max, c.base, c.lvMax, c.level), c.expected)
            << c.max << " " << c.base << " " << c.lvMax << " " << c.level;
    }
}

TEST_F(QOXEquipmentTest, MasterAndOwnedParts)
{
    QOXEquipment* bare = QOXEquipment::create(3);
    EXPECT_EQ(bare->getId(), 3);
    EXPECT_EQ(bare->getMaster().rare, 1);
    EXPECT_EQ(bare->getMaster().name, "");
    // Null is accepted by all three calls and leaves the master id at 0, which is separate from
    // the id 3 given to create.
    bare->setMaster(nullptr);
    bare->setParameter(nullptr);
    bare->assignMasterEquipmentId(nullptr);
    EXPECT_EQ(bare->getMaster().m_eq_id, 0);

    QOXEquipment* sword = withMaster(7001, texts({{"level", "3"}, {"hp", "25"}, {"m_card_id", "101"},
                                                  {"in_deck", "1"}, {"t_member_eq_id", "9007199254740993"}}));
    const QOXEquipment::Master& m = sword->getMaster();
    EXPECT_EQ(m.m_eq_id, 7001);
    EXPECT_EQ(m.sort, 5);
    EXPECT_EQ(m.name, "Iron Sword");
    EXPECT_EQ(m.rare, 2);
    EXPECT_EQ(m.eqtype, 4);
    EXPECT_EQ(m.desc, "A plain blade.");
    EXPECT_EQ(m.category, 1);
    EXPECT_EQ(m.def_paralysis, 5);
    EXPECT_EQ(m.lv_max, 10);
    EXPECT_EQ(m.m_card_ids, (std::vector<int>{101, 205}));
    const QOXEquipment::Parameter& p = sword->getParameter();
    // This is 2^53 + 1, which a double cannot hold; parsing it through one would end in 992.
    EXPECT_EQ(p.t_member_eq_id, 9007199254740993LL);
    EXPECT_TRUE(sword->isEquipped());
    EXPECT_EQ(sword->getEquippedUnitMasterId(), 101);
    EXPECT_EQ(p.in_deck, 1);

    // The dedicated list is emptied by a record without column "9".
    sword->setMaster(QOXStaticDataCollection::sharedInstance()->getEquipmentMaster()->getRecordByMasterId(7002L));
    EXPECT_FALSE(sword->isDedicated());

    QOXEquipment* owned = QOXEquipment::create(0);
    owned->assignMasterEquipmentId(texts({{"level", "1"}}));
    EXPECT_EQ(owned->getMaster().m_eq_id, 0);
    owned->assignMasterEquipmentId(texts({{"m_eq_id", "7003"}}));
    EXPECT_EQ(owned->getMaster().m_eq_id, 7003);
}

TEST_F(QOXEquipmentTest, DedicatedStatusAndTheCurveItFills)
{
    QOXEquipment* sword = withMaster(7001, texts({{"level", "3"}, {"atk", "25"}}));
    // The list of 7001 is {101, 205}. A card on it gives 1, a card missing from it gives 2, and a
    // piece without a list gives 0 for the card asked here.
    EXPECT_EQ(sword->getDedicatedStatusByCardId(205), 1);
    EXPECT_EQ(sword->getDedicatedStatusByCardId(300), 2);
    EXPECT_EQ(withMaster(7002, nullptr)->getDedicatedStatusByCardId(101), 0);

    // Dedicated to 101: hp 20 + floor(190 / 10 x 3) = 77; the sent attack stays.
    sword->calculationStatus(101);
    EXPECT_EQ(sword->getParameter().hp, 77);
    EXPECT_EQ(sword->getParameter().atk, 25);
    // calculationStatus put the dedicated value into hp itself, so sp_hp stays 0;
    // calculationStatusSeparate below keeps the two lines apart.
    EXPECT_EQ(sword->getParameter().sp_hp, 0);

    QOXEquipment* other = withMaster(7001, texts({{"level", "3"}}));
    other->calculationStatus(300);
    // Card 300 is not on the list, so the plain line applies (40, not 77), and attack is worked
    // out because none was sent.
    EXPECT_EQ(other->getParameter().hp, 40);
    EXPECT_EQ(other->getParameter().atk, 15);

    QOXEquipment* both = withMaster(7001, texts({{"level", "3"}}));
    both->calculationStatusSeparate();
    EXPECT_EQ(both->getParameter().hp, 40);
    EXPECT_EQ(both->getParameter().sp_hp, 77);
    EXPECT_EQ(both->getParameter().sp_atk, 30);

    // Not dedicated: the dedicated line is left at 0 between the ends.
    QOXEquipment* armour = withMaster(7002, texts({{"level", "1"}}));
    const QOXEquipment::Parameter curve = armour->getCalculationParam();
    EXPECT_EQ(curve.hp, 2);
    EXPECT_EQ(curve.def, 12);
    EXPECT_EQ(curve.sp_hp, 0);

    // A level cap of 0 gives the level-0 values at every level.
    QOXEquipment* charm = withMaster(7003, texts({{"level", "4"}}));
    charm->calculationStatus();
    EXPECT_EQ(charm->getParameter().spd, 5);
}

TEST_F(QOXEquipmentTest, InfoTextBySortId)
{
    QOXEquipment* sword = withMaster(7001, texts({{"level", "7"}, {"hp", "1"}, {"atk", "2"}, {"def", "3"},
                                                  {"re", "4"}, {"spd", "5"}}));
    // Ids 5 to 9 read hp, atk, def, re and spd in that order, 4 and 10 both give the level with a
    // plus, and 3 and 1 give an empty text.
    const std::pair<int, const char*> cases[] = {{2, "2"}, {4, "+7"}, {10, "+7"}, {5, "1"}, {6, "2"},
                                                 {7, "3"}, {8, "4"},  {9, "5"},   {3, ""},  {1, ""}};
    for (const auto& [sortId, text] : cases) {
        EXPECT_EQ(sword->getEquipmentInfoBySortType(sortId), text) << sortId;
    }
    sword->getParameter().level = 0;
    EXPECT_EQ(sword->getEquipmentInfoBySortType(4), "0");
}

} // namespace
