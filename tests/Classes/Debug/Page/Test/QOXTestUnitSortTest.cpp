// The unit sort test page: its ten made-up units and rows, every sort priority against the
// container's order and the summary, a sort chosen twice, an unknown priority.
#include "Classes/Debug/Page/Test/UnitTestPageFixture.h"

#include "Core/MasterData/UnitMasterData.h"
#include "Debug/Page/Test/QOXTestUnitSort.h"
#include "Debug/Page/Test/QOXTestUnitSortDataNode.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitContainer.h"
#include "QOX/Unit/QOXUnitSortCondition.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace {

// First line of the summary. The sorts follow after the line break, as in "sort level\nHp > R >
// [ID] > Da", or NONE before any sort was made.
constexpr const char* kHead = "sort level\n";
// Seconds stepped so that the rows reach their places. It has to be longer than the slide, or the
// checks of the places would meet rows still moving.
constexpr double kSlid = 0.6;

// The page keeps its units in a container and its rows in a separate array. A sort changes the
// order in the container, and a row finds its place through its unit's getIndex(), not through its
// own position in the array. The helpers copy either side into vectors, so the states before and
// after a sort can be compared.
class QOXTestUnitSortTest : public UnitTestPageFixture {
public:
    QOXTestUnitSort* openSortPage() { return openSeeded<QOXTestUnitSort>(QOXTestUnitSort::kPageId); }

    // Gives the units in the container's present order. The vector owns nothing, and one taken
    // earlier keeps the old order when the container is sorted again.
    static std::vector<QOXUnit*> unitsOf(QOXTestUnitSort* page)
    {
        std::vector<QOXUnit*> units;
        for (engine::Ref* object : *page->getUnitContainer()->getUnits()) {
            units.push_back(dynamic_cast<QOXUnit*>(object));
        }
        return units;
    }
    static std::vector<int> idsOf(const std::vector<QOXUnit*>& units)
    {
        std::vector<int> ids;
        for (QOXUnit* unit : units) {
            ids.push_back(unit->getId());
        }
        return ids;
    }
    static std::vector<QOXTestUnitSortDataNode*> rowsOf(QOXTestUnitSort* page)
    {
        std::vector<QOXTestUnitSortDataNode*> rows;
        for (engine::Ref* object : *page->getDataNodes()) {
            rows.push_back(dynamic_cast<QOXTestUnitSortDataNode*>(object));
        }
        return rows;
    }
    // Entry i is the place of row i in the page's array, not the i-th place from the top. The
    // level test compares vectors from different moments and relies on entry i being the same row
    // in each.
    static std::vector<engine::Vec2> placesOf(QOXTestUnitSort* page)
    {
        std::vector<engine::Vec2> places;
        for (QOXTestUnitSortDataNode* row : rowsOf(page)) {
            places.push_back(row->getPosition());
        }
        return places;
    }
    // Builds a condition without the panel, so a test can also ask for priorities such as 11 or
    // -3.
    static QOXUnitSortCondition* conditionOf(int priority, bool descending)
    {
        QOXUnitSortCondition* condition = QOXUnitSortCondition::create();
        condition->setSortPriority(priority);
        condition->setDescOrder(descending);
        return condition;
    }
    static std::string summaryOf(QOXTestUnitSort* page)
    {
        return page->getSortInfoLabel() != nullptr ? page->getSortInfoLabel()->getString() : "(no summary)";
    }
    // Every row stands at the place of its unit's index.
    static void expectRowsAtTheirUnitsPlaces(QOXTestUnitSort* page)
    {
        const std::vector<engine::Vec2>& places = page->getRowPositions();
        for (QOXTestUnitSortDataNode* row : rowsOf(page)) {
            ASSERT_NE(row->getUnit(), nullptr);
            // A row whose unit has index 3 must stand at places[3]. The bounds are asserted before
            // the index is used on the vector. A failed ASSERT leaves this helper but not the test
            // that called it.
            const int index = row->getUnit()->getIndex();
            ASSERT_GE(index, 0);
            ASSERT_LT(index, static_cast<int>(places.size()));
            EXPECT_NEAR(row->getPositionX(), places[static_cast<std::size_t>(index)].x, 0.01f);
            EXPECT_NEAR(row->getPositionY(), places[static_cast<std::size_t>(index)].y, 0.01f)
                << "unit " << row->getUnit()->getId();
        }
    }
};

TEST_F(QOXTestUnitSortTest, TheMadeUpUnitsAreDrawnWithinTheirRangesAndShareTheirMasterRecords)
{
    // The fixed seed gives the same ten units on every run, so a value out of its range fails each
    // time and not now and then.
    engine::Random::srand48(9);
    engine::Dictionary* data = QOXTestUnitSort::createDummyData(QOXTestUnitSort::getDummyDataCount());
    auto* owned = dynamic_cast<engine::Array*>(data->objectForKey("parameter"));
    auto* masters = dynamic_cast<engine::Dictionary*>(data->objectForKey("MASTER"));
    ASSERT_NE(owned, nullptr);
    ASSERT_NE(masters, nullptr);
    ASSERT_EQ(owned->count(), 10u);
    // -1 stands for a missing value or one that is not text. The smallest low bound below is 1, so
    // such a value fails its range check.
    auto number = [](engine::Dictionary* dictionary, const char* key) {
        auto* value = dynamic_cast<engine::String*>(dictionary->objectForKey(key));
        return value != nullptr ? std::stoll(value->getString()) : -1;
    };
    // Both ends belong to the range: lv may be 10 as well as 20.
    struct Range {
        const char* key;
        long long low, high;
    };
    const std::vector<Range> ownedRanges = {{"m_card_id", 10000, 69999},
                                            {"lv", 10, 20},
                                            {"hp", 20, 30},
                                            {"atk", 40, 50},
                                            {"def", 50, 60},
                                            {"re", 60, 70},
                                            {"spd", 70, 80},
                                            {"t_member_card_id", 1, 2147483647}};
    const std::vector<Range> masterRanges = {
        {UnitMasterData::KEY_ATTRIBUTE, 1, 6}, {UnitMasterData::KEY_RARE, 1, 5}, {UnitMasterData::KEY_COST, 1, 10}};
    for (engine::Ref* object : *owned) {
        auto* unit = dynamic_cast<engine::Dictionary*>(object);
        ASSERT_NE(unit, nullptr);
        for (const Range& range : ownedRanges) {
            EXPECT_GE(number(unit, range.key), range.low) << range.key;
            EXPECT_LE(number(unit, range.key), range.high) << range.key;
        }
        char key[16];
        // The master records are filed under the card id written as decimal text, so the id 50143
        // is looked up as "50143". Two units that drew the same id find the same record.
        std::snprintf(key, sizeof key, "%lld", number(unit, "m_card_id"));
        auto* master = dynamic_cast<engine::Dictionary*>(masters->objectForKey(key));
        ASSERT_NE(master, nullptr) << "no master record under " << key;
        EXPECT_EQ(number(master, UnitMasterData::KEY_M_CARD_ID), number(unit, "m_card_id"));
        for (const Range& range : masterRanges) {
            EXPECT_GE(number(master, range.key), range.low) << "column " << range.key;
            EXPECT_LE(number(master, range.key), range.high) << "column " << range.key;
        }
    }
    // A count of zero must still give a data object and not null.
    EXPECT_TRUE(QOXTestUnitSort::createDummyData(0) != nullptr);
}

TEST_F(QOXTestUnitSortTest, EnteringShowsNoSortAndTenRowsInCreationOrderUnderTheTopBand)
{
    QOXTestUnitSort* page = openSortPage();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getUnitContainer(), nullptr);
    EXPECT_EQ(summaryOf(page), std::string(kHead) + "NONE");
    const std::vector<QOXUnit*> units = unitsOf(page);
    ASSERT_EQ(units.size(), 10u);
    // The ids count up from 0 in creation order, so before any sort the container's order and the
    // ids agree.
    EXPECT_EQ(idsOf(units), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    const engine::Size size = page->getContentSize();
    // Ten equal rows fill the page under the band, and row i has its lower edge i + 1 row heights
    // below it. With a page 1100 high and a band of 100, a row is 100 high, row 0 stands at 900
    // and row 9 at 0.
    const float rowHeight = (size.height - QOXTestUnitSort::kTopBand) / 10.0f;
    const std::vector<QOXTestUnitSortDataNode*> rows = rowsOf(page);
    ASSERT_EQ(rows.size(), 10u);
    // Attribute 1 to 6 against the band's colour.
    const engine::Color3B colours[] = {{127, 35, 52},  {0, 96, 131}, {0, 93, 48},
                                       {138, 130, 25}, {96, 96, 96}, {36, 23, 84}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QOXTestUnitSortDataNode* row = rows[i];
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getParent(), page);
        EXPECT_EQ(row->getUnit(), units[i]);
        EXPECT_EQ(row->getDataIndex(), static_cast<int>(i));
        EXPECT_FLOAT_EQ(row->getPositionX(), 0.0f);
        EXPECT_FLOAT_EQ(row->getPositionY(), size.height - QOXTestUnitSort::kTopBand - (i + 1) * rowHeight) << i;
        EXPECT_FLOAT_EQ(row->getContentSize().width, size.width);
        EXPECT_FLOAT_EQ(row->getContentSize().height, rowHeight);

        const QOXUnit* unit = units[i];
        EXPECT_TRUE(unit->getMaster().attribute >= 1 && unit->getMaster().attribute <= 6);
        auto* band = row->getChildByTag<engine::LayerColor>(QOXTestUnitSortDataNode::kTagColorLayer);
        ASSERT_NE(band, nullptr);
        // Attributes count from 1 and the table from 0, so attribute 6 reads colours[5].
        EXPECT_EQ(band->getColor(), colours[unit->getMaster().attribute - 1])
            << "attribute " << unit->getMaster().attribute;
        EXPECT_EQ(band->getOpacity(), 255);
        EXPECT_FLOAT_EQ(band->getContentSize().height, rowHeight);

        auto* label = row->getChildByTag<engine::Label>(QOXTestUnitSortDataNode::kTagLabel);
        ASSERT_NE(label, nullptr);
        char expected[256];
        const QOXUnit::Parameter& p = unit->getParameter();
        // The label must match to the last blank, including the two before the line break. Da is 0
        // on each of the rows.
        std::snprintf(expected, sizeof expected,
                      "[%d]  tmcID=%lld  Da=0  \nAr=%d  R=%d  C=%d  Lv=%d  Hp=%d  At=%d  De=%d  Re=%d  Sp=%d",
                      unit->getMaster().m_card_id, p.t_member_card_id, unit->getMaster().attribute,
                      unit->getMaster().rare, unit->getMaster().cost, p.lv, p.hp, p.atk, p.def, p.re, p.spd);
        EXPECT_EQ(label->getString(), expected);
        EXPECT_FLOAT_EQ(label->getPositionX(), 20.0f);
    }
}

// The name serves twice: as the start of the summary the page must show and as the suffix of the
// test's name.
struct PriorityCase {
    int priority;
    const char* name;
};

std::ostream& operator<<(std::ostream& out, const PriorityCase& c)
{
    return out << c.priority << " " << c.name;
}

class QOXTestUnitSortPriorityTest : public QOXTestUnitSortTest, public ::testing::WithParamInterface<PriorityCase> {};

TEST_P(QOXTestUnitSortPriorityTest, EachPriorityOrdersTheContainerByItsProductionSortInBothDirections)
{
    const PriorityCase& c = GetParam();
    QOXTestUnitSort* page = openSortPage();
    ASSERT_NE(page, nullptr);
    // The second pass starts from the order the first one left, so the ascending sort is tried on
    // units already sorted the other way.
    for (bool descending : {true, false}) {
        SCOPED_TRACE(descending ? "descending" : "ascending");
        // Taken before the page sorts, so both sorts start from the same order. stable_sort leaves
        // units that compare equal in that order, and the page has to do the same for the ids to
        // match.
        std::vector<QOXUnit*> expected = unitsOf(page);
        // The direction is a static of the container and comparatorOfSortId takes none, so it has
        // to be set before the comparator is fetched and used.
        QOXUnitContainer::isDescOrder = descending;
        const QOXUnitContainer::UnitLessThan lessThan = QOXUnitContainer::comparatorOfSortId(c.priority);
        ASSERT_TRUE(lessThan);
        std::stable_sort(expected.begin(), expected.end(), lessThan);
        // The page sets the direction itself.
        QOXUnitContainer::isDescOrder = !descending;

        // The container is sorted first and the rows are moved second, because the rows go by the
        // indexes that the new order gives their units.
        page->sort(*conditionOf(c.priority, descending));
        page->updateDataNodes(page->getRowPositions());
        EXPECT_EQ(idsOf(unitsOf(page)), idsOf(expected));
        // The static held the opposite value just before sort(), so a match here can only come
        // from the page.
        EXPECT_EQ(QOXUnitContainer::isDescOrder, descending);
        const std::vector<QOXUnit*> units = unitsOf(page);
        for (std::size_t i = 0; i < units.size(); ++i) {
            EXPECT_EQ(units[i]->getIndex(), static_cast<int>(i)) << "the indexes follow the order";
        }
        // The chosen sort is put in front of an ending that stays the same, even where a name then
        // comes twice: priority 2 gives "R > R > [ID] > Da".
        EXPECT_EQ(summaryOf(page), std::string(kHead) + c.name + " > R > [ID] > Da");
        EXPECT_EQ(page->getSortCondition().getSortPriority(), c.priority);
        EXPECT_EQ(page->getSortCondition().isDescOrder(), descending);
        _driver.stepSeconds(kSlid);
        expectRowsAtTheirUnitsPlaces(page);
    }
}

INSTANTIATE_TEST_SUITE_P(Priorities, QOXTestUnitSortPriorityTest,
                         ::testing::Values(PriorityCase{1, "Ar"}, PriorityCase{2, "R"}, PriorityCase{3, "C"},
                                           PriorityCase{4, "Lv"}, PriorityCase{5, "Hp"}, PriorityCase{6, "At"},
                                           PriorityCase{7, "Df"}, PriorityCase{8, "Re"}, PriorityCase{9, "Sp"},
                                           PriorityCase{10, "Da"}),
                         [](const ::testing::TestParamInfo<PriorityCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(QOXTestUnitSortTest, TheLevelSortChosenInThePanelSlidesTheRowsAndTheSameSortAgainMovesNothing)
{
    QOXTestUnitSort* page = openSortPage();
    ASSERT_NE(page, nullptr);
    // Kept so that a row on its way can later be told from one that has not left its place.
    const std::vector<engine::Vec2> start = placesOf(page);
    ASSERT_TRUE(_touches.tap(buttonTitled(page, "並び替え")));
    QOXUnitSortPanel* panel = shownSortPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getObserver(), page);
    ASSERT_TRUE(chooseInPanel(4));
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_EQ(summaryOf(page), std::string(kHead) + "Lv > R > [ID] > Da");

    // Largest level first.
    const std::vector<QOXUnit*> units = unitsOf(page);
    // Ten units share the eleven levels from 10 to 20, so neighbours may well be equal; hence GE
    // and not GT.
    for (std::size_t i = 1; i < units.size(); ++i) {
        EXPECT_GE(units[i - 1]->getParameter().lv, units[i]->getParameter().lv) << i;
    }
    // The rows are on their way: a row whose unit moved is not there yet, then all are.
    _driver.stepSeconds(0.1);
    const std::vector<engine::Vec2> moving = placesOf(page);
    _driver.stepSeconds(kSlid);
    expectRowsAtTheirUnitsPlaces(page);
    const std::vector<engine::Vec2> sorted = placesOf(page);
    int between = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        // Counts the rows that are at neither their old nor their new place. A row that jumped
        // would already be at the new one, and a row that had not set off would still be at the
        // old one.
        between += moving[i].y != sorted[i].y && moving[i].y != start[i].y;
    }
    // If the units happened to be in level order from the start, no row would move and there would
    // be nothing to count.
    if (sorted != start) {
        EXPECT_GT(between, 0) << "the rows slide rather than jump";
    }

    // The panel opens on the level sort; OK without a new choice keeps every row where it is.
    const std::vector<int> order = idsOf(units);
    ASSERT_TRUE(_touches.tap(buttonTitled(page, "並び替え")));
    // With 0 no sort is picked before OK. Picking the level sort again would turn its direction
    // round.
    ASSERT_TRUE(chooseInPanel(0));
    EXPECT_EQ(page->getSortCondition().getSortPriority(), 4);
    EXPECT_EQ(idsOf(unitsOf(page)), order);
    _driver.stepSeconds(0.1);
    // Looked at after 0.1 s and again after the slide time, because a needless slide back to the
    // same places would show on the way and not at its end. The places are compared exactly, since
    // a row that does not move keeps its very numbers.
    EXPECT_EQ(placesOf(page), sorted);
    _driver.stepSeconds(kSlid);
    EXPECT_EQ(placesOf(page), sorted);
    EXPECT_EQ(summaryOf(page), std::string(kHead) + "Lv > R > [ID] > Da");
}

TEST_F(QOXTestUnitSortTest, AnUnknownPriorityKeepsTheOrderAndNamesNoSort)
{
    QOXTestUnitSort* page = openSortPage();
    ASSERT_NE(page, nullptr);
    // A known sort comes first, so the order to be kept is a sorted one and a fall back to
    // creation order can be noticed.
    page->sort(*conditionOf(6, true));
    const std::vector<int> order = idsOf(unitsOf(page));
    // 0 and 11 are the neighbours of the known priorities 1 to 10, and 20 and -3 lie further out.
    // They come with the ascending direction while the last real sort was descending, so sorting
    // again by the old priority would show as well.
    for (int priority : {0, 11, 20, -3}) {
        SCOPED_TRACE(priority);
        page->sort(*conditionOf(priority, false));
        EXPECT_EQ(idsOf(unitsOf(page)), order);
        EXPECT_EQ(summaryOf(page), std::string(kHead) + " > R > [ID] > Da");
        EXPECT_EQ(page->getSortCondition().getSortPriority(), priority);
    }
    // The rows are moved once after all these sorts, which also checks that the units' indexes
    // still agree with the kept order.
    page->updateDataNodes(page->getRowPositions());
    _driver.stepSeconds(kSlid);
    expectRowsAtTheirUnitsPlaces(page);
}

TEST_F(QOXTestUnitSortTest, BackLeavesForTheUITestMenuAndACancelledPanelChangesNothing)
{
    QOXTestUnitSort* page = openSortPage();
    ASSERT_NE(page, nullptr);
    const std::vector<int> order = idsOf(unitsOf(page));
    ASSERT_TRUE(_touches.tap(buttonTitled(page, "並び替え")));
    QOXUnitSortPanel* panel = shownSortPanel();
    ASSERT_NE(panel, nullptr);
    _driver.stepSeconds(kPanelSettled);
    // Picked but not confirmed, so the cancel button has a choice to throw away.
    ASSERT_TRUE(_touches.tap(panel->getSortMenu()->getChildByTag(5)));
    ASSERT_TRUE(_touches.tap(panel->getCancelButton()));
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_EQ(summaryOf(page), std::string(kHead) + "NONE");
    EXPECT_EQ(idsOf(unitsOf(page)), order);
    // Priority 1 is the value the condition starts with, not a sort that was made; the summary's
    // NONE tells the two apart.
    EXPECT_EQ(page->getSortCondition().getSortPriority(), 1);

    // Tapped after the panel has closed, so that its modal layer no longer lies over the page's
    // own button.
    ASSERT_TRUE(_touches.tap(buttonTitled(page, "Back")));
    EXPECT_NE(waitForPage(22), nullptr);
}

} // namespace
