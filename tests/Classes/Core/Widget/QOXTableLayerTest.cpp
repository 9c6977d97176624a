/*
 * Tests the table layer and the icon list built on it by having them ask scripted observers for
 * their rows on a running scene. One observer records every call, the other supplies rows of icons
 * whose ids tell the row they belong to. The table is created when the layer enters the scene, so
 * size and observer are set before that, which addLayer() takes care of. Tests then move the
 * content, change the number of rows or reload, and read which rows and icons are in use.
 */
#include "Core/Widget/QOXTableLayer.h"
#include "Core/Widget/CustomTableViewCell.h"
#include "Core/Widget/QOXIcon.h"
#include "Core/Widget/QOXIconList.h"
#include "Core/Widget/QOXIconListLoader.h"
#include "Core/Widget/QOXIconTableCell.h"
#include "Core/Widget/QOXTableLayerObserver.h"
#include "ListWidgetFixture.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "engine/base/Array.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/ui/TableView.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using engine::Size;
using engine::TableView;
using engine::TableViewCell;
using engine::Vec2;

namespace {

// Rows of one height, each a fresh or reused plain cell; notes every call with the layer it names.
class RowObserver : public QOXTableLayerObserver {
public:
    TableViewCell* tableCellAtIndex(QOXTableLayer* layer, ssize_t) override
    {
        note("cell", layer);
        // Takes a cell from the table's reuse queue if there is one and creates a new one
        // otherwise. The null check covers being asked while the layer has no table yet.
        TableViewCell* cell = layer->getTable() != nullptr ? layer->getTable()->dequeueCell() : nullptr;
        return cell != nullptr ? cell : CustomTableViewCell::create();
    }
    ssize_t numberOfCellsInTableView(QOXTableLayer* layer) override
    {
        note("count", layer);
        return rows;
    }
    Size tableCellSizeAtIndex(QOXTableLayer* layer, ssize_t) override
    {
        note("size", layer);
        return Size(width, rowHeight);
    }
    void tableCellTouched(QOXTableLayer* layer, TableViewCell* cell) override { noteCell("touched", layer, cell); }
    void tableCellHighlight(QOXTableLayer* layer, TableViewCell* cell) override { noteCell("highlight", layer, cell); }
    void tableCellUnhighlight(QOXTableLayer* layer, TableViewCell* cell) override
    {
        noteCell("unhighlight", layer, cell);
    }
    void tableCellWillRecycle(QOXTableLayer* layer, TableViewCell* cell) override { noteCell("recycle", layer, cell); }
    void scrollViewDidScroll(QOXTableLayer* layer, engine::ScrollView*) override { note("scroll", layer); }
    void scrollViewDidZoom(QOXTableLayer* layer, engine::ScrollView*) override { note("zoom", layer); }

    int heard(const std::string& call) const
    {
        // Looks the call up without operator[], which would add an entry and could not be used in
        // a const method. A call never heard counts as 0.
        auto it = counts.find(call);
        return it == counts.end() ? 0 : it->second;
    }

    // Tests change this while the layer is in use; the table learns of it only when it asks again,
    // as after a reload.
    ssize_t rows = 0;
    float width = 200.0f;
    float rowHeight = 50.0f;
    std::map<std::string, int> counts;
    // One entry for each call, so that a test can check at its end that no call named a different
    // layer.
    std::vector<QOXTableLayer*> layers;
    // The rows of the cells the cell events named, in order.
    std::vector<std::pair<std::string, ssize_t>> cellEvents;

private:
    void note(const std::string& call, QOXTableLayer* layer)
    {
        ++counts[call];
        layers.push_back(layer);
    }
    void noteCell(const std::string& call, QOXTableLayer* layer, TableViewCell* cell)
    {
        note(call, layer);
        // A null cell is recorded as -2, which no row can have, so the event is still visible in
        // the list.
        cellEvents.emplace_back(call, cell != nullptr ? cell->getIdx() : -2);
    }
};

// The rows of the cells in an array of used cells.
std::vector<ssize_t> rowsOf(engine::Array* cells)
{
    // A null array also gives an empty result. Tests that care about the difference check the
    // pointer first.
    std::vector<ssize_t> rows;
    if (cells == nullptr) {
        return rows;
    }
    for (engine::Ref* object : *cells) {
        rows.push_back(static_cast<TableViewCell*>(object)->getIdx());
    }
    return rows;
}

// Both ends are included: range(4, 9) gives the six rows 4 to 9.
std::vector<ssize_t> range(ssize_t first, ssize_t last)
{
    std::vector<ssize_t> rows;
    for (ssize_t i = first; i <= last; ++i) {
        rows.push_back(i);
    }
    return rows;
}

// A unit icon that gets its id written directly into the member, so the lookup by id can be tested
// without any unit behind it.
class FixedUnitIcon : public QOXUnitIcon {
public:
    static FixedUnitIcon* create(int unitId)
    {
        auto* icon = engine::createWithInit<FixedUnitIcon>();
        icon->_unitId = unitId;
        return icon;
    }
};

// A row of icons: a unit icon for each id above 0, a plain icon for 0.
class IconRowCell : public QOXIconTableCell {
public:
    static IconRowCell* create(const std::vector<int>& unitIds)
    {
        auto* cell = engine::createWithInit<IconRowCell>();
        cell->_icons = engine::Array::create();
        for (int id : unitIds) {
            QOXIcon* icon = id > 0 ? FixedUnitIcon::create(id) : QOXIcon::create();
            // Each icon goes into the cell's list of icons and also becomes its child. The lookup
            // test depends on the second part, as it climbs from an icon to its parent to learn
            // the row.
            cell->_icons->addObject(icon);
            cell->addChild(icon);
        }
        return cell;
    }
};

// Ten rows of 100 points; row r shows units 10r+1, 10r+2 and a plain icon, except that rows
// listed as plain are bare cells without icons.
class IconRows : public QOXTableLayerObserver {
public:
    TableViewCell* tableCellAtIndex(QOXTableLayer*, ssize_t idx) override
    {
        for (ssize_t plain : plainRows) {
            if (plain == idx) {
                return CustomTableViewCell::create();
            }
        }
        // Makes every id belong to one row: row 5 has the base 50 and so the units 51 and 52,
        // followed by a plain icon.
        const int base = static_cast<int>(idx) * 10;
        return IconRowCell::create({base + 1, base + 2, 0});
    }
    ssize_t numberOfCellsInTableView(QOXTableLayer*) override { return rows; }
    Size tableCellSizeAtIndex(QOXTableLayer*, ssize_t) override { return Size(200.0f, 100.0f); }

    ssize_t rows = 10;
    std::vector<ssize_t> plainRows;
};

// A 200 x 300 table layer at (100, 100) of the running scene.
class QOXTableLayerTest : public ListWidgetFixture {
protected:
    template <typename T = QOXTableLayer> T* addLayer(QOXTableLayerObserver* withObserver)
    {
        T* layer = T::create();
        // Size and observer must be set before addChild(), because the table is built on entering
        // the scene and takes both from the layer at that moment.
        layer->setContentSize(Size(200.0f, 300.0f));
        layer->setPosition(Vec2(100.0f, 100.0f));
        layer->setObserver(withObserver);
        scene->addChild(layer);
        driver.stepFrames(1);
        return layer;
    }

    // The offset that puts row k's top at the top of the view of a top-down table.
    static Vec2 rowAtTop(TableView* table, ssize_t k, float rowHeight)
    {
        // In a top-down table row 0 lies at the upper end of the content, so its offset is the
        // lowest. Ten rows of 50 in a view of 300 give 300 - 500 = -200 for row 0, and 4 * 50
        // more, that is 0, for row 4.
        return Vec2(0.0f, table->getViewSize().height - table->getContentSize().height + k * rowHeight);
    }

    RowObserver observer;
    IconRows iconRows;
};

// ---- rows, sizes and cells in use -----------------------------------------------------------------

struct RowsCase {
    const char* name;
    bool withObserver;
    ssize_t rows;
    float rowHeight;
    ssize_t scrollTo;
    // This is 0 for an empty table as well as for a table of one row, so it does not by itself
    // prove that there is a row.
    ssize_t lastIndex;
    std::vector<ssize_t> usedBefore;
    std::vector<ssize_t> usedAfter;
};

class QOXTableLayerRowsTest : public QOXTableLayerTest, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(QOXTableLayerRowsTest, LastIndexCellSizeAndCellsInUseBeforeAndAfterScrolling)
{
    const RowsCase& c = GetParam();
    observer.rows = c.rows;
    observer.rowHeight = c.rowHeight;
    QOXTableLayer* layer = addLayer(c.withObserver ? &observer : nullptr);
    TableView* table = layer->getTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getViewSize(), Size(200.0f, 300.0f));

    EXPECT_EQ(layer->getFirstIndex(table), 0);
    EXPECT_EQ(layer->getLastIndex(table), c.lastIndex);
    // With no observer to ask, the layer answers with its own size as the size of a row, and with
    // no cell at all.
    const Size rowSize = c.withObserver ? Size(200.0f, c.rowHeight) : Size(200.0f, 300.0f);
    EXPECT_EQ(layer->tableCellSizeForIndex(table, 0), rowSize);
    if (!c.withObserver) {
        EXPECT_EQ(layer->tableCellAtIndex(table, 0), nullptr);
    }

    engine::Array* before = layer->getUsedCells(table);
    ASSERT_NE(before, nullptr) << "a table with no row in use still gives an array";
    EXPECT_EQ(rowsOf(before), c.usedBefore);

    table->setContentOffset(rowAtTop(table, c.scrollTo, c.rowHeight));
    driver.stepFrames(1);
    // The array is fetched again after scrolling, since the rows in use have changed by then.
    EXPECT_EQ(rowsOf(layer->getUsedCells(table)), c.usedAfter);
}

// The rows in use follow from the view height of 300. Rows of 50 fill it with six, 0 to 5, or 4 to
// 9 once row 4 is at the top. Of rows of 120 two and a half fit, and the half one counts too,
// which gives 0 to 2 and then 5 to 7.
INSTANTIATE_TEST_SUITE_P(Cases, QOXTableLayerRowsTest,
                         ::testing::Values(RowsCase{"NoObserver", false, 0, 50.0f, 0, 0, {}, {}},
                                           RowsCase{"NoRows", true, 0, 50.0f, 0, 0, {}, {}},
                                           RowsCase{"OneRow", true, 1, 50.0f, 0, 0, {0}, {0}},
                                           RowsCase{"TenRows", true, 10, 50.0f, 4, 9, range(0, 5), range(4, 9)},
                                           RowsCase{"TenTallRows", true, 10, 120.0f, 5, 9, range(0, 2), range(5, 7)}),
                         [](const ::testing::TestParamInfo<RowsCase>& info) { return std::string(info.param.name); });

TEST_F(QOXTableLayerTest, EveryQuestionAndEventReachesTheObserverWithTheLayerFirst)
{
    observer.rows = 10;
    QOXTableLayer* layer = addLayer(&observer);
    TableView* table = layer->getTable();
    EXPECT_GE(observer.heard("count"), 1);
    // The table asks for the size of all ten rows after each question for their number, but
    // requests cells only for the six that fit into the view.
    EXPECT_EQ(observer.heard("size"), 10 * observer.heard("count"));
    EXPECT_EQ(observer.heard("cell"), 6);

    // Row 0 is the top 50 points of the view, which spans y 100 to 400 on the scene.
    fingers.tap(Vec2(200.0f, 375.0f));
    using Event = std::pair<std::string, ssize_t>;
    EXPECT_EQ(observer.cellEvents, (std::vector<Event>{{"highlight", 0}, {"unhighlight", 0}, {"touched", 0}}));

    // Dragging up by two rows and a bit sends rows 0 and 1 to the queue.
    observer.cellEvents.clear();
    fingers.drag(Vec2(200.0f, 200.0f), Vec2(200.0f, 330.0f), 0.5);
    // Waits until the list has come to rest after the drag, so that the rows in use no longer
    // change while they are checked.
    driver.stepSeconds(2.0);
    EXPECT_GT(observer.heard("scroll"), 0);
    // Two is only the lower limit: the list may run on after the finger is lifted and recycle
    // further rows.
    EXPECT_GE(observer.heard("recycle"), 2);
    const std::vector<ssize_t> used = rowsOf(layer->getUsedCells(table));
    ASSERT_FALSE(used.empty());
    EXPECT_GE(used.front(), 2) << "recycled rows are no longer in use";

    // The minimum is lowered first, so that the zoom of 0.5 lies within the permitted range.
    table->setMinScale(0.5f);
    table->setZoomScale(0.5f);
    EXPECT_EQ(observer.heard("zoom"), 1);

    for (QOXTableLayer* named : observer.layers) {
        EXPECT_EQ(named, layer);
    }
    scene->removeChild(layer, true);
}

TEST_F(QOXTableLayerTest, EachEntryBuildsANewTableInAnEmptiedLayer)
{
    observer.rows = 3;
    QOXTableLayer* layer = QOXTableLayer::create();
    layer->setContentSize(Size(200.0f, 300.0f));
    layer->setObserver(&observer);
    // A child that has nothing to do with the table. Entering the scene must clear it away, which
    // the later count of one child confirms.
    layer->addChild(engine::Node::create());
    layer->reload();
    EXPECT_EQ(layer->getTable(), nullptr) << "no table before the first entry";

    scene->addChild(layer);
    // Keeps the first table alive after the layer has dropped it. That also means the second table
    // cannot get the same address, so comparing the two pointers says something.
    engine::RefPtr<TableView> first(layer->getTable());
    ASSERT_TRUE(first);
    EXPECT_EQ(layer->getChildrenCount(), 1u);
    EXPECT_EQ(first->getParent(), layer);
    EXPECT_EQ(first->getPosition(), Vec2::ZERO);
    EXPECT_EQ(first->getDirection(), engine::ScrollView::Direction::VERTICAL);
    EXPECT_EQ(first->getVerticalFillOrder(), TableView::VerticalFillOrder::TOP_DOWN);

    // Without this reference, taking the layer off the scene could destroy it before it is added
    // again.
    engine::RefPtr<QOXTableLayer> keep(layer);
    layer->removeFromParent();
    scene->addChild(layer);
    TableView* second = layer->getTable();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.get());
    EXPECT_EQ(layer->getChildrenCount(), 1u);
    EXPECT_EQ(first->getParent(), nullptr);
    // The old table, still held here, no longer asks the layer.
    EXPECT_EQ(first->getDataSource(), nullptr);
    EXPECT_EQ(rowsOf(layer->getUsedCells(second)), range(0, 2));
    layer->removeFromParent();
}

TEST_F(QOXTableLayerTest, ReloadTakesTheLayersSizeAndAsksForEveryRowAgain)
{
    observer.rows = 3;
    QOXTableLayer* layer = addLayer(&observer);
    TableView* table = layer->getTable();
    EXPECT_EQ(rowsOf(layer->getUsedCells(table)), range(0, 2));

    observer.rows = 10;
    layer->setContentSize(Size(200.0f, 120.0f));
    EXPECT_EQ(table->getViewSize(), Size(200.0f, 300.0f)) << "the table keeps its size until reloaded";
    layer->reload();
    EXPECT_EQ(table->getViewSize(), Size(200.0f, 120.0f));
    // The same table now reports all ten rows, although only three are in use: reloading refreshes
    // the number of rows and the size of the view without building a new table.
    EXPECT_EQ(table->getNumberOfCells(), 10);
    EXPECT_EQ(layer->getLastIndex(table), 9);
    // Three rows of 50 overlap the 120 points of the view, wherever the table keeps its offset.
    const std::vector<ssize_t> used = rowsOf(layer->getUsedCells(table));
    ASSERT_EQ(used.size(), 3u);
    EXPECT_EQ(used, range(used.front(), used.front() + 2));
}

TEST_F(QOXTableLayerTest, ATableWithoutDataSourceOrNoTableHasNoRows)
{
    observer.rows = 5;
    QOXTableLayer* layer = addLayer(&observer);
    // No table gives null here, while a table without a data source, below, gives an empty array.
    // Callers have to be ready for both.
    EXPECT_EQ(layer->getUsedCells(nullptr), nullptr);
    EXPECT_EQ(layer->getLastIndex(nullptr), 0);
    TableView* loose = TableView::create();
    EXPECT_EQ(layer->getLastIndex(loose), 0);
    ASSERT_NE(layer->getUsedCells(loose), nullptr);
    EXPECT_EQ(layer->getUsedCells(loose)->count(), 0u);
}

// ---- icon list ----------------------------------------------------------------------------------

TEST_F(QOXTableLayerTest, UsedIconsAreNoneWithoutRowsInUseAndRowByRowOtherwise)
{
    QOXIconList* loose = QOXIconList::create();
    EXPECT_EQ(loose->getUsedIcons(), nullptr) << "no table yet";

    IconRows& rows = iconRows;
    rows.rows = 0;
    QOXIconList* list = addLayer<QOXIconList>(&rows);
    EXPECT_EQ(list->getUsedIcons(), nullptr) << "none, not an empty array";

    rows.rows = 10;
    // Row 1 becomes a bare cell in the middle of the rows in view, to show that it is skipped and
    // does not end the collection.
    rows.plainRows = {1};
    list->reload();
    engine::Array* icons = list->getUsedIcons();
    ASSERT_NE(icons, nullptr);
    std::vector<int> ids;
    for (engine::Ref* object : *icons) {
        auto* unit = dynamic_cast<QOXUnitIcon*>(object);
        // Plain icons are noted as -1, so their place in the order is checked as well.
        ids.push_back(unit != nullptr ? unit->getUnitId() : -1);
    }
    // Three rows of 100 fit into the view. Row 0 gives 1, 2 and a plain icon, row 1 has none, and
    // row 2 gives 21, 22 and a plain icon.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, -1, 21, 22, -1}));

    // Rows in use that hold no icons give an empty array, not none.
    rows.plainRows = range(0, 9);
    list->reload();
    ASSERT_NE(list->getUsedIcons(), nullptr);
    EXPECT_EQ(list->getUsedIcons()->count(), 0u);
}

struct IconLookupCase {
    const char* name;
    int unitId;
    ssize_t topRow;
    // The row of the icon found, -1 for none.
    ssize_t foundInRow;
};

class QOXIconListLookupTest : public QOXTableLayerTest, public ::testing::WithParamInterface<IconLookupCase> {};

TEST_P(QOXIconListLookupTest, AUnitIconIsFoundOnlyWhileItsRowIsInUse)
{
    const IconLookupCase& c = GetParam();
    IconRows& rows = iconRows;
    QOXIconList* list = addLayer<QOXIconList>(&rows);
    // Brings the wanted row to the top of the view, so that rows topRow to topRow + 2 are in use
    // when the lookup runs.
    list->getTable()->setContentOffset(rowAtTop(list->getTable(), c.topRow, 100.0f));
    driver.stepFrames(1);

    QOXUnitIcon* icon = list->getIconByUnitDataId(c.unitId);
    if (c.foundInRow < 0) {
        EXPECT_EQ(icon, nullptr);
        // The cases that expect no icon end here; what follows would dereference a null pointer
        // for them.
        return;
    }
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getUnitId(), c.unitId);
    // The icon found is traced back to its cell, which shows that it is the one on display in that
    // row and not just some icon with the same id.
    auto* cell = dynamic_cast<TableViewCell*>(icon->getParent());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getIdx(), c.foundInRow);
}

// Unit 12 is in row 1 and unit 52 in row 5. With row 0 at the top, rows 0 to 2 are in use and only
// 12 is found; with row 5 at the top it is the other way round. The id 0 must find nothing,
// although every row in view has a plain icon.
INSTANTIATE_TEST_SUITE_P(
    Cases, QOXIconListLookupTest,
    ::testing::Values(IconLookupCase{"InView", 12, 0, 1}, IconLookupCase{"BelowTheView", 52, 0, -1},
                      IconLookupCase{"ScrolledIntoView", 52, 5, 5}, IconLookupCase{"ScrolledOutOfView", 12, 5, -1},
                      IconLookupCase{"PlainIconsAreNoUnitIcons", 0, 0, -1}, IconLookupCase{"NoSuchUnit", 99, 0, -1}),
    [](const ::testing::TestParamInfo<IconLookupCase>& info) { return std::string(info.param.name); });

// ---- layout files -------------------------------------------------------------------------------

TEST_F(QOXTableLayerTest, TheIconListIsBuiltFromALayoutFileByItsClassName)
{
    // The reader looks loaders up by the class name in the file, so the loader has to be
    // registered before the file is read.
    engine::NodeLoaderLibrary::getInstance()->registerNodeLoader("QOXIconList", QOXIconListLoader::create());
    engine::RefPtr<engine::LayoutReader> reader(new engine::LayoutReader());
    // A new object starts with one reference and the RefPtr adds its own. Releasing the first
    // leaves the RefPtr as sole owner.
    reader->release();
    engine::Node* root = reader->readNodeGraphFromFile("widget/icon_list.ccbi");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->getChildrenCount(), 1u);
    auto* list = dynamic_cast<QOXIconList*>(root->getChildren().front());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getContentSize(), Size(300.0f, 240.0f));
    EXPECT_EQ(list->getPosition(), Vec2(50.0f, 100.0f));

    IconRows& rows = iconRows;
    // Set between reading the file and entering the scene, because the layout file brings no
    // observer and the table asks for its rows on entry.
    list->setObserver(&rows);
    scene->addChild(root);
    driver.stepFrames(1);
    ASSERT_NE(list->getTable(), nullptr);
    EXPECT_EQ(list->getTable()->getViewSize(), Size(300.0f, 240.0f));
    // The view of 240 from the file shows rows 0 and 1 in full and 40 points of row 2. Unit 22 is
    // in that cut-off row, so rows partly in view are searched too.
    EXPECT_NE(list->getIconByUnitDataId(22), nullptr);
    root->removeFromParent();
}

} // namespace
