/*
 * Drives a horizontal row of menu icons through its own calls and through simulated fingers, and
 * checks its cells, its reports, its bouncing and its scroll position. The fixture puts one row on
 * the stage and gives it an observer that writes reports down as text. A test fills the row with
 * setup(), acts on it, then compares those texts or the content offset of the row's inner table.
 * That inner table exists once the row is on the stage, so helpers that read it depend on the
 * fixture's set-up having run.
 */
#include "Classes/QOX/PackWidgetStage.h"

#include "Garden/Edit/GardenEditMenuCell.h"
#include "Garden/Edit/GardenEditMenuIcon.h"
#include "Garden/Edit/GardenEditMenuIconLayout.h"
#include "Garden/Edit/GardenEditMenuTable.h"
#include "Garden/Edit/GardenEditMenuTableObserver.h"

#include "engine/ui/TableView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::Vec2;
using Events = std::vector<std::string>;
using Parameters = std::vector<GardenEditMenuIcon::Parameter>;

// Flattens each report to a line of text, so one comparison covers the kind, the order and the
// arguments of everything reported.
class Editor : public GardenEditMenuTableObserver {
public:
    void onTappedMenuIcon(GardenEditCategory category, int id, int type) override
    {
        // Category, id and type in that order: "tap 5 101 1" is entry 101 of type 1 in category 5.
        events.push_back("tap " + std::to_string(category) + " " + std::to_string(id) + " " + std::to_string(type));
    }
    void onLongTappedMenuIcon(GardenEditCategory category, int id, int type) override
    {
        events.push_back("long " + std::to_string(category) + " " + std::to_string(id) + " " + std::to_string(type));
    }
    Events events;
};

// Entries of ids 100, 101, ... in the default 112-point cells.
Parameters entries(int count, int selected = -1)
{
    Parameters list;
    for (int i = 0; i < count; ++i) {
        // Types alternate with the index, so 100 and 102 are type 0 while 101 and 103 are type 1.
        // The default selected of -1 matches no index and leaves every entry unselected.
        list.push_back({.id = 100 + i, .type = i % 2, .title = "item" + std::to_string(i), .selected = i == selected});
    }
    return list;
}

// The row: 600 by 120 points with its lower left corner at (100, 50) on screen.
const Vec2 kRowOrigin(100.0f, 50.0f);
// Five default cells (560 points) fit into this width and six (672) do not, which is why tests use
// three entries for a short row and ten (1120) for a long one.
constexpr float kViewWidth = 600.0f;

class GardenEditMenuTableTest : public PackWidgetStage {
protected:
    void SetUp() override
    {
        PackWidgetStage::SetUp();
        row = GardenEditMenuTable::create();
        // A fatal failure here makes gtest skip the test body, so the tests may use row without
        // checking it.
        ASSERT_NE(row, nullptr);
        row->setContentSize(engine::Size(kViewWidth, 120));
        row->setPosition(kRowOrigin);
        row->setEditMenuObserver(&editor);
        scene->addChild(row);
        // The tests read table() straight away, so the frame that follows addChild() is stepped
        // here.
        driver.stepFrames(1);
    }
    engine::TableView* table() const { return row->getTable(); }
    // Runs from 0 at the left end down to view width minus content width, which is 600 - 1120 =
    // -520 for ten entries.
    float offsetX() const { return table()->getContentOffset().x; }
    // The screen point of the middle of entry i while the row is not scrolled.
    static Vec2 entryCentre(int i) { return kRowOrigin + Vec2(112.0f * static_cast<float>(i) + 56.0f, 60.0f); }

    Editor editor;
    GardenEditMenuTable* row = nullptr;
};

TEST_F(GardenEditMenuTableTest, TheRowScrollsSidewaysAndAnswersItsOwnTable)
{
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->getDirection(), engine::ScrollView::Direction::HORIZONTAL);
    // The row is its own observer: icons report to the row, and the row passes the report on to
    // the editor.
    EXPECT_EQ(row->getObserver(), row);
    EXPECT_TRUE(row->getParameters().empty());
    EXPECT_EQ(row->numberOfCellsInTableView(row), 0);
}

TEST_F(GardenEditMenuTableTest, EachEntryGetsACellOfItsOwnSize)
{
    Parameters list = entries(3);
    list[1].cellWidth = 150;
    list[1].cellHeight = 100;
    row->setup(4, list);
    EXPECT_EQ(row->getCategory(), 4);
    EXPECT_EQ(row->numberOfCellsInTableView(row), 3);
    EXPECT_EQ(row->tableCellSizeAtIndex(row, 0), engine::Size(112, 120));
    EXPECT_EQ(row->tableCellSizeAtIndex(row, 1), engine::Size(150, 100));
    // One past the end and one before the start both answer 120 by 120, which differs from the 112
    // by 120 of a default entry.
    EXPECT_EQ(row->tableCellSizeAtIndex(row, 3), engine::Size(120, 120));
    EXPECT_EQ(row->tableCellSizeAtIndex(row, -1), engine::Size(120, 120));

    // The three cells take 112 + 150 + 112 = 374 points, so all of them are in view and in use.
    // The loop also relies on the table listing them in entry order.
    std::vector<engine::TableViewCell*> cells = table()->getCellsInUse();
    ASSERT_EQ(cells.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto* cell = dynamic_cast<GardenEditMenuCell*>(cells[static_cast<std::size_t>(i)]);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getIcon()->getParameter().id, 100 + i);
        EXPECT_EQ(cell->getIcon()->getObserver(), row);
        EXPECT_EQ(cell->getIcon()->getLayout()->getTitleLabel()->getString(), "item" + std::to_string(i));
    }
    EXPECT_EQ(dynamic_cast<GardenEditMenuCell*>(cells[1])->getIcon()->getContentSize(), engine::Size(150, 100));

    // A place outside the list still gets a drawable cell with a default record.
    auto* outside = dynamic_cast<GardenEditMenuCell*>(row->tableCellAtIndex(row, 7));
    ASSERT_NE(outside, nullptr);
    EXPECT_EQ(outside->getIcon()->getParameter().id, 0);
    EXPECT_EQ(outside->getIcon()->getContentSize(), engine::Size(120, 120));
}

TEST_F(GardenEditMenuTableTest, ANewSetupReusesTheCells)
{
    row->setup(1, entries(3));
    std::vector<engine::TableViewCell*> before = table()->getCellsInUse();
    row->setup(2, entries(2));
    std::vector<engine::TableViewCell*> after = table()->getCellsInUse();
    ASSERT_EQ(after.size(), 2u);
    for (engine::TableViewCell* cell : after) {
        // Compares addresses only: both cells of the second row must be among the three that the
        // first row made.
        EXPECT_NE(std::find(before.begin(), before.end(), cell), before.end());
    }
}

TEST_F(GardenEditMenuTableTest, TapsAndLongTapsReachTheEditorWithCategoryIdAndType)
{
    row->setup(5, entries(3));
    fingers.tap(entryCentre(1));
    fingers.longPress(entryCentre(2), 0.6);
    // Comparing the whole list also shows that lifting the finger after the 0.6 second press adds
    // no tap of its own.
    EXPECT_EQ(editor.events, (Events{"tap 5 101 1", "long 5 102 0"}));
}

TEST_F(GardenEditMenuTableTest, AnIconWhoseRecordLeftTheListIsNotReported)
{
    row->setup(5, entries(3));
    GardenEditMenuIcon* stranger = GardenEditMenuIcon::create();
    // The listed entry 101 has type 1, so this icon matches by id but not by type, and that is
    // enough for it to be ignored.
    stranger->setParameter({.id = 101, .type = 0});
    row->tappedIcon(stranger);
    row->longTappedIcon(stranger);
    row->tappedIcon(nullptr);
    EXPECT_TRUE(editor.events.empty());

    // With no observer set, even a tap on a listed entry has to pass quietly.
    row->setEditMenuObserver(nullptr);
    fingers.tap(entryCentre(0));
    EXPECT_TRUE(editor.events.empty());
}

TEST_F(GardenEditMenuTableTest, EntriesAreFoundByTypeAndId)
{
    row->setup(6, entries(4));
    // Entry 3 has id 103 and type 3 % 2 = 1; both values must match for it to be found.
    EXPECT_TRUE(row->isExistIconData(1, 103));
    EXPECT_FALSE(row->isExistIconData(0, 103));
    EXPECT_FALSE(row->isExistIconData(1, 99));
    EXPECT_EQ(row->getIconData(1, 103).title, "item3");
    // A miss yields a default record, and that record counts as purchased. Callers tell a miss by
    // isExistIconData() or the zero id, not by the purchased value.
    const GardenEditMenuIcon::Parameter missing = row->getIconData(0, 103);
    EXPECT_EQ(missing.id, 0);
    EXPECT_EQ(missing.purchased, 1);
    EXPECT_TRUE(missing.title.empty());
}

struct BounceCase {
    const char* name;
    int count;
    bool bounces;
    float contentWidth;
};

TEST_F(GardenEditMenuTableTest, OnlyARowWiderThanTheViewMayBounce)
{
    const BounceCase cases[] = {
        {"three entries fit", 3, false, kViewWidth},
        {"none", 0, false, kViewWidth},
        {"ten entries are wider", 10, true, 1120.0f},
        {"back to a short row", 2, false, kViewWidth},
    };
    // The cases share one row and run in order, so the last one checks that bouncing is switched
    // off again after the ten wide entries. Content is never narrower than the view here: 3 * 112
    // = 336 still gives 600.
    for (const BounceCase& c : cases) {
        SCOPED_TRACE(c.name);
        row->setup(1, entries(c.count));
        EXPECT_EQ(table()->isBounceable(), c.bounces);
        EXPECT_FLOAT_EQ(table()->getContentSize().width, c.contentWidth);
    }
}

TEST_F(GardenEditMenuTableTest, AShortRowCannotBeDragged)
{
    row->setup(1, entries(3));
    fingers.drag(entryCentre(2), entryCentre(2) - Vec2(200, 0), 0.3);
    // Leaves time for any glide or spring back to end before the offset is read.
    driver.stepSeconds(1.0);
    EXPECT_FLOAT_EQ(offsetX(), 0.0f);
    EXPECT_TRUE(editor.events.empty());
}

TEST_F(GardenEditMenuTableTest, DraggingALongRowScrollsItWithoutATap)
{
    row->setup(1, entries(10));
    fingers.drag(entryCentre(4), entryCentre(4) - Vec2(200, 0), 0.3);
    driver.stepSeconds(1.0);
    // The exact resting place is left open; the row must merely have followed more than half of
    // the 200 point drag.
    EXPECT_LT(offsetX(), -100.0f);
    EXPECT_TRUE(editor.events.empty());
}

struct ScrollCase {
    const char* name;
    int id;
    float offset;
};

TEST_F(GardenEditMenuTableTest, ScrollingBringsTheEntryToTheMiddleWithinTheBounds)
{
    row->setup(1, entries(10));
    // The wanted offset is half the view minus the entry's centre, held between -520 and 0. Entry
    // 105 gives 300 - 616 = -316; entry 101 gives 300 - 168 = 132, held at 0; entry 109 gives 300
    // - 1064 = -764, held at -520.
    const ScrollCase cases[] = {
        {"a middle entry is centred", 105, 300.0f - (5 * 112.0f + 56.0f)},
        {"the first entry stops at the left end", 100, 0.0f},
        {"the last entry stops at the right end", 109, kViewWidth - 1120.0f},
        {"an unknown id goes to the end", 42, kViewWidth - 1120.0f},
        {"the second entry stops at the left end", 101, 0.0f},
    };
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Just the id is filled in, yet entries of both types are found, so the type plays no part
        // in this lookup. A zero duration moves the row at once, with no frame stepped.
        row->scrollToItem({.id = c.id}, 0.0f);
        EXPECT_FLOAT_EQ(offsetX(), c.offset);
        EXPECT_FLOAT_EQ(table()->getContentOffset().y, 0.0f);
    }
}

TEST_F(GardenEditMenuTableTest, APositiveDurationAnimatesTheScroll)
{
    row->setup(1, entries(10));
    row->scrollToItem({.id = 105}, 0.3f);
    driver.stepFrames(1);
    const float target = 300.0f - (5 * 112.0f + 56.0f);
    // After one frame the row must be under way, strictly between its start at 0 and the target of
    // -316.
    EXPECT_GT(offsetX(), target);
    EXPECT_LT(offsetX(), 0.0f);
    driver.stepSeconds(0.35);
    EXPECT_FLOAT_EQ(offsetX(), target);
}

TEST_F(GardenEditMenuTableTest, ScrollingToTheSelectedEntry)
{
    row->setup(1, entries(10, 6));
    row->scrollToSelectedItem(0.0f);
    EXPECT_FLOAT_EQ(offsetX(), 300.0f - (6 * 112.0f + 56.0f));

    // Returns to the left end first. With nothing selected the row must then stay at 0, unlike an
    // unknown id, which sends it to the right end.
    row->scrollToItem({.id = 100}, 0.0f);
    row->setup(1, entries(10));
    row->scrollToSelectedItem(0.0f);
    EXPECT_FLOAT_EQ(offsetX(), 0.0f);
}

TEST_F(GardenEditMenuTableTest, ARowOfOneIconIsNeverScrolled)
{
    Parameters one = entries(1, 0);
    // At 900 points the single icon is wider than the view, so the row could scroll; centring it
    // would give 300 - 450 = -150. What keeps it still is the count of one, not the width.
    one[0].cellWidth = 900;
    row->setup(1, one);
    ASSERT_TRUE(table()->isBounceable());
    const float before = offsetX();
    row->scrollToItem(one[0], 0.0f);
    row->scrollToSelectedItem(0.0f);
    EXPECT_FLOAT_EQ(offsetX(), before);
}

TEST_F(GardenEditMenuTableTest, NothingHappensBeforeTheRowHasATable)
{
    GardenEditMenuTable* offStage = GardenEditMenuTable::create();
    // Entries are stored even without a table, so the count below is 4, while the scroll calls
    // have nothing to act on and return.
    offStage->setup(3, entries(4, 2));
    offStage->scrollToSelectedItem(0.2f);
    offStage->performScrollJudment();
    EXPECT_EQ(offStage->getTable(), nullptr);
    EXPECT_EQ(offStage->numberOfCellsInTableView(offStage), 4);
}

} // namespace
