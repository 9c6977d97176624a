/*
 * Checks the container of a player's units: filling it from a reply or from the master table,
 * finding units, cutting ids into rows, filtering and sorting. The fixture supplies the container,
 * the reply records and the helpers that read the order back as unit ids. Filters mark units valid
 * or invalid without taking them out, while sorts rearrange the list itself. The direction of a
 * sort is one static flag, isDescOrder, which a test sets before it sorts. The last test runs the
 * comparators on random units, because the hand-made lists reach just a few combinations.
 */
#include "Classes/QOX/StrictWeakOrdering.h"
#include "Classes/QOX/Unit/UnitListFixture.h"

#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "Core/Widget/ContentsCreationAssigner.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitContainer.h"
#include "QOX/Unit/QOXUnitFilter.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

// The sorted orders are worked out by hand in tests/data/QOX/unit_models_expected.txt.

namespace {

// Accepts the units of one rarity.
class RareFilter : public QOXUnitFilter {
public:
    // Hands itself to the autorelease pool, so it must be made with new and needs no delete at the
    // place of use.
    explicit RareFilter(int rare) : _rare(rare) { autorelease(); }
    bool isValid(QOXUnit* unit) override { return unit->getMaster().rare == _rare; }

private:
    int _rare;
};

// Stands for a page's data source: makes unit records and counts them.
class CountingAssigner : public ContentsCreationAssigner {
public:
    Contents* contentsToCreation(int id) override
    {
        ++made;
        return QOXUnit::create(id);
    }
    int made = 0;
};

class QOXUnitContainerTest : public UnitListFixture {
protected:
    // The place each unit itself believes it has, read in list order; 0, 1, 2 and so on means that
    // the numbers agree with the list.
    std::vector<int> indices() const
    {
        std::vector<int> out;
        for (engine::Ref* object : *_container->getUnits()) {
            out.push_back(static_cast<QOXUnit*>(object)->getIndex());
        }
        return out;
    }
};

TEST_F(QOXUnitContainerTest, FillsFromAReplyAndFindsUnits)
{
    CountingAssigner assigner;
    // The assigner is asked once for each of the eight records, and the ids run from 0 in the
    // order of the reply.
    _container->initUnitsWithParameter(replyUnits(), &assigner);
    EXPECT_EQ(assigner.made, 8);
    EXPECT_EQ(order(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    QOXUnit* second = _container->getUnitById(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getMaster().m_card_id, 102);
    // Member card ids go beyond 32 bits, hence the LL.
    EXPECT_EQ(second->getParameter().t_member_card_id, 5000000002LL);
    EXPECT_EQ(second->getInDeckStatus(), 0); // read only through setDeckStatus
    EXPECT_EQ(second->getAssigner(), &assigner);

    // Starts at a value that neither call gives back, so it shows that the index is written both
    // on a hit and, as -1, on a miss.
    int index = 99;
    EXPECT_EQ(_container->getUnitById(6, index)->getParameter().t_member_card_id, 900);
    EXPECT_EQ(index, 6);
    EXPECT_EQ(_container->getUnitById(42, index), nullptr);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(_container->getUnitByMemberCardId(5000000004LL), _container->getUnitById(3));
    EXPECT_EQ(_container->getUnitByMemberCardId(1), nullptr);
    EXPECT_EQ(_container->getLeaderUnit(), _container->getUnitById(2));
    EXPECT_EQ(_container->getUnitsByCardId(101)->count(), 2U);
    // This looks for a card id among the units held, not for a unit id.
    EXPECT_TRUE(_container->existUnit(502));
    EXPECT_FALSE(_container->existUnit(104));
    // The unknown id 42 is dropped here, while the next call puts a blank unit with id -1 in its
    // place, so that the result still matches the ids asked for one by one.
    EXPECT_EQ(_container->getUnitsById({5, 42, 0})->count(), 2U);
    engine::Array* withBlank = _container->getUnitsByIdWithInvalid({5, 42});
    ASSERT_EQ(withBlank->count(), 2U);
    auto* blank = dynamic_cast<QOXUnit*>(withBlank->getObjectAtIndex(1));
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->getId(), -1);

    // The leader is named by member card id, 900 being that of unit 6. An id nobody has leaves the
    // container without a leader and does not keep the old one.
    _container->updateLeader(900);
    EXPECT_EQ(_container->getLeaderUnit(), _container->getUnitById(6));
    _container->updateLeader(12345);
    EXPECT_EQ(_container->getLeaderUnit(), nullptr);
}

TEST_F(QOXUnitContainerTest, WithoutAnAssignerTheRecordsAreStillUnits)
{
    engine::Array* units = engine::Array::create();
    units->addObject(texts({{"2", "103"}, {"4", "10"}}));
    // An element that is no record still takes its place in the list, as a unit with default
    // values such as level 1.
    units->addObject(engine::String::create("not a unit"));
    _container->initUnitsWithParameter(units);
    ASSERT_EQ(_container->getUnits()->count(), 2U);
    ASSERT_NE(_container->getUnitById(1), nullptr);
    EXPECT_EQ(_container->getUnitById(1)->getParameter().lv, 1);
    EXPECT_EQ(_container->getUnitById(0)->getMaster().m_card_id, 103);
    // Masters and stats are the caller's steps.
    QOXUnitContainer::assignMaster(QOXStaticDataCollection::sharedInstance()->getUnitMaster()->getRecords(),
                                   _container->getUnits());
    // Runs after the masters are assigned, since the stats build on them: card 103 comes to 1000
    // hit points, and the unit without a master stays at 0.
    QOXUnitContainer::calculationUnitStatus(_container->getUnits());
    EXPECT_EQ(_container->getUnitById(0)->getParameter().hp, 1000);
    EXPECT_EQ(_container->getUnitById(1)->getParameter().hp, 0);
}

TEST_F(QOXUnitContainerTest, FillsFromTheMasterTableInItsKeyOrder)
{
    // On a container never filled, an empty table makes no list at all, so getUnits gives null and
    // not an empty array.
    _container->initUnitsWithMaster(engine::Dictionary::create());
    EXPECT_EQ(_container->getUnits(), nullptr);
    _container->initUnitsWithMaster(QOXStaticDataCollection::sharedInstance()->getUnitMaster()->getRecords());
    std::vector<int> cards;
    for (engine::Ref* object : *_container->getUnits()) {
        cards.push_back(static_cast<QOXUnit*>(object)->getMaster().m_card_id);
    }
    EXPECT_EQ(cards, (std::vector<int>{101, 102, 103, 501, 502}));
    // An empty table keeps the old list.
    _container->initUnitsWithMaster(engine::Dictionary::create());
    EXPECT_EQ(_container->getUnits()->count(), 5U);
}

TEST_F(QOXUnitContainerTest, RowCutting)
{
    // The count is the width of a row; before and after are the numbers of blank rows put around
    // the ids.
    struct Case {
        std::vector<int> ids;
        int count, before, after;
        std::vector<std::vector<int>> rows;
    };
    // Seven ids in rows of three need three rows, the last filled up with -1 as {7, -1, -1}; with
    // a blank row on each side that makes five. No ids still give one blank row, and ids that fill
    // their row exactly, as {1, 2} does, add none of their own.
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6, 7},
         3,
         1,
         1,
         {{-1, -1, -1}, {1, 2, 3}, {4, 5, 6}, {7, -1, -1}, {-1, -1, -1}}},
        {{}, 2, 0, 0, {{-1, -1}}},
        {{1, 2}, 2, 0, 2, {{1, 2}, {-1, -1}, {-1, -1}}},
    };
    for (const Case& c : cases) {
        std::vector<std::vector<int>> rows;
        QOXUnitContainer::collectUnitIdsByCount(rows, c.ids, c.count, c.before, c.after);
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_F(QOXUnitContainerTest, FiltersOnlyNarrowAndSpareThePlaceholderAndTheEquipTarget)
{
    fill();
    engine::Array* units = _container->getUnits();
    // Units 7 and 5 are made exempt in two different ways, as equip target and as placeholder.
    // Units 0 and 2 pass because their rarity is 3.
    _container->getUnitById(7)->setEquipTarget(true);
    _container->getUnitById(5)->getMaster().m_card_id = QOXUnit::PLACEHOLDER_M_CARD_ID;
    QOXUnitContainer::filter(units, new RareFilter(3));
    std::vector<int> valid;
    _container->pickOutUnitIdsByValid(valid, true);
    EXPECT_EQ(valid, (std::vector<int>{0, 2, 5, 7}));

    // A second filter never brings an invalid unit back.
    engine::Array* both = engine::Array::create();
    // No unit has both rarities, so 0 and 2 fall out now, and the units of rarity 2 already fell
    // out under the first filter. The exempt 5 and 7 remain.
    both->addObject(new RareFilter(2));
    QOXUnitContainer::filter(units, both);
    // The vector is reused without being cleared; the call replaces its contents and does not
    // append to them.
    _container->pickOutUnitIdsByValid(valid, true);
    EXPECT_EQ(valid, (std::vector<int>{5, 7}));
    std::vector<int> invalid;
    _container->pickOutUnitIdsByValid(invalid, false);
    EXPECT_EQ(invalid, (std::vector<int>{0, 1, 2, 3, 4, 6}));

    QOXUnitContainer::resetFilter(units);
    _container->pickOutUnitIdsByValid(valid, true);
    EXPECT_EQ(valid.size(), 8U);
    // An empty array of filters leaves all units valid, and so does a null list with a null
    // filter. The cast picks the overload that takes a single filter, as a bare nullptr would fit
    // the array one too.
    QOXUnitContainer::filter(units, engine::Array::create());
    QOXUnitContainer::filter(nullptr, static_cast<QOXUnitFilter*>(nullptr));
    _container->pickOutUnitIdsByValid(valid, true);
    EXPECT_EQ(valid.size(), 8U);
}

struct SortCase {
    int sortId;
    std::vector<int> descending;
    std::vector<int> ascending;
};

// Ascending is not simply descending read backwards, because ties keep their order both ways. Sort
// 1 has the groups 2 0 4, then 5 1 7, then 3 6; ascending swaps the groups around but leaves each
// as it is. Sort 10 has no ties here, so its two lists are exact mirrors.
TEST_F(QOXUnitContainerTest, EverySortIdBothWaysWithItsTieBreak)
{
    const SortCase cases[] = {
        {1, {2, 0, 4, 5, 1, 7, 3, 6}, {3, 6, 5, 1, 7, 2, 0, 4}},
        {2, {3, 6, 2, 0, 5, 1, 7, 4}, {4, 5, 1, 7, 2, 0, 3, 6}},
        {3, {2, 0, 3, 6, 5, 1, 7, 4}, {7, 4, 5, 1, 3, 6, 2, 0}},
        {4, {3, 2, 0, 6, 5, 1, 7, 4}, {4, 5, 1, 7, 6, 3, 2, 0}},
        {5, {2, 0, 3, 6, 5, 1, 7, 4}, {4, 5, 1, 7, 3, 6, 2, 0}},
        {6, {3, 6, 0, 1, 5, 2, 4, 7}, {7, 4, 2, 5, 3, 6, 0, 1}},
        {7, {2, 0, 3, 5, 1, 6, 4, 7}, {7, 4, 6, 3, 5, 1, 2, 0}},
        {8, {2, 0, 5, 1, 3, 6, 4, 7}, {7, 4, 3, 6, 0, 5, 1, 2}},
        {9, {3, 6, 5, 1, 7, 2, 0, 4}, {4, 2, 0, 5, 1, 7, 3, 6}},
        {10, {7, 5, 4, 3, 2, 1, 0, 6}, {6, 0, 1, 2, 3, 4, 5, 7}},
        {20, {2, 6, 1, 3, 0, 5, 7, 4}, {3, 0, 5, 7, 4, 6, 1, 2}},
        {21, {1, 4, 6, 3, 2, 0, 5, 7}, {3, 2, 0, 5, 7, 6, 1, 4}},
    };
    fill();
    for (const SortCase& c : cases) {
        // The flag is static and keeps its value from one sort to the next, so it is set anew
        // before each direction.
        QOXUnitContainer::isDescOrder = true;
        ASSERT_TRUE(_container->sortBySortId(c.sortId, _container->getUnits()));
        EXPECT_EQ(order(), c.descending) << "sort " << c.sortId << " descending";
        // Sorting also renumbers the units, so their indices run from 0 again in the new order.
        EXPECT_EQ(indices(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
        QOXUnitContainer::isDescOrder = false;
        _container->sortBySortId(c.sortId, _container->getUnits());
        EXPECT_EQ(order(), c.ascending) << "sort " << c.sortId << " ascending";
    }
    // These two sorts take no notice of the direction: the same order is expected with the flag on
    // and off.
    for (bool desc : {true, false}) {
        QOXUnitContainer::isDescOrder = desc;
        _container->sortByCardId(_container->getUnits());
        EXPECT_EQ(order(), (std::vector<int>{2, 0, 5, 1, 3, 6, 4, 7}));
        _container->sortBySort(_container->getUnits());
        EXPECT_EQ(order(), (std::vector<int>{5, 1, 2, 0, 3, 6, 4, 7}));
    }
    // Ids 11 and 0 name no sort; the call says so with false and leaves the list untouched.
    const std::vector<int> before = order();
    EXPECT_FALSE(_container->sortBySortId(11, _container->getUnits()));
    EXPECT_FALSE(_container->sortBySortId(0, _container->getUnits()));
    EXPECT_EQ(order(), before);
}

TEST_F(QOXUnitContainerTest, ThePlaceholderAndTheTargetsStayOnTopBothWays)
{
    fill();
    // The three kinds rank above the sort key: the placeholder first, then the equip target, then
    // the dedicated targets, and after them the ordinary units.
    _container->getUnitById(4)->getMaster().m_card_id = QOXUnit::PLACEHOLDER_M_CARD_ID;
    _container->getUnitById(1)->setEquipTarget(true);
    _container->getUnitById(7)->setDedicatedTarget(true);
    _container->getUnitById(6)->setDedicatedTarget(true);
    for (int sortId : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 21}) {
        for (bool desc : {true, false}) {
            QOXUnitContainer::isDescOrder = desc;
            _container->sortBySortId(sortId, _container->getUnits());
            const std::vector<int> ids = order();
            EXPECT_EQ(ids[0], 4) << sortId;
            EXPECT_EQ(ids[1], 1) << sortId;
            // Which of 6 and 7 comes first depends on the key and the direction, so both ways are
            // accepted here; the level sorts below pin it down.
            EXPECT_TRUE((ids[2] == 6 && ids[3] == 7) || (ids[2] == 7 && ids[3] == 6)) << sortId;
        }
    }
    // Level: the dedicated targets 6 (level 30) and 7 (level 10) go by the key among themselves.
    QOXUnitContainer::isDescOrder = true;
    _container->sortByLevel(_container->getUnits());
    // Among the ordinary units 3, 2 and 0 are tied and keep that order in both directions, with 5
    // behind them when descending and ahead when ascending.
    EXPECT_EQ(order(), (std::vector<int>{4, 1, 6, 7, 3, 2, 0, 5}));
    QOXUnitContainer::isDescOrder = false;
    _container->sortByLevel(_container->getUnits());
    EXPECT_EQ(order(), (std::vector<int>{4, 1, 7, 6, 5, 3, 2, 0}));
}

TEST_F(QOXUnitContainerTest, AnArrayHoldingOtherThingsIsLeftAsItIs)
{
    fill();
    engine::Array* mixed = engine::Array::create();
    mixed->addObject(_container->getUnitById(4));
    // One foreign object is enough for the sort to leave the array alone and write to the log.
    mixed->addObject(engine::String::create("x"));
    mixed->addObject(_container->getUnitById(3));
    _container->sortByLevel(mixed);
    EXPECT_EQ(mixed->getObjectAtIndex(0), _container->getUnitById(4));
    EXPECT_TRUE(logged("something other than its records"));
}

// Every comparison handed to the sort must be a strict weak ordering, or the sort may misplace or
// lose records: irreflexive, asymmetric, transitive, and with transitive equivalence.
TEST_F(QOXUnitContainerTest, EveryOrderIsAStrictWeakOrdering)
{
    // The fixed seed repeats the same units on each run, so a failure can be reproduced.
    std::mt19937 random(49);
    auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // Holds a reference to each unit, as no container does so here; the plain pointers collected
    // further down rely on it.
    std::vector<engine::RefPtr<QOXUnit>> units;
    for (int i = 0; i < 36; ++i) {
        QOXUnit* unit = QOXUnit::create(i);
        QOXUnit::Master& m = unit->getMaster();
        QOXUnit::Parameter& p = unit->getParameter();
        // Few distinct values, so that ties reach every step of the tie-break.
        m.m_card_id = pick(0, 9) == 0 ? QOXUnit::PLACEHOLDER_M_CARD_ID : pick(100, 103);
        m.attribute = pick(1, 3);
        m.rare = pick(1, 3);
        m.sort = pick(1, 3);
        p.cost = pick(1, 3);
        p.lv = pick(1, 3);
        p.hp = pick(1, 3);
        p.atk = pick(1, 3);
        p.def = pick(1, 3);
        p.re = pick(1, 3);
        p.spd = pick(1, 3);
        // Even the smallest step between these ids, 3000000000, is too large for a 32-bit int, so
        // a comparator that narrowed the ids or their difference would be caught.
        p.t_member_card_id = pick(1, 4) * 3000000000LL;
        p.in_deck = pick(0, 4);
        p.obtain_exp = pick(0, 2);
        // The two flags are drawn independently, about one unit in eight and one in six, so a unit
        // can be both kinds of target and a placeholder as well.
        unit->setEquipTarget(pick(0, 7) == 0);
        unit->setDedicatedTarget(pick(0, 5) == 0);
        units.emplace_back(unit);
    }
    // The comparators are fetched once, before the loop sets a direction, so they are relied on to
    // read isDescOrder whenever they are called.
    std::vector<std::pair<std::string, QOXUnitContainer::UnitLessThan>> orders;
    for (int sortId : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 21}) {
        orders.emplace_back("sort " + std::to_string(sortId), QOXUnitContainer::comparatorOfSortId(sortId));
    }
    orders.emplace_back("card id", QOXUnitContainer::compareByCardId);
    orders.emplace_back("master sort", QOXUnitContainer::compareBySort);

    for (bool desc : {true, false}) {
        QOXUnitContainer::isDescOrder = desc;
        for (const auto& [name, less] : orders) {
            // Stops at a sort id that has no comparator, before an empty one could be called.
            ASSERT_TRUE(less) << name;
            const std::string where = name + (desc ? " descending" : " ascending");
            std::vector<QOXUnit*> items;
            for (const auto& u : units) {
                items.push_back(u.get());
            }
            const int faults = strictWeakOrderingFaults(items, less);
            EXPECT_EQ(faults, 0) << where;
        }
    }
}

} // namespace
