/*
 * Checks how the units of a container are filtered, picked by hand or by rule, and summed. The
 * filter tests make filters by id, run them over the container's units and read back which units
 * are still valid. The selection tests drive the selector, which hands out numbers counting from
 * 1. Those numbers sit on the units themselves, so a test can set them directly, and the
 * calculator finds the selection through the container alone.
 */
#include "Classes/QOX/Unit/UnitListFixture.h"

#include "QOX/Unit/QOXUnitContainerCalculator.h"
#include "QOX/Unit/QOXUnitContainerSelector.h"
#include "QOX/Unit/QOXUnitFilter.h"
#include "QOX/Unit/QOXUnitFilterAttr.h"
#include "QOX/Unit/QOXUnitFilterCreator.h"
#include "QOX/Unit/QOXUnitFilterEvoSpecialMate.h"
#include "QOX/Unit/QOXUnitFilterMaterialType.h"
#include "QOX/Unit/QOXUnitFilterRare.h"
#include "QOX/Unit/QOXUnitFilterSkill.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// The fixture's units (unit_models_expected.txt): 0 and 2 Flame Knight (101, rare 3, 2 the leader),
// 1 and 5 Water Archer (102, rare 2), 3 and 6 Wind Mage (103, rare 4; 6 below its cap), 4 Training
// Stone (501, material 1, locked), 7 Evolution Crystal (502, material 2).

namespace {

class QOXUnitSelectionTest : public UnitListFixture {
protected:
    void SetUp() override
    {
        UnitListFixture::SetUp();
        fill();
        // The selector is built on the container's raw pointer, so the container has to exist and
        // be filled by now.
        _selector = QOXUnitContainerSelector::create(_container.get());
    }
    void TearDown() override
    {
        // The selector works on the container, so it is released before the base class tears down.
        _selector.reset();
        UnitListFixture::TearDown();
    }

    std::vector<int> validIds() const
    {
        std::vector<int> ids;
        // The ids come back in list order, so a test can compare them with a fixed vector.
        _container->pickOutUnitIdsByValid(ids, true);
        return ids;
    }
    // Container id to selection number of every selected unit, in list order.
    std::vector<std::pair<int, int>> numbers() const
    {
        std::vector<std::pair<int, int>> out;
        for (QOXUnit* u : _selector->getSelectedAtList()) {
            out.emplace_back(u->getId(), u->getSelectionNumber());
        }
        return out;
    }
    using Numbers = std::vector<std::pair<int, int>>;

    engine::RefPtr<QOXUnitContainerSelector> _selector;
};

TEST_F(QOXUnitSelectionTest, EachFilterIdAcceptsItsUnits)
{
    // One unit is marked for each of two filters: unit 3 is the one filter 9 finds and filter 10
    // leaves out, and unit 5 is the one filter 12 finds.
    unit(3)->getParameter().evo.evo_fulfill = 1;
    unit(5)->getParameter().get_today = 1;
    struct Case {
        int id;
        // Gives the new filter its values. The casts in the rows are unchecked, so the id of a row
        // must belong to the class its lambda casts to.
        std::function<void(QOXUnitFilter*)> setUp;
        std::vector<int> valid;
    };
    // Filters 0, 1, 6 and 13 accept no unit until they are given a value, while filter 11 without
    // ids accepts all eight. With 501 set, filter 11 turns away both Flame Knights, 0 and 2.
    // Several values widen a filter: rarity 1 or 2 gives 1, 4, 5 and 7.
    const Case cases[] = {
        {0, [](QOXUnitFilter* f) { static_cast<QOXUnitFilterAttr*>(f)->addAttribute(1); }, {0, 2, 4}},
        {0, [](QOXUnitFilter*) {}, {}},
        {1, [](QOXUnitFilter* f) { static_cast<QOXUnitFilterRare*>(f)->addRare(2); }, {1, 5, 7}},
        {1,
         [](QOXUnitFilter* f) {
             static_cast<QOXUnitFilterRare*>(f)->addRare(1);
             static_cast<QOXUnitFilterRare*>(f)->addRare(2);
         },
         {1, 4, 5, 7}},
        {1, [](QOXUnitFilter*) {}, {}},
        {2, [](QOXUnitFilter*) {}, {4}},
        {3, [](QOXUnitFilter*) {}, {0, 1, 2, 3, 5, 6, 7}},
        {4, [](QOXUnitFilter*) {}, {4, 7}},
        {5, [](QOXUnitFilter*) {}, {0, 1, 2, 3, 5, 6}},
        {6, [](QOXUnitFilter* f) { static_cast<QOXUnitFilterMaterialType*>(f)->addMaterialType(2); }, {7}},
        {6, [](QOXUnitFilter*) {}, {}},
        {7, [](QOXUnitFilter*) {}, {0, 1, 2, 3, 4, 5, 7}},
        {8, [](QOXUnitFilter*) {}, {6}},
        {9, [](QOXUnitFilter*) {}, {3}},
        {10, [](QOXUnitFilter*) {}, {0, 1, 2, 4, 5, 6, 7}},
        {11, [](QOXUnitFilter* f) { static_cast<QOXUnitFilterEvoSpecialMate*>(f)->setCommonIds({501}); },
         {1, 3, 4, 5, 6, 7}},
        {11, [](QOXUnitFilter*) {}, {0, 1, 2, 3, 4, 5, 6, 7}},
        {12, [](QOXUnitFilter*) {}, {5}},
        {13, [](QOXUnitFilter* f) { static_cast<QOXUnitFilterSkill*>(f)->addSkillID(3002L); }, {1, 5}},
        {13, [](QOXUnitFilter*) {}, {}},
    };
    for (const Case& c : cases) {
        // Each row starts again from unfiltered units, so its result does not depend on the row
        // before.
        QOXUnitContainer::resetFilter(_container->getUnits());
        QOXUnitFilter* made = QOXUnitFilterCreator::createFilter(c.id);
        // Ends the test before the lambda would use a null filter.
        ASSERT_NE(made, nullptr) << c.id;
        c.setUp(made);
        QOXUnitContainer::filter(_container->getUnits(), made);
        EXPECT_EQ(validIds(), c.valid) << "filter " << c.id;
    }
    // The ids run from 0 to 13; the numbers just outside that range give null.
    EXPECT_EQ(QOXUnitFilterCreator::createFilter(14), nullptr);
    EXPECT_EQ(QOXUnitFilterCreator::createFilter(-1), nullptr);

    // A material of kind 5 passes the skill filter whatever its skill.
    unit(7)->getMaster().mate_type = 5;
    QOXUnitContainer::resetFilter(_container->getUnits());
    // This filter gets no skill id, and in the table above such a filter accepted no unit, so unit
    // 7 can pass only through its kind.
    QOXUnitContainer::filter(_container->getUnits(), QOXUnitFilterCreator::createFilter(13));
    EXPECT_EQ(validIds(), (std::vector<int>{7}));
}

TEST_F(QOXUnitSelectionTest, FiltersTogetherKeepOnlyUnitsPassingAll)
{
    engine::Array* filters = engine::Array::create();
    auto* rare = static_cast<QOXUnitFilterRare*>(QOXUnitFilterCreator::createFilter(QOXUnitFilterCreator::RARE));
    // Rarity 3 or 4 leaves 0, 2, 3 and 6. None of these is locked, and of the four only 6 is below
    // its level cap, so 6 alone remains.
    rare->addRare(3);
    rare->addRare(4);
    filters->addObject(rare);
    filters->addObject(QOXUnitFilterCreator::createFilter(QOXUnitFilterCreator::NO_LOCKED));
    filters->addObject(QOXUnitFilterCreator::createFilter(QOXUnitFilterCreator::OTHER_LEVEL_MAX));
    QOXUnitContainer::filter(_container->getUnits(), filters);
    EXPECT_EQ(validIds(), (std::vector<int>{6}));
    // The placeholder and the equip target are never narrowed.
    QOXUnitContainer::resetFilter(_container->getUnits());
    unit(0)->getMaster().m_card_id = QOXUnit::PLACEHOLDER_M_CARD_ID;
    unit(1)->setEquipTarget(true);
    QOXUnitContainer::filter(_container->getUnits(), filters);
    // Without the exemption both would drop out: unit 0 is at its level cap, and unit 1 has rarity
    // 2.
    EXPECT_EQ(validIds(), (std::vector<int>{0, 1, 6}));
}

TEST_F(QOXUnitSelectionTest, ManualSelectionTakesTheSmallestFreeNumber)
{
    EXPECT_EQ(_selector->getNextSelectionNumber(), 1);
    for (int id : {0, 1, 2}) {
        EXPECT_EQ(idsOf(_selector->selectByID(id, 5, false, false)), (std::vector<int>{id}));
    }
    EXPECT_EQ(numbers(), (Numbers{{0, 1}, {1, 2}, {2, 3}}));
    // Without the align flag the gap stays and is taken next.
    EXPECT_EQ(idsOf(_selector->selectByID(1, 5, false, false)), (std::vector<int>{1}));
    // Choosing a selected unit again takes its number away: unit 1 loses number 2, and units 0 and
    // 2 keep 1 and 3.
    EXPECT_EQ(numbers(), (Numbers{{0, 1}, {2, 3}}));
    EXPECT_EQ(_selector->getNextSelectionNumber(), 2);
    _selector->selectByID(3, 5, false, false);
    EXPECT_EQ(numbers(), (Numbers{{0, 1}, {2, 3}, {3, 2}}));
    // The numbers come back in ascending order, although in list order the units hold 1, 3, 2.
    EXPECT_EQ(_selector->getSelectionNumbers(), (std::vector<int>{1, 2, 3}));
    // With the align flag the rest close up in their order.
    EXPECT_EQ(idsOf(_selector->unselectByID(0, true, false)), (std::vector<int>{0, 2, 3}));
    // Before this call units 3 and 2 held 2 and 3; they move down to 1 and 2. The returned list
    // names the renumbered units as well as the one taken out.
    EXPECT_EQ(numbers(), (Numbers{{2, 2}, {3, 1}}));
    EXPECT_EQ(_selector->getSelectedBySelectionNumber(2), unit(2));
    EXPECT_EQ(_selector->getSelectedBySelectionNumber(3), nullptr);
    // An id that is not in the container gives null instead of an empty list.
    EXPECT_EQ(_selector->selectByID(42, 5, false, false), nullptr);
    EXPECT_EQ(idsOf(_selector->unselectBySelectionNumber(1, false, false)), (std::vector<int>{3}));
    EXPECT_EQ(_selector->countSelected(), 1);
    EXPECT_EQ(idsOf(_selector->unselect()), (std::vector<int>{2}));
    EXPECT_EQ(_selector->countSelected(), 0);
}

TEST_F(QOXUnitSelectionTest, TheLimitAndTheSameUnitRule)
{
    for (int id : {0, 1, 3}) {
        _selector->selectByID(id, 3, false, false);
    }
    // Three units already fill the limit of 3, so the call gives null and leaves unit 5 without a
    // number.
    EXPECT_EQ(_selector->selectByID(5, 3, false, false), nullptr);
    EXPECT_EQ(unit(5)->getSelectionNumber(), 0);
    _selector->unselect();

    // Another copy of a selected master card id is allowed by default.
    EXPECT_FALSE(_selector->checkedSameUnitIsSelected(unit(2)));
    _selector->selectByID(0, 5, false, false);
    EXPECT_TRUE(_selector->isSelectedSameUnit(unit(2)));
    // A unit does not count as its own copy: unit 0 is selected, but no other unit with its master
    // card id is.
    EXPECT_FALSE(_selector->isSelectedSameUnit(unit(0)));
    EXPECT_EQ(idsOf(_selector->selectByID(2, 5, false, false)), (std::vector<int>{2}));
    _selector->unselect();
    _selector->setSelectableSameUnit(false);
    _selector->selectByID(0, 5, false, false);
    EXPECT_EQ(_selector->selectByID(2, 5, false, false), nullptr);
    EXPECT_EQ(unit(2)->getSelectionNumber(), 0);
    // The rule stops only copies, so a unit with another master card id still goes in.
    EXPECT_EQ(idsOf(_selector->selectByID(1, 5, false, false)), (std::vector<int>{1}));
}

TEST_F(QOXUnitSelectionTest, AutomaticChoicesGoInListOrderUpToTheLimit)
{
    EXPECT_EQ(idsOf(_selector->selectByRare(2, 5)), (std::vector<int>{1, 5}));
    _selector->unselect();
    EXPECT_EQ(idsOf(_selector->selectByRare(2, 1)), (std::vector<int>{1}));
    _selector->unselect();
    // The leader (2) is skipped, and so is a unit filtered out.
    EXPECT_EQ(idsOf(_selector->selectByRare(3, 5)), (std::vector<int>{0}));
    _selector->unselect();
    unit(0)->setValid(false);
    EXPECT_EQ(idsOf(_selector->selectByRare(3, 5)), (std::vector<int>{}));
    // The locked stone is skipped until it is unlocked.
    EXPECT_EQ(idsOf(_selector->selectByMateType(1, 5)), (std::vector<int>{}));
    unit(4)->setLockStatus(false);
    EXPECT_EQ(idsOf(_selector->selectByMateType(1, 5)), (std::vector<int>{4}));
    _selector->unselect();
    // Numbers count on from the units already selected; the list order decides who is cut.
    _selector->selectByID(3, 5, false, false);
    // The limit covers the units already selected: unit 3 holds number 1, which leaves one place
    // out of two. Unit 1 takes it with number 2, and unit 5 is cut.
    EXPECT_EQ(idsOf(_selector->selectByRare(2, 2)), (std::vector<int>{1}));
    EXPECT_EQ(numbers(), (Numbers{{1, 2}, {3, 1}}));
    // The sort direction is a static flag, so it is set before the sort is called. In descending
    // order unit 5 comes ahead of unit 1 and wins the single place.
    QOXUnitContainer::isDescOrder = true;
    _container->sortByCreateDate(_container->getUnits());
    _selector->unselect();
    EXPECT_EQ(idsOf(_selector->selectByRare(2, 1)), (std::vector<int>{5}));
}

TEST_F(QOXUnitSelectionTest, ReselectClosesGapsAndSettlesSharedNumbers)
{
    unit(0)->setSelectionNumber(2);
    unit(3)->setSelectionNumber(2);
    unit(5)->setSelectionNumber(5);
    unit(6)->setSelectionNumber(1);
    EXPECT_EQ(_selector->getNextSelectionNumber(), 3);
    EXPECT_EQ(idsOf(_selector->reselect(false)), (std::vector<int>{0, 3, 5, 6}));
    // Units 0 and 3 shared number 2; the later one in the list keeps it and unit 0 is dropped.
    // Number 5 then closes up to 3.
    EXPECT_EQ(numbers(), (Numbers{{3, 2}, {5, 3}, {6, 1}}));

    _selector->unselect();
    for (int id : {0, 1, 2}) {
        _selector->selectByID(id, 5, false, false);
    }
    unit(1)->setValid(false);
    _selector->reselect(true);
    // The unit that is no longer valid loses number 2, and unit 2 moves from 3 to 2.
    EXPECT_EQ(numbers(), (Numbers{{0, 1}, {2, 2}}));
}

TEST_F(QOXUnitSelectionTest, NeighboursWrapRound)
{
    unit(6)->setSelectionNumber(1);
    unit(3)->setSelectionNumber(2);
    unit(5)->setSelectionNumber(4);
    EXPECT_EQ(_selector->getNextSelection(unit(5), 1), unit(6));
    EXPECT_EQ(_selector->getNextSelection(unit(6), 0), unit(5));
    // Only the sign of the step counts: above zero goes to the next higher number, zero or below
    // to the next lower, one neighbour at a time. Three real steps back from unit 6 would end at
    // unit 6 again.
    EXPECT_EQ(_selector->getNextSelection(unit(6), -3), unit(5));
    EXPECT_EQ(_selector->getNextSelection(unit(3), 2), unit(5));
    EXPECT_EQ(_selector->getNextSelection(unit(3), 0), unit(6));
    // A unit without a number has no neighbours.
    EXPECT_EQ(_selector->getNextSelection(unit(0), 1), nullptr);
    EXPECT_EQ(_selector->getNextSelectionNumber(), 3);
}

TEST_F(QOXUnitSelectionTest, SelectByNumberTakesTheNumberFromItsHolder)
{
    for (int id : {0, 1, 5}) {
        _selector->selectByID(id, 5, false, false);
    }
    // Unit 0 loses number 1 and unit 5 moves there from 3. Unit 5 is listed twice, so the list of
    // changed units can hold duplicates.
    EXPECT_EQ(idsOf(_selector->selectByNumber(5, 1, 0, false)), (std::vector<int>{0, 5, 5}));
    EXPECT_EQ(numbers(), (Numbers{{1, 2}, {5, 1}}));
    // The same-unit rule holds here too.
    _selector->setSelectableSameUnit(false);
    _selector->selectByID(2, 5, false, false);
    // Numbers 1 and 2 are held by units 5 and 1, so the smallest free one is 3.
    EXPECT_EQ(unit(2)->getSelectionNumber(), 3);
    // Unit 0 shares its master card id with unit 2: number 2 is freed but not taken.
    _selector->selectByNumber(0, 2, 0, false);
    EXPECT_EQ(numbers(), (Numbers{{2, 3}, {5, 1}}));
}

TEST_F(QOXUnitSelectionTest, CalculatorSumsTheSelectedUnits)
{
    engine::RefPtr<QOXUnitContainerCalculator> calculator = QOXUnitContainerCalculator::create(_container.get());
    EXPECT_EQ(calculator->getUnitContainer(), _container.get());
    EXPECT_EQ(calculator->calcSellPointInSelected(), 0);
    EXPECT_EQ(calculator->calcSellTicketInSelected(), 0);
    EXPECT_EQ(calculator->calcCostInSelected(), 0);
    // Only the stone gets tickets, so the ticket sum over the three selected units is 2.
    unit(4)->getParameter().sell_ticket = 2;
    for (int id : {0, 4, 7}) {
        _selector->selectByID(id, 5, false, false);
    }
    EXPECT_EQ(calculator->calcSellPointInSelected(), 300 + 50 + 80);
    EXPECT_EQ(calculator->calcSellTicketInSelected(), 2);
    EXPECT_EQ(calculator->calcCostInSelected(), 12 + 1 + 1);
}

} // namespace
