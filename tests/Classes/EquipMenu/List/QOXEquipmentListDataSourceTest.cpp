/*
 * Feeds list replies straight into the equipment list's data source, without opening a page, and
 * reads back what it made of them. A reply is parsed to JSON and handed to setup(), which fills
 * the back link, the counts, the container of records and the sort and filter conditions. The
 * order and validity of the records then show how those conditions were applied. The sort
 * direction also lands in a static of the container, shared by all sources, which the fixture's
 * TearDown sets back to true.
 */
#include "EquipMenu/List/QOXEquipmentListDataSource.h"

#include "Classes/EquipMenu/List/EquipmentListPageFixture.h"

#include "Core/Json/KWJSON.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Equipment/QOXEquipmentContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The valid records' owned ids in the container's order.
std::vector<long long> shownIds(const QOXEquipmentListDataSource* source)
{
    std::vector<long long> ids;
    // The array is null on a source that was set up with no reply, so call this only after a real
    // reply has been read.
    for (engine::Ref* object : *source->getContainer()->getEquipments()) {
        auto* equipment = static_cast<QOXEquipment*>(object);
        // Filtering does not take records out of the array, it only makes them invalid: of the
        // fixture's eight, four pass as weapons while count() still gives 8.
        if (equipment->isValid()) {
            ids.push_back(equipment->getParameter().t_member_eq_id);
        }
    }
    return ids;
}

} // namespace

class QOXEquipmentListDataSourceTest : public EquipmentListPageFixture {
protected:
    engine::RefPtr<QOXEquipmentListDataSource> setUpWith(const std::string& text)
    {
        engine::RefPtr<QOXEquipmentListDataSource> source(QOXEquipmentListDataSource::create());
        source->setup(KWJSON::createWithJSONString(text.c_str()));
        return source;
    }
};

TEST_F(QOXEquipmentListDataSourceTest, AFreshSourceHoldsNothingAndKeepsSoForANullReply)
{
    engine::RefPtr<QOXEquipmentListDataSource> source(QOXEquipmentListDataSource::create());
    source->setup(nullptr);
    EXPECT_EQ(source->getBackUrl(), "");
    EXPECT_EQ(source->getHasCount(), 0);
    EXPECT_EQ(source->getAllCount(), 0);
    ASSERT_NE(source->getContainer(), nullptr);
    EXPECT_EQ(source->getContainer()->getEquipments(), nullptr);
    EXPECT_EQ(source->getSortCondition().getSortPriority(), 2);
    EXPECT_TRUE(source->getSortCondition().isDescOrder());
    // 0 lets every category through. It is the value before any reply; a reply that lacks the
    // category sets 1 instead.
    EXPECT_EQ(source->getCategory(), 0);
    EXPECT_EQ(source->getFilterCondition().getRareFilter(), 0);
}

TEST_F(QOXEquipmentListDataSourceTest, TheReplyGivesTheLinkCountsRecordsAndItsSortAndFilter)
{
    auto source = setUpWith(fixtureText(kListFile));
    EXPECT_EQ(source->getBackUrl(), "/mypage/index");
    EXPECT_EQ(source->getHasCount(), 8);
    EXPECT_EQ(source->getAllCount(), 100);
    EXPECT_EQ(source->getContainer()->getEquipments()->count(), 8u);
    // Weapons by rarity, largest first: the Spear (4), the two Bows (3; the older copy first), the Sword (2).
    EXPECT_EQ(shownIds(source.get()),
              (std::vector<long long>{7000000001LL, 7000000003LL, 7000000011LL, 7000000010LL}));

    QOXEquipment* sword = source->getContainer()->getEquipmentByMemberEqId(kWornSword);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->getMaster().name, "Iron Sword");
    EXPECT_EQ(sword->getMaster().category, 1);
    // The stats the reply leaves out come from the level curve.
    EXPECT_GT(sword->getParameter().hp, 0);
}

TEST_F(QOXEquipmentListDataSourceTest, MissingMembersTakeTheirDefaults)
{
    auto source = setUpWith("{\"equipments\": [{\"t_member_eq_id\": \"7000000020\", \"m_eq_id\": \"4101\", "
                            "\"level\": \"1\", \"m_card_id\": \"0\"}]}");
    EXPECT_EQ(source->getBackUrl(), "/eq/menu");
    // The owned count is a member of its own in the reply and is not worked out from the records:
    // one record came here, yet the count is 0.
    EXPECT_EQ(source->getHasCount(), 0);
    EXPECT_EQ(source->getAllCount(), 0);
    EXPECT_EQ(source->getSortCondition().getSortPriority(), 2);
    EXPECT_TRUE(source->getSortCondition().isDescOrder());
    // Weapons unless the reply says otherwise: the vest is filtered out.
    EXPECT_EQ(source->getCategory(), 1);
    EXPECT_TRUE(shownIds(source.get()).empty());
}

TEST_F(QOXEquipmentListDataSourceTest, TheReplysChoicesAreAppliedButItsDedicatedChoiceIsNotRead)
{
    engine::RefPtr<QOXEquipmentListDataSource> source(QOXEquipmentListDataSource::create());
    QOXEquipmentFilterCondition dedicated;
    dedicated.setDedicatedFilter(2);
    source->setFilterCondition(dedicated);
    // The temporary string behind c_str() lives until the end of this whole statement, so the
    // pointer stays good while the text is parsed.
    source->setup(KWJSON::createWithJSONString(
        listTextWith({{"sort_priority", "\"4\""}, {"sort_order", "\"0\""}, {"filter_category", "\"0\""},
                      {"filter_rare", "\"3\""}, {"filter_equipped", "\"2\""}, {"filter_dedicated", "\"1\""}},
                     kListFile)
            .c_str()));
    EXPECT_EQ(source->getSortCondition().getSortPriority(), 4);
    EXPECT_FALSE(source->getSortCondition().isDescOrder());
    EXPECT_FALSE(QOXEquipmentContainer::isDescOrder);
    EXPECT_EQ(source->getFilterCondition().getRareFilter(), 3);
    EXPECT_EQ(source->getFilterCondition().getEquippedFilter(), 2);
    // Still the 2 given before setup(), although the reply says 1.
    EXPECT_EQ(source->getFilterCondition().getDedicatedFilter(), 2);
    // Rarity 3, nobody wears it, dedicated to nobody, every category, by level smallest first.
    EXPECT_EQ(shownIds(source.get()), (std::vector<long long>{7000000011LL, 7000000012LL}));
}

TEST_F(QOXEquipmentListDataSourceTest, AWornRecordKnowsWhetherItIsMadeForItsWearer)
{
    struct Case {
        const char* wearer;
        // 1 when the wearer is the unit the piece is made for, 2 when another unit wears it, 0
        // when m_card_id is "0" and nobody does.
        int status;
    };
    // The Ember Spear is made for the unit of master 10011.
    for (const Case& c : std::vector<Case>{{"10011", 1}, {"10012", 2}, {"0", 0}}) {
        auto source = setUpWith(
            std::string("{\"equipments\": [{\"t_member_eq_id\": \"7000000001\", \"m_eq_id\": \"4002\", "
                        "\"level\": \"5\", \"m_card_id\": \"") +
            c.wearer + "\"}]}");
        QOXEquipment* spear = source->getContainer()->getEquipmentByMemberEqId(7000000001LL);
        ASSERT_NE(spear, nullptr);
        EXPECT_EQ(spear->getDedicatedStatus(), c.status) << c.wearer;
        // Holds for all three wearers, so the value does not depend on the dedicated status.
        EXPECT_GT(spear->getParameter().sp_atk, 0) << "the dedicated set is filled as well";
    }
}

TEST_F(QOXEquipmentListDataSourceTest, TheHeldConditionsSortAndFilterEveryRecordAgain)
{
    auto source = setUpWith(fixtureText(kListFile));
    source->setCategory(2);
    QOXEquipmentSortCondition byLevel;
    byLevel.setSortPriority(4);
    byLevel.setDescOrder(true);
    source->setSortCondition(byLevel);
    source->sortAndFilter();
    EXPECT_EQ(shownIds(source.get()), (std::vector<long long>{7000000012LL, 7000000002LL}));
    // Going from two armour pieces back to all eight works only if each pass judges the whole
    // array afresh, including the records the last pass made invalid.
    source->setCategory(0);
    source->sortAndFilter();
    EXPECT_EQ(shownIds(source.get()).size(), 8u);
}
