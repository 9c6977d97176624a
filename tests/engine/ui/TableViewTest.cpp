/*
 * Checks which rows of a table have cells, where those cells sit and which delegate calls a touch
 * leads to. One object serves as data source and delegate: it hands out queued cells before making
 * new ones and records what the table tells it. Tests scroll, touch or reload the table, then
 * compare the rows in use with fixed lists or with rows worked out independently from the offset.
 * A changed row count or cell size takes effect at the next reload. Tables that are not added to
 * the scene have to be loaded by hand.
 */
#include "UiFixture.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

using engine::Size;
using engine::TableView;
using engine::TableViewCell;
using engine::Vec2;

namespace {

// Counts the cells alive, so a test can tell that cells are reused rather than piled up.
class CountedCell : public TableViewCell {
public:
    static CountedCell* create() { return engine::createWithInit<CountedCell>(); }
    CountedCell() { ++alive; }
    ~CountedCell() override { --alive; }
    // Shared by all cells and kept from one test to the next, hence the reset in the set-up.
    static int alive;
};
int CountedCell::alive = 0;

// The index a cell logs is set by the table, not here: a cell is returned without regard to the
// row asked for.
class Rows : public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    Size tableCellSizeForIndex(TableView*, ssize_t) override { return cellSize; }
    TableViewCell* tableCellAtIndex(TableView* table, ssize_t) override
    {
        if (giveNothing) {
            return nullptr;
        }
        // A new cell is made only when the queue is empty, so the number created shows the most
        // cells the table needed at one time.
        TableViewCell* cell = table->dequeueCell();
        if (cell == nullptr) {
            cell = CountedCell::create();
            ++created;
        }
        return cell;
    }
    ssize_t numberOfCellsInTableView(TableView*) override { return count; }

    void tableCellTouched(TableView*, TableViewCell* cell) override { log("touched", cell); }
    void tableCellHighlight(TableView*, TableViewCell* cell) override { log("highlight", cell); }
    void tableCellUnhighlight(TableView*, TableViewCell* cell) override { log("unhighlight", cell); }
    // Counted rather than logged, so the call list holds nothing but touch events.
    void tableCellWillRecycle(TableView*, TableViewCell*) override { ++recycled; }

    void log(const char* what, TableViewCell* cell)
    {
        // Joins the event and the row, as in "touched0".
        calls.push_back(std::string(what) + std::to_string(cell->getIdx()));
    }

    ssize_t count = 100;
    Size cellSize{200.0f, 40.0f};
    bool giveNothing = false;
    int created = 0;
    int recycled = 0;
    std::vector<std::string> calls;
};

// A 200 x 200 table at (100, 100) (x 100..300, y 100..300) of 100 rows 40 high, filled from the top.
class TableViewTest : public ui::UiTest {
protected:
    void SetUp() override
    {
        ui::UiTest::SetUp();
        // Must come before the table is filled, or the cells of that first load would be lost from
        // the count.
        CountedCell::alive = 0;
        table = TableView::create(&rows, Size(200.0f, 200.0f));
        ASSERT_NE(table, nullptr);
        table->setDelegate(&rows);
        table->setPosition(100.0f, 100.0f);
        // Entering the stage fills a table that was never loaded.
        scene->addChild(table);
    }

    // The order is kept as the table has it, so the comparisons also check that cells in use are
    // sorted by row.
    std::vector<ssize_t> usedRows() const
    {
        std::vector<ssize_t> out;
        for (TableViewCell* cell : table->getCellsInUse()) {
            out.push_back(cell->getIdx());
        }
        return out;
    }

    // The rows a top-down table of equal rows shows at its offset, worked out from the geometry.
    std::vector<ssize_t> rowsInView() const
    {
        const float h = rows.cellSize.height;
        const float total = h * static_cast<float>(rows.count);
        // Distance from the top of the content down to the top of the view. At the start it is
        // 4000 - 3800 - 200 = 0, and at offset -3700 it is 100, which shows rows 2 to 7.
        const float top = total + table->getContentOffset().y - table->getViewSize().height;
        const float bottom = top + table->getViewSize().height;
        std::vector<ssize_t> out;
        for (ssize_t i = 0; i < rows.count; ++i) {
            const float start = h * static_cast<float>(i);
            // Both comparisons are strict, so a row that merely touches an edge is not in view: at
            // the start row 5 begins at 200, exactly where the view ends.
            if (start < bottom && start + h > top) {
                out.push_back(i);
            }
        }
        return out;
    }

    Rows rows;
    TableView* table = nullptr;
};

TEST_F(TableViewTest, OnlyTheRowsInViewHaveCellsAndCellsAreReused)
{
    EXPECT_EQ(rows.created, 5) << "the table filled itself once when it entered the stage";
    EXPECT_EQ(table->getContentSize(), Size(200.0f, 4000.0f));
    EXPECT_EQ(table->getContentOffset(), Vec2(0.0f, -3800.0f)) << "a top-down table starts at its top";
    EXPECT_EQ(usedRows(), (std::vector<ssize_t>{0, 1, 2, 3, 4}));
    // Positions count from the bottom of the content, so row 0 lies at 4000 - 40 = 3960 and each
    // later row 40 lower.
    EXPECT_EQ(table->cellAtIndex(0)->getPosition(), Vec2(0.0f, 3960.0f));
    EXPECT_EQ(table->cellAtIndex(4)->getPosition(), Vec2(0.0f, 3800.0f));
    EXPECT_EQ(table->cellAtIndex(5), nullptr);

    table->setContentOffset(Vec2(0.0f, -3700.0f));
    EXPECT_EQ(usedRows(), (std::vector<ssize_t>{2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(rows.recycled, 2);
    EXPECT_EQ(rows.created, 6) << "rows 5 to 7 took the two cells of rows 0 and 1 and one new one";
    EXPECT_EQ(table->getQueuedCellCount(), 0u);

    // Steps of 37 do not divide the row height, so the rows are cut at many different places; 100
    // steps end exactly at offset 0.
    for (float y = -3700.0f; y <= 0.0f; y += 37.0f) {
        table->setContentOffset(Vec2(0.0f, y));
        ASSERT_EQ(usedRows(), rowsInView()) << "at offset " << y;
    }
    // A view 200 high meets at most six rows of 40, five whole or four whole and two cut, so seven
    // leaves room for one spare.
    EXPECT_LE(rows.created, 7);
    // Cells just made or released may still be held by the pool. Once it is emptied, the cells
    // alive must be exactly those in use and those queued.
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(CountedCell::alive, static_cast<int>(table->getCellsInUse().size() + table->getQueuedCellCount()));
}

TEST_F(TableViewTest, DraggingAndDeceleratingKeepOnlyVisibleRowsAlive)
{
    // Both ends lie inside the table, which spans y 100 to 300 on the screen.
    touches.flick(Vec2(200.0f, 110.0f), Vec2(200.0f, 290.0f));
    for (int frame = 0; frame < 120; ++frame) {
        driver.stepFrames(1);
        // Checked after every frame, so a row that appears late or leaves late during the throw is
        // caught.
        ASSERT_EQ(usedRows(), rowsInView()) << "frame " << frame;
    }
    // The finger travels 180 points and the move that passes the threshold does not scroll, so
    // getting beyond 150 takes the throw as well.
    EXPECT_GT(table->getContentOffset().y, -3800.0f + 150.0f);
    EXPECT_LE(rows.created, 7);
    EXPECT_LE(CountedCell::alive, 7);
}

TEST_F(TableViewTest, ATapTouchesTheCellAndADragOnlyHighlightsIt)
{
    // 20 points below the table's top edge at 300, inside row 0.
    touches.tap(Vec2(200.0f, 280.0f));
    EXPECT_EQ(rows.calls, (std::vector<std::string>{"highlight0", "unhighlight0", "touched0"}));

    rows.calls.clear();
    // 85 points below the top, and row 2 covers 80 to 120.
    touches.tap(Vec2(200.0f, 215.0f));
    EXPECT_EQ(rows.calls, (std::vector<std::string>{"highlight2", "unhighlight2", "touched2"}));

    rows.calls.clear();
    touches.drag(Vec2(200.0f, 250.0f), Vec2(200.0f, 150.0f), 0.2);
    // The drag begins on row 1, 50 points below the top. Once it scrolls, the highlight is taken
    // back and no touch is reported.
    EXPECT_EQ(rows.calls, (std::vector<std::string>{"highlight1", "unhighlight1"}));
}

// Row 0 spans 260-300 on the screen and row 1 220-260: the edge they share is row 0's bottom edge,
// so a tap on it touches row 0 alone, as every touch test treats edges.
TEST_F(TableViewTest, ATapOnTheEdgeTwoRowsShareTouchesTheRowAboveIt)
{
    const std::vector<std::pair<float, const char*>> taps = {
        {260.0f, "touched0"}, {259.9f, "touched1"}, {260.1f, "touched0"}};
    for (const auto& [y, touched] : taps) {
        SCOPED_TRACE(y);
        rows.calls.clear();
        touches.tap(Vec2(200.0f, y));
        // Reading the last element of an empty vector is undefined, so the test stops here if
        // nothing was reported.
        ASSERT_FALSE(rows.calls.empty());
        EXPECT_EQ(rows.calls.back(), touched);
    }
    // In the container: the top edge of row 0 is outside, the bottom edge of the last row inside.
    EXPECT_EQ(table->indexFromOffset(Vec2(10.0f, 3960.0f)), 0);
    EXPECT_EQ(table->indexFromOffset(Vec2(10.0f, 4000.0f)), -1);
    // Row 99 covers 0 to 40 from the bottom, and its lower edge belongs to it.
    EXPECT_EQ(table->indexFromOffset(Vec2(10.0f, 0.0f)), 99);
    EXPECT_EQ(table->indexFromOffset(Vec2(10.0f, -0.1f)), -1);
}

TEST_F(TableViewTest, ReloadAsksAgainAndKeepsTheRowsInView)
{
    table->setContentOffset(Vec2(0.0f, -3700.0f));
    // Scrolling has already recycled two cells, which must not count towards the reload.
    rows.recycled = 0;
    table->reloadData();
    // A reload recycles all six cells in use, even though the same rows come back.
    EXPECT_EQ(rows.recycled, 6);
    EXPECT_EQ(usedRows(), (std::vector<ssize_t>{2, 3, 4, 5, 6, 7}));

    rows.count = 3;
    table->reloadData();
    EXPECT_EQ(table->getContentSize(), Size(200.0f, 120.0f));
    // Three rows are 120 high, so the content is raised by 200 - 120 = 80 to meet the view's top.
    EXPECT_EQ(table->getContentOffset(), Vec2(0.0f, 80.0f)) << "a low table rests against the view's top";
    EXPECT_EQ(usedRows(), (std::vector<ssize_t>{0, 1, 2}));
    EXPECT_EQ(table->cellAtIndex(0)->getPosition(), Vec2(0.0f, 80.0f));

    rows.count = 0;
    table->reloadData();
    EXPECT_TRUE(table->getCellsInUse().empty());
    EXPECT_EQ(table->getNumberOfCells(), 0);
}

TEST_F(TableViewTest, ReloadAfterTheViewShrankKeepsTheRowsAtTheTop)
{
    EXPECT_EQ(usedRows(), (std::vector<ssize_t>{0, 1, 2, 3, 4}));
    table->setViewSize(Size(200.0f, 80.0f));
    table->reloadData();
    // A view 80 high holds two rows. To stay at the top the offset has to become 80 - 4000 =
    // -3920: the distance from the top is kept, not the offset.
    EXPECT_EQ(usedRows(), (std::vector<ssize_t>{0, 1}));
    EXPECT_EQ(usedRows(), rowsInView());

    // With the view 80 high the top is now 4000 - 3700 - 80 = 220 down the content, within row 5.
    table->setContentOffset(Vec2(0.0f, -3700.0f));
    const std::vector<ssize_t> before = usedRows();
    table->setViewSize(Size(200.0f, 160.0f));
    // View height and row count change together. Keeping the distance of 220 takes an offset of
    // 160 - 3600 + 220 = -3220.
    rows.count = 90;
    table->reloadData();
    EXPECT_EQ(usedRows().front(), before.front()) << "the row at the view's top stays at the top";
    EXPECT_EQ(usedRows(), rowsInView());
}

TEST_F(TableViewTest, BottomUpTablesPutRowZeroAtTheBottom)
{
    table->setVerticalFillOrder(TableView::VerticalFillOrder::BOTTOM_UP);
    table->setContentOffset(Vec2(0.0f, 0.0f));
    EXPECT_EQ(usedRows(), (std::vector<ssize_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(table->cellAtIndex(0)->getPosition(), Vec2(0.0f, 0.0f));
    EXPECT_EQ(table->cellAtIndex(4)->getPosition(), Vec2(0.0f, 160.0f));
    // Counted from the bottom, 125 / 40 falls in row 3, which covers 120 to 160.
    EXPECT_EQ(table->indexFromOffset(Vec2(10.0f, 125.0f)), 3);

    TableView* low = TableView::create(&rows, Size(200.0f, 200.0f));
    rows.count = 2;
    low->setVerticalFillOrder(TableView::VerticalFillOrder::BOTTOM_UP);
    // This table is not on the stage, so nothing loads it until it is asked. It reads the new
    // count of 2, while the fixture's table keeps the rows it loaded.
    low->reloadData();
    EXPECT_EQ(low->getContentOffset(), Vec2(0.0f, 0.0f)) << "a low bottom-up table rests against the view's bottom";
    EXPECT_EQ(low->cellAtIndex(1)->getPosition(), Vec2(0.0f, 40.0f));
}

TEST_F(TableViewTest, HorizontalTablesFillFromTheLeft)
{
    rows.count = 10;
    rows.cellSize = Size(50.0f, 60.0f);
    TableView* strip = TableView::create(&rows, Size(120.0f, 60.0f));
    strip->setDirection(engine::ScrollView::Direction::HORIZONTAL);
    strip->reloadData();
    EXPECT_EQ(strip->getContentSize(), Size(500.0f, 60.0f));
    std::vector<ssize_t> used;
    for (TableViewCell* cell : strip->getCellsInUse()) {
        used.push_back(cell->getIdx());
    }
    // A width of 120 shows two columns of 50 and part of a third.
    EXPECT_EQ(used, (std::vector<ssize_t>{0, 1, 2}));
    EXPECT_EQ(strip->cellAtIndex(1)->getPosition(), Vec2(50.0f, 0.0f));
    EXPECT_EQ(strip->offsetFromIndex(9), Vec2(450.0f, 0.0f));
    EXPECT_EQ(strip->indexFromOffset(Vec2(499.0f, 5.0f)), 9);
    // The right edge of the last cell is outside, since 10 x 50 = 500 is where the content ends.
    EXPECT_EQ(strip->indexFromOffset(Vec2(500.0f, 5.0f)), -1);
}

TEST_F(TableViewTest, RowsWithoutACellStayEmpty)
{
    rows.giveNothing = true;
    table->reloadData();
    EXPECT_TRUE(table->getCellsInUse().empty());
    EXPECT_TRUE(logged("gave no cell"));
    touches.tap(Vec2(200.0f, 280.0f));
    // A tap where row 0 would be finds no cell, so the delegate is not called with a null one.
    EXPECT_TRUE(rows.calls.empty());
}

} // namespace
