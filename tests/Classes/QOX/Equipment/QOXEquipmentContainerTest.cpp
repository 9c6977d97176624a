/*
 * Checks how an equipment container builds its records, filters them, sorts them and turns page
 * choices into both. Most tests load seven records from a JSON reply, give each its master from
 * the table, and compare plain lists of contents ids, so an expected result reads as places in the
 * reply. Filtering only marks records as valid or not, while sorting reorders the list itself. The
 * sort direction is a static flag shared by every container, so it has to be set before an
 * expected order means anything.
 */
#include "Classes/QOX/ModelFixture.h"
#include "Classes/QOX/StrictWeakOrdering.h"

#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Equipment/QOXEquipmentContainer.h"
#include "QOX/Equipment/QOXEquipmentFilter.h"
#include "QOX/Equipment/QOXEquipmentFilterCategory.h"
#include "QOX/Equipment/QOXEquipmentFilterCondition.h"
#include "QOX/Equipment/QOXEquipmentFilterCreator.h"
#include "QOX/Equipment/QOXEquipmentFilterRare.h"
#include "QOX/Equipment/QOXEquipmentSortCondition.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <random>
#include <string>
#include <vector>

// The sorted orders are worked out by hand in tests/data/QOX/unit_models_expected.txt.

namespace {

class QOXEquipmentContainerTest : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        installMaster("mst_equipment.plist");
        // The flag is static, so a value left by an earlier test would carry over into this one.
        // TearDown puts it back for the same reason: the sort test, for one, ends with it false.
        QOXEquipmentContainer::isDescOrder = true;
        _container = QOXEquipmentContainer::create();
    }
    void TearDown() override
    {
        QOXEquipmentContainer::isDescOrder = true;
        _container.reset();
        ModelFixture::TearDown();
    }

    static EquipmentMasterData* table() { return QOXStaticDataCollection::sharedInstance()->getEquipmentMaster(); }
    // The reply's records with their masters, as an equipment page builds its list.
    void fill()
    {
        const std::string text =
            engine::FileUtils::getInstance()->getStringFromFile(testData("QOX/equipment_list_reply.json"));
        auto* reply = DataConverter::toDictionaryObject(KWJSON::JSONObjectWithString(text));
        ASSERT_NE(reply, nullptr);
        _container->initEquipmentsWithParameter(DataConverter::toArrayObject(reply->objectForKey("equipments")));
        for (engine::Ref* object : *_container->getEquipments()) {
            auto* equipment = static_cast<QOXEquipment*>(object);
            // The master's own m_eq_id is the key of the lookup, so the reply must have filled it
            // by now. The full table record then takes the master's place.
            equipment->setMaster(table()->getRecordByMasterId(static_cast<long>(equipment->getMaster().m_eq_id)));
        }
    }
    // A contents id goes on naming the same record after a sort, whereas the index follows the
    // record's new place in the list.
    QOXEquipment* record(int id) const { return static_cast<QOXEquipment*>(_container->getContentsById(id)); }
    std::vector<int> order() const
    {
        std::vector<int> ids;
        _container->pickOutContentsIds(ids);
        return ids;
    }
    std::vector<int> validIds() const
    {
        std::vector<int> ids;
        _container->pickOutContentsIdsByValid(ids, true);
        return ids;
    }

    engine::RefPtr<QOXEquipmentContainer> _container;
};

TEST_F(QOXEquipmentContainerTest, BuildsFromRepliesAndMasters)
{
    // A count of zero or less returns null. The call with -1 comes after three records were made
    // and must leave those three in place.
    EXPECT_EQ(_container->initEquipments(0), nullptr);
    EXPECT_EQ(_container->getEquipmentByMemberEqId(10), nullptr);
    engine::Array* made = _container->initEquipments(3);
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(made->count(), 3U);
    EXPECT_EQ(static_cast<QOXEquipment*>(made->getObjectAtIndex(2))->getIndex(), 2);
    EXPECT_EQ(_container->initEquipments(-1), nullptr);
    EXPECT_EQ(_container->getEquipments()->count(), 3U);

    _container->initEquipmentsWithMaster(nullptr);
    _container->initEquipmentsWithMaster(table()->getRecords());
    std::vector<int> masters;
    for (engine::Ref* object : *_container->getEquipments()) {
        masters.push_back(static_cast<QOXEquipment*>(object)->getMaster().m_eq_id);
    }
    EXPECT_EQ(masters, (std::vector<int>{7001, 7002, 7003, 7004, 7005}));

    fill();
    EXPECT_EQ(order(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(record(2)->getParameter().in_deck, 1);
    EXPECT_EQ(record(2)->getMaster().name, "Knight Shield");
    // Both ids lie beyond 2147483647, the largest signed 32-bit value, and 2147483648 is just one
    // past it. They cover ids that need 64 bits all the way from the JSON text to the lookup.
    EXPECT_EQ(_container->getEquipmentByMemberEqId(9000000000LL), record(6));
    EXPECT_EQ(_container->getEquipmentByMemberEqId(2147483648LL), record(1));
    EXPECT_EQ(_container->getEquipmentByMemberEqId(1), nullptr);

    EXPECT_TRUE(QOXEquipmentContainer::isUnitExist(_container->getEquipments()));
    // Records 1 and 3 are both among those the not-equipped filter keeps in the next test, so this
    // array answers false, while the full list answers true.
    engine::Array* unworn = engine::Array::create();
    unworn->addObject(record(1));
    unworn->addObject(record(3));
    EXPECT_FALSE(QOXEquipmentContainer::isUnitExist(unworn));
    EXPECT_FALSE(QOXEquipmentContainer::isUnitExist(engine::Array::create()));

    // The status is relative to the unit given, here 101. Records 0, 3 and 4, which get a status
    // other than 0, are the ones filter 4 keeps in the next test, and the rest are the ones filter
    // 5 keeps.
    QOXEquipmentContainer::setDedicatedStatus(_container->getEquipments(), 101);
    std::vector<int> statuses;
    for (engine::Ref* object : *_container->getEquipments()) {
        statuses.push_back(static_cast<QOXEquipment*>(object)->getDedicatedStatus());
    }
    EXPECT_EQ(statuses, (std::vector<int>{2, 0, 0, 1, 1, 0, 0}));
}

TEST_F(QOXEquipmentContainerTest, FiltersByIdAndTogether)
{
    fill();
    struct Case {
        int id;
        std::function<void(QOXEquipmentFilter*)> setUp;
        std::vector<int> valid;
    };
    // A rare filter with no rarity added matches nothing, as the second row shows. Filters 2 and 3
    // split the seven records between them, {0, 2} against {1, 3, 4, 5, 6}, and so do filters 4
    // and 5. The casts are static, so a row's id must match the filter class its lambda names.
    const Case cases[] = {
        {0, [](QOXEquipmentFilter* f) { static_cast<QOXEquipmentFilterRare*>(f)->addRare(4); }, {1, 2}},
        {0, [](QOXEquipmentFilter*) {}, {}},
        {1, [](QOXEquipmentFilter* f) { static_cast<QOXEquipmentFilterCategory*>(f)->addCategory(1); }, {0, 3, 4}},
        {1, [](QOXEquipmentFilter* f) { static_cast<QOXEquipmentFilterCategory*>(f)->addCategory(4); }, {}},
        {2, [](QOXEquipmentFilter*) {}, {0, 2}},
        {3, [](QOXEquipmentFilter*) {}, {1, 3, 4, 5, 6}},
        {4, [](QOXEquipmentFilter*) {}, {0, 3, 4}},
        {5, [](QOXEquipmentFilter*) {}, {1, 2, 5, 6}},
    };
    for (const Case& c : cases) {
        // Every record is made valid again first, so the ids read afterwards come from this case's
        // filter alone.
        QOXEquipmentContainer::resetFilter(_container->getEquipments());
        QOXEquipmentFilter* made = QOXEquipmentFilterCreator::createFilter(c.id);
        ASSERT_NE(made, nullptr) << c.id;
        c.setUp(made);
        QOXEquipmentContainer::filter(_container->getEquipments(), made);
        EXPECT_EQ(validIds(), c.valid) << "filter " << c.id;
    }
    EXPECT_EQ(QOXEquipmentFilterCreator::createFilter(6), nullptr);

    QOXEquipmentContainer::resetFilter(_container->getEquipments());
    // A list of filters keeps only the records that pass all of them: rarity 4 gives {1, 2}, not
    // equipped gives {1, 3, 4, 5, 6}, and they share only record 1. The text between the two
    // filters is skipped and does not empty the result.
    engine::Array* filters = engine::Array::create();
    auto* rare = static_cast<QOXEquipmentFilterRare*>(QOXEquipmentFilterCreator::createFilter(0));
    rare->addRare(4);
    filters->addObject(rare);
    filters->addObject(engine::String::create("not a filter"));
    filters->addObject(QOXEquipmentFilterCreator::createFilter(QOXEquipmentFilterCreator::NON_EQUIPPED));
    QOXEquipmentContainer::filter(_container->getEquipments(), filters);
    EXPECT_EQ(validIds(), (std::vector<int>{1}));
    QOXEquipmentContainer::resetFilter(_container->getEquipments());
    EXPECT_EQ(validIds().size(), 7U);
}

TEST_F(QOXEquipmentContainerTest, EverySortIdBothWaysWithItsTieBreak)
{
    struct Case {
        int sortId;
        std::vector<int> descending;
        std::vector<int> ascending;
    };
    // Ascending is not simply descending read backwards, because records equal in the sorted value
    // keep the same order among themselves both ways. In sort 4 the groups are {0, 2}, {1, 4, 3},
    // {5} and {6}; ascending turns the groups round but still lists 1, 4, 3 inside theirs. Sort 10
    // has no ties here, so its two lists are exact reverses.
    const Case cases[] = {
        {2, {0, 2, 1, 6, 4, 3, 5}, {5, 4, 3, 6, 2, 1, 0}},
        {4, {0, 2, 1, 4, 3, 5, 6}, {6, 5, 1, 4, 3, 0, 2}},
        {5, {0, 4, 3, 2, 1, 5, 6}, {6, 5, 2, 1, 4, 3, 0}},
        {6, {0, 4, 3, 2, 1, 6, 5}, {2, 1, 6, 5, 4, 3, 0}},
        {7, {2, 1, 5, 0, 6, 4, 3}, {0, 6, 4, 3, 5, 1, 2}},
        {8, {2, 1, 0, 6, 4, 3, 5}, {0, 6, 4, 3, 5, 2, 1}},
        {9, {0, 6, 2, 1, 4, 3, 5}, {2, 1, 4, 3, 5, 0, 6}},
        {10, {6, 1, 5, 0, 3, 2, 4}, {4, 2, 3, 0, 5, 1, 6}},
    };
    fill();
    for (const Case& c : cases) {
        QOXEquipmentContainer::isDescOrder = true;
        ASSERT_TRUE(_container->sortByPriority(c.sortId, _container->getEquipments()));
        EXPECT_EQ(order(), c.descending) << "sort " << c.sortId << " descending";
        EXPECT_EQ(record(order()[0])->getIndex(), 0);
        QOXEquipmentContainer::isDescOrder = false;
        _container->sortByPriority(c.sortId, _container->getEquipments());
        EXPECT_EQ(order(), c.ascending) << "sort " << c.sortId << " ascending";
    }
    // The master's sort value rises whatever the direction flag says, so both passes expect the
    // same list. Values are compared instead of ids, which leaves the order of the two 2s and of
    // the two 5s open.
    for (bool desc : {true, false}) {
        QOXEquipmentContainer::isDescOrder = desc;
        _container->sortBySortId(_container->getEquipments());
        std::vector<int> sorts;
        for (int id : order()) {
            sorts.push_back(record(id)->getMaster().sort);
        }
        EXPECT_EQ(sorts, (std::vector<int>{1, 2, 2, 3, 5, 5, 8}));
    }
    // Ids 1 and 3 have no equipment sort: the call reports false and the list must stay as the
    // last sort left it.
    const std::vector<int> before = order();
    EXPECT_FALSE(_container->sortByPriority(1, _container->getEquipments()));
    EXPECT_FALSE(_container->sortByPriority(3, _container->getEquipments()));
    EXPECT_EQ(order(), before);
}

TEST_F(QOXEquipmentContainerTest, ConditionsAndTheirPictures)
{
    QOXEquipmentSortCondition sort;
    EXPECT_EQ(sort.getSortPriority(), 2);
    EXPECT_TRUE(sort.isDescOrder());
    struct Case {
        int rare, equipped, dedicated, category;
        std::vector<std::string> files;
    };
    // Pictures come in the order rarity, equipped, dedicated. Equipped 1 and 2 give icon30 and
    // icon31, dedicated 1 and 2 give icon32 and icon33, and a category adds no picture. Values
    // outside the known ones, such as rarity -1 or 6, equipped 3 and dedicated 7, would add
    // nothing either.
    const Case cases[] = {
        {3, 2, 0, 0, {"phtml/img/qox/common/icon_rarity3.png", "phtml/img/qox/sort/icon31.png"}},
        {0, 0, 0, 2, {}},
        {5, 1, 1, 1,
         {"phtml/img/qox/common/icon_rarity5.png", "phtml/img/qox/sort/icon30.png", "phtml/img/qox/sort/icon32.png"}},
        {1, 3, 2, 0, {"phtml/img/qox/common/icon_rarity1.png", "phtml/img/qox/sort/icon33.png"}},
        {-1, 0, 7, 0, {}},
        {6, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        QOXEquipmentFilterCondition condition;
        EXPECT_EQ(condition.getRareFilter(), 0);
        condition.setRareFilter(c.rare);
        condition.setEquippedFilter(c.equipped);
        condition.setDedicatedFilter(c.dedicated);
        condition.setCategoryFilter(c.category);
        EXPECT_EQ(QOXEquipmentFilterCondition::getFilterFiles(condition), c.files) << c.rare;
    }
}

TEST_F(QOXEquipmentContainerTest, AnArrayHoldingOtherThingsIsLeftAsItIs)
{
    fill();
    // Sorted by rarity in the descending order set by the fixture, record 0 would lead and record
    // 5 would come last. Finding record 5 still in front shows that the text in the array stopped
    // the sort.
    engine::Array* mixed = engine::Array::create();
    mixed->addObject(record(5));
    mixed->addObject(engine::String::create("x"));
    mixed->addObject(record(0));
    _container->sortByRare(mixed);
    EXPECT_EQ(mixed->getObjectAtIndex(0), record(5));
    EXPECT_TRUE(logged("something other than its records"));
}

TEST_F(QOXEquipmentContainerTest, EveryOrderIsAStrictWeakOrdering)
{
    // The fixed seed makes the records repeatable from run to run. The narrow ranges let many
    // records tie on one value and differ on another, which is where an inconsistent comparator
    // shows.
    std::mt19937 random(161);
    auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    std::vector<engine::RefPtr<QOXEquipment>> records;
    for (int i = 0; i < 36; ++i) {
        QOXEquipment* equipment = QOXEquipment::create(i);
        equipment->getMaster().rare = pick(1, 3);
        equipment->getMaster().sort = pick(1, 3);
        QOXEquipment::Parameter& p = equipment->getParameter();
        p.level = pick(0, 2);
        p.hp = pick(0, 2);
        p.atk = pick(0, 2);
        p.def = pick(0, 2);
        p.re = pick(0, 2);
        p.spd = pick(0, 2);
        p.t_member_eq_id = pick(1, 4) * 3000000000LL;
        records.emplace_back(equipment);
    }
    std::vector<std::pair<std::string, QOXEquipmentContainer::EquipmentLessThan>> orders;
    for (int sortId : {2, 4, 5, 6, 7, 8, 9, 10}) {
        orders.emplace_back("sort " + std::to_string(sortId), QOXEquipmentContainer::comparatorOfSortId(sortId));
    }
    orders.emplace_back("master sort", QOXEquipmentContainer::compareBySortId);
    orders.emplace_back("tie-break", QOXEquipmentContainer::compareByCommon);
    for (bool desc : {true, false}) {
        QOXEquipmentContainer::isDescOrder = desc;
        for (const auto& [name, less] : orders) {
            ASSERT_TRUE(less) << name;
            std::vector<QOXEquipment*> items;
            for (const auto& r : records) {
                items.push_back(r.get());
            }
            // Standard sorting needs a strict weak ordering and has undefined behaviour without
            // one. Each comparator is tried under both values of the shared flag, since a tie
            // handled well one way can contradict itself the other way.
            const int faults = strictWeakOrderingFaults(items, less);
            EXPECT_EQ(faults, 0) << name << (desc ? " descending" : " ascending");
        }
    }
}

} // namespace

// The pages' own choices, as the sort panel hands them back: every filter they name narrows the
// list together, and a choice of 0 (or an unknown equipped or dedicated value) names none.
TEST_F(QOXEquipmentContainerTest, PageConditionsFilterTogetherAndReplaceTheLastFiltering)
{
    fill();
    struct Case {
        int category, rare, equipped, dedicated;
        std::vector<int> valid;
    };
    // The row {1, 0, 2, 2} combines {0, 3, 4}, {1, 3, 4, 5, 6} and {1, 2, 5, 6}, which have no
    // record in common. The row after it names no filter and expects all seven back without a
    // resetFilter call, so filterByCondition must drop the marks of the call before it.
    const Case cases[] = {
        {0, 0, 0, 0, {0, 1, 2, 3, 4, 5, 6}},
        {1, 0, 0, 0, {0, 3, 4}},
        {0, 4, 0, 0, {1, 2}},
        {0, 4, 2, 0, {1}},
        {0, 0, 1, 0, {0, 2}},
        {1, 0, 0, 1, {0, 3, 4}},
        {0, 0, 0, 2, {1, 2, 5, 6}},
        {1, 0, 2, 2, {}},
        {0, 0, 3, 3, {0, 1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        QOXEquipmentFilterCondition condition;
        condition.setCategoryFilter(c.category);
        condition.setRareFilter(c.rare);
        condition.setEquippedFilter(c.equipped);
        condition.setDedicatedFilter(c.dedicated);
        _container->filterByCondition(condition);
        EXPECT_EQ(validIds(), c.valid) << c.category << " " << c.rare << " " << c.equipped << " " << c.dedicated;
    }
}

TEST_F(QOXEquipmentContainerTest, PageSortConditionSetsTheSharedDirection)
{
    fill();
    QOXEquipmentSortCondition sort;
    sort.setSortPriority(10);
    sort.setDescOrder(false);
    // The condition's direction is written to the static flag, so it also holds for later sorts of
    // other containers.
    _container->sortByCondition(sort);
    EXPECT_FALSE(QOXEquipmentContainer::isDescOrder);
    const std::vector<int> ascending = order();
    sort.setDescOrder(true);
    _container->sortByCondition(sort);
    EXPECT_TRUE(QOXEquipmentContainer::isDescOrder);
    std::vector<int> descending = order();
    // The reversal matches only because sort 10 has no ties in these records; with sort 4, tied
    // records would stand in the same order both ways.
    std::reverse(descending.begin(), descending.end());
    EXPECT_EQ(descending, ascending);
    // A sort id equipment has no sort for keeps the order it had.
    sort.setSortPriority(3);
    sort.setDescOrder(false);
    const std::vector<int> before = order();
    _container->sortByCondition(sort);
    EXPECT_EQ(order(), before);
}

TEST(QOXEquipmentSortConditionTest, LabelNamesTheSortAndItsDirection)
{
    // Ids without a label of their own, here 1, 3, 0 and 21, fall back to "Type". Descending adds
    // a triangle pointing down and ascending one pointing up.
    const std::pair<int, const char*> names[] = {{2, "Rarity"}, {4, "Level"}, {5, "HP"}, {6, "ATK"}, {7, "DEF"},
                                                 {8, "RCV"},    {9, "SPD"},   {10, "Got"}, {1, "Type"}, {3, "Type"},
                                                 {0, "Type"},   {21, "Type"}};
    for (const auto& [id, name] : names) {
        EXPECT_EQ(QOXEquipmentSortCondition::labelText(id, true), std::string(name) + "\u25BC") << id;
        EXPECT_EQ(QOXEquipmentSortCondition::labelText(id, false), std::string(name) + "\u25B2") << id;
    }
}
