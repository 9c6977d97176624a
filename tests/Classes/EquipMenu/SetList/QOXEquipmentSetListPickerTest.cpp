/*
 * Puts a picker on a running scene, feeds it rows of record ids, and checks what its table shows
 * and what its icons report. The picker tells its table layer how many rows there are and how high
 * each one is, and the icons in the cells stand for records of a container. A touch goes from an
 * icon to the picker, which passes it to the Page observer, where it is kept as text. The fixture
 * fills a container of forty records for each test, openPicker joins container, rows and observer,
 * and the static helpers read back heights, cells and ids.
 */
#include "Classes/QOX/PackWidgetStage.h"

#include "Core/Widget/QOXTableLayer.h"
#include "EquipMenu/SetList/QOXEquipmentSetListPicker.h"
#include "EquipMenu/SetList/QOXEquipmentSetListPickerObserver.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Equipment/QOXEquipmentContainer.h"
#include "QOX/Equipment/QOXEquipmentIcon.h"
#include "QOX/Equipment/QOXEquipmentIconTableCell.h"

#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/TableView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::Vec2;
using Rows = std::vector<std::vector<int>>;

constexpr int kNone = -1;
// Five places wide, the same width viewRows cuts, so it can stand for a whole row in both input
// and expected lists.
const std::vector<int> kBlank(5, kNone);

// What the page hears from the grid, as "kind id" lines.
class Page : public QOXEquipmentSetListPickerObserver {
public:
    void pickupEquipment(QOXEquipmentIcon* icon) override { heard.push_back("tap " + idOf(icon)); }
    void pickupEquipmentWithLongTap(QOXEquipmentIcon* icon) override { heard.push_back("long " + idOf(icon)); }
    // The id becomes text so that a whole run of touches compares as one vector, for example "tap
    // 6" followed by "long 6".
    static std::string idOf(const QOXEquipmentIcon* icon) { return std::to_string(icon->getEquipmentId()); }
    std::vector<std::string> heard;
};

// The rows as the view cuts them: a blank row on top, rows of five ids, a blank row below.
Rows viewRows(int count)
{
    // Ids count up from 0 like the records in the container. viewRows(7) gives four rows: a blank
    // one, two for the ids 0 to 6, and a blank one.
    std::vector<int> ids(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        ids[static_cast<std::size_t>(i)] = i;
    }
    Rows rows;
    QOXEquipmentContainer::collectContentsIdsByCount(rows, ids, 5, 1, 1);
    return rows;
}

// The grid on the phone's portrait screen, 640 x 500 points from y 200, over forty records (ids
// 0 to 39) of the pack's picture 7001.
class QOXEquipmentSetListPickerTest : public PackWidgetStage {
protected:
    void SetUp() override
    {
        PackWidgetStage::SetUp();
        // Frame and design size are equal, so the scale is 1 and touch points need no conversion
        // between the two.
        engine::Director::getInstance()->setFrameSize(engine::Size(640.0f, 960.0f));
        engine::Director::getInstance()->setDesignResolutionSize(640.0f, 960.0f, engine::ResolutionPolicy::ShowAll);
        container = QOXEquipmentContainer::create();
        container->initEquipments(40);
        for (int id = 0; id < 40; ++id) {
            // The container hands out its contents as a more general type, so the cast is needed
            // to reach the master data.
            auto* e = dynamic_cast<QOXEquipment*>(container->getContentsById(id));
            e->getMaster().m_eq_id = 7001;
            e->getMaster().name = "Sword";
        }
    }
    void TearDown() override
    {
        // The container's reference is given up first, while the base fixture is still standing.
        container.reset();
        PackWidgetStage::TearDown();
    }

    // Adding the picker to the scene makes its table layer, which takes the picker's size at that
    // moment, so the size is set first. Container and rows must be in place before update(), and
    // the stepped frame comes before a test reads any cells. Returns null when create() fails,
    // which the callers assert against.
    QOXEquipmentSetListPicker* openPicker(const Rows& rows, int topRows)
    {
        QOXEquipmentSetListPicker* picker = QOXEquipmentSetListPicker::create();
        if (picker == nullptr) {
            return nullptr;
        }
        picker->setContentSize(engine::Size(640.0f, 500.0f));
        picker->setPosition(Vec2(0.0f, 200.0f));
        scene->addChild(picker);
        picker->setObserver(&page);
        picker->setContainer(container.get());
        picker->setDataIds(rows, topRows);
        picker->update();
        driver.stepFrames(1);
        return picker;
    }
    static std::vector<float> heights(QOXEquipmentSetListPicker* picker)
    {
        std::vector<float> found;
        // Asks the picker itself instead of measuring cells, so rows outside the view are counted
        // too.
        for (ssize_t i = 0; i < picker->numberOfCellsInTableView(picker->getTableLayer()); ++i) {
            found.push_back(picker->tableCellSizeAtIndex(picker->getTableLayer(), i).height);
        }
        return found;
    }
    static QOXEquipmentIconTableCell* cellOf(QOXEquipmentSetListPicker* picker, ssize_t row)
    {
        engine::TableView* table = picker->getTableLayer() ? picker->getTableLayer()->getTable() : nullptr;
        // Null when the picker has no table layer yet, or when the table has no cell of this type
        // for the row.
        return table ? dynamic_cast<QOXEquipmentIconTableCell*>(table->cellAtIndex(row)) : nullptr;
    }
    // The ids the row's icons show, -1 for an empty place.
    static std::vector<int> shownIds(const QOXEquipmentIconTableCell* cell)
    {
        std::vector<int> ids;
        engine::Array* icons = cell != nullptr ? cell->getIcons() : nullptr;
        for (std::size_t i = 0; icons != nullptr && i < icons->count(); ++i) {
            auto* icon = dynamic_cast<QOXEquipmentIcon*>(icons->getObjectAtIndex(i));
            // A missing, hidden or disabled icon still adds an element, so a position in the
            // result is always the column in the row.
            ids.push_back(icon != nullptr && icon->isVisible() && icon->isEnabled() ? icon->getEquipmentId() : kNone);
        }
        return ids;
    }

    engine::RefPtr<QOXEquipmentContainer> container;
    // The picker is handed this object's address, so it is a member that lasts through the test
    // and its teardown.
    Page page;
};

TEST_F(QOXEquipmentSetListPickerTest, MakesItsTableLayerOnEnteringWithTheDefaultHeights)
{
    QOXEquipmentSetListPicker* picker = QOXEquipmentSetListPicker::create();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getTableLayer(), nullptr);
    EXPECT_EQ(picker->getUsedIcons(), nullptr);
    EXPECT_EQ(picker->getIconByEquipmentDataId(3), nullptr);
    EXPECT_EQ(picker->getSortType(), 0);
    EXPECT_FLOAT_EQ(picker->getLineHeight(), 120.0f);
    EXPECT_FLOAT_EQ(picker->getTopExtraLineHeight(), 150.0f);
    EXPECT_FLOAT_EQ(picker->getBottomExtraLineHeight(), 250.0f);

    picker->setContentSize(engine::Size(640.0f, 500.0f));
    scene->addChild(picker);
    QOXTableLayer* layer = picker->getTableLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), picker);
    EXPECT_EQ(layer->getObserver(), picker);
    EXPECT_EQ(layer->getPosition(), Vec2(0, 0));
    EXPECT_EQ(layer->getContentSize(), engine::Size(640, 500));

    // Entering again keeps the one table layer.
    engine::RefPtr<QOXEquipmentSetListPicker> keep(picker);
    // Without the reference in keep, leaving the scene could destroy the picker before it is added
    // again.
    picker->removeFromParent();
    scene->addChild(picker);
    EXPECT_EQ(picker->getTableLayer(), layer);
    EXPECT_EQ(picker->getChildrenCount(), 1u);
}

TEST_F(QOXEquipmentSetListPickerTest, RowHeightsFollowTheTopCountAndTheLastRow)
{
    struct Case {
        const char* name;
        Rows rows;
        int topRows;
        std::vector<float> heights;
    };
    // The last row takes 250 before anything else applies, the first topRows rows take 150, and
    // the rest take 120. viewRows(12) has a blank row, three rows of ids and a blank row, hence
    // 150, 120, 120, 120, 250.
    const Case cases[] = {
        {"the view's rows with one top row", viewRows(12), 1, {150, 120, 120, 120, 250}},
        {"no top row", viewRows(7), 0, {120, 120, 120, 250}},
        {"two top rows", viewRows(7), 2, {150, 150, 120, 250}},
        {"a single row takes the bottom height", {kBlank}, 1, {250}},
    };
    // One picker serves all the cases, so each also checks that new rows and a new top count
    // replace the earlier ones.
    QOXEquipmentSetListPicker* picker = openPicker(viewRows(1), 1);
    ASSERT_NE(picker, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        picker->setDataIds(c.rows, c.topRows);
        EXPECT_EQ(heights(picker), c.heights);
        EXPECT_FLOAT_EQ(picker->tableCellSizeAtIndex(picker->getTableLayer(), 0).width, 640.0f);
    }
}

TEST_F(QOXEquipmentSetListPickerTest, AnEmptyListOfRowsChangesNothing)
{
    QOXEquipmentSetListPicker* picker = openPicker(viewRows(7), 1);
    ASSERT_NE(picker, nullptr);
    // The top count is ignored along with the rows: had the 0 been taken, the first height would
    // be 120 and not 150.
    picker->setDataIds({}, 0);
    EXPECT_EQ(picker->getDataIds(), viewRows(7));
    EXPECT_EQ(heights(picker), (std::vector<float>{150, 120, 120, 250}));
}

TEST_F(QOXEquipmentSetListPickerTest, CellsShowTheRowsRecordsInOrderWithEmptyPlaces)
{
    // The container's ids end at 39, so 99 has no record, while -1 marks a place left empty on
    // purpose.
    const Rows rows = {kBlank, {7, 3, 99, kNone, 12}, {20, 21, 22, kNone, kNone}, kBlank};
    QOXEquipmentSetListPicker* picker = openPicker(rows, 1);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(shownIds(cellOf(picker, 0)), std::vector<int>(5, kNone));
    // An id the container lacks stands as an empty place, keeping the others in their columns.
    EXPECT_EQ(shownIds(cellOf(picker, 1)), (std::vector<int>{7, 3, kNone, kNone, 12}));
    EXPECT_EQ(shownIds(cellOf(picker, 2)), (std::vector<int>{20, 21, 22, kNone, kNone}));
    EXPECT_EQ(shownIds(cellOf(picker, 3)), std::vector<int>(5, kNone));

    QOXEquipmentIcon* icon = picker->getIconByEquipmentDataId(12);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getObserver(), picker);
    EXPECT_EQ(icon->getParent(), cellOf(picker, 1));
    EXPECT_EQ(picker->getIconByEquipmentDataId(99), nullptr);
}

TEST_F(QOXEquipmentSetListPickerTest, UsedIconsAreThoseOfTheRowsInViewAndScrolledOutRowsHaveNone)
{
    // 150 + 7 x 120 + 250 points of rows in a 500-point view: the rows of ids 30 and up start
    // below the view at first.
    QOXEquipmentSetListPicker* picker = openPicker(viewRows(40), 1);
    ASSERT_NE(picker, nullptr);
    engine::Array* used = picker->getUsedIcons();
    ASSERT_NE(used, nullptr);
    // Icons come in whole rows of five. Icons for all ten rows would make 50, so a smaller count
    // means that some rows have none in use.
    EXPECT_EQ(used->count() % 5, 0u);
    EXPECT_LT(used->count(), 50u);
    EXPECT_NE(picker->getIconByEquipmentDataId(0), nullptr);
    EXPECT_EQ(picker->getIconByEquipmentDataId(37), nullptr);

    engine::TableView* table = picker->getTableLayer()->getTable();
    // Offset zero shows the lower end of the content, whereas the table opens at its top.
    table->setContentOffset(Vec2(0.0f, 0.0f));
    driver.stepFrames(1);
    EXPECT_NE(picker->getIconByEquipmentDataId(37), nullptr);
    EXPECT_EQ(picker->getIconByEquipmentDataId(0), nullptr);
}

TEST_F(QOXEquipmentSetListPickerTest, TheSortTypeReachesTheIconsTopText)
{
    QOXEquipmentSetListPicker* picker = QOXEquipmentSetListPicker::create();
    ASSERT_NE(picker, nullptr);
    // openPicker is not used here because the sort type has to be set before any cell is made.
    picker->setSortType(5);
    picker->setContentSize(engine::Size(640.0f, 500.0f));
    scene->addChild(picker);
    // Sort type 5 puts the hp in the top text. The value is searched for inside the text, so
    // wording around it does not matter.
    dynamic_cast<QOXEquipment*>(container->getContentsById(4))->getParameter().hp = 321;
    picker->setContainer(container.get());
    picker->setDataIds({{4, kNone, kNone, kNone, kNone}}, 0);
    picker->update();
    driver.stepFrames(1);
    QOXEquipmentIcon* icon = picker->getIconByEquipmentDataId(4);
    ASSERT_NE(icon, nullptr);
    auto* text = icon->getChildByTag<engine::Label>(QOXEquipmentIcon::kTagTopText);
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->getString().find("321"), std::string::npos) << text->getString();
}

TEST_F(QOXEquipmentSetListPickerTest, TapsAndLongTapsOnIconsReachThePage)
{
    QOXEquipmentSetListPicker* picker = openPicker({{5, 6, kNone, kNone, kNone}, kBlank}, 0);
    ASSERT_NE(picker, nullptr);
    QOXEquipmentIcon* icon = picker->getIconByEquipmentDataId(6);
    ASSERT_NE(icon, nullptr);
    // The touch helper works in world coordinates, so a point inside the icon is converted from
    // the icon's own space.
    const Vec2 at = icon->convertToWorldSpace(Vec2(55.0f, 55.0f));
    fingers.tap(at);
    // The hold must report the long tap alone; a further "tap 6" on release would make a third
    // line.
    fingers.longPress(at, 0.6);
    EXPECT_EQ(page.heard, (std::vector<std::string>{"tap 6", "long 6"}));

    // Without an observer nobody hears, and nothing breaks.
    picker->setObserver(nullptr);
    fingers.tap(at);
    fingers.longPress(at, 0.6);
    EXPECT_EQ(page.heard.size(), 2u);
}

TEST_F(QOXEquipmentSetListPickerTest, WithoutAContainerTheCellsAreMadeButNotFilled)
{
    QOXEquipmentSetListPicker* picker = openPicker({{5, 6, kNone, kNone, kNone}, kBlank}, 0);
    ASSERT_NE(picker, nullptr);
    // The picker was already filled once with a container. Without it the new rows still get cells
    // with five icons each, but no icon takes an id such as 8.
    picker->setContainer(nullptr);
    picker->setDataIds({{8, 9, kNone, kNone, kNone}, {10, kNone, kNone, kNone, kNone}, kBlank}, 0);
    picker->update();
    driver.stepFrames(1);
    EXPECT_EQ(picker->getIconByEquipmentDataId(8), nullptr);
    ASSERT_NE(cellOf(picker, 2), nullptr);
    EXPECT_EQ(cellOf(picker, 2)->getIcons()->count(), 5u);
}

} // namespace
