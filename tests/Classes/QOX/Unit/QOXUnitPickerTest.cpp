/*
 * Tests the base unit picker: how it sizes and fills its rows, what a tap or long tap tells the
 * page, and when the icons' bottom text switches. Rows of unit ids go in through `setDataIds`, the
 * container turns ids into units, and `page` records what the picker hands out. Most tests call
 * the tap methods directly, so they check the picker's own decisions apart from touch handling.
 * Row 0 is normally a spacer, which puts the first units in row 1.
 */
#include "PickerStage.h"

#include "QOX/Unit/QOXUnitPicker.h"

#include "engine/director/Scheduler.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Marks a place without a unit, both in the rows given to the picker and in the id an empty icon
// returns.
constexpr int kNoUnit = -1;

class QOXUnitPickerTest : public PickerStage {
protected:
    QOXUnitPicker* picker(const Rows& rows, int topExtraRows)
    {
        return show(QOXUnitPicker::createFromCcbi(), rows, topExtraRows);
    }

    // Asks the picker for its row heights as the table would, so rows out of view are covered too
    // and no cell has to exist.
    static std::vector<float> heights(QOXUnitPicker* picker)
    {
        std::vector<float> found;
        for (ssize_t i = 0; i < picker->numberOfCellsInTableView(picker->getIconList()); ++i) {
            found.push_back(picker->tableCellSizeAtIndex(picker->getIconList(), i).height);
        }
        return found;
    }
    static std::vector<int> iconUnitIds(QOXUnitIconTableCell* cell)
    {
        std::vector<int> ids;
        // A missing cell gives an empty list, so a comparison with expected ids fails with a
        // readable difference instead of reading through null.
        for (std::size_t i = 0; cell != nullptr && i < cell->getIcons()->count(); ++i) {
            ids.push_back(iconOf(cell, i)->getUnitId());
        }
        return ids;
    }
};

TEST_F(QOXUnitPickerTest, IsReadFromItsLayoutAndEntersWithTheGridFillingIt)
{
    QOXUnitPicker* shown = picker(pageRows(3), 1);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->getIconList(), nullptr);
    EXPECT_EQ(shown->getModeType(), QOXUnitPicker::kModeNone);
    // The picker itself listens to the grid; the page is the picker's observer, not the grid's.
    EXPECT_EQ(shown->getIconList()->getObserver(), shown);
    EXPECT_EQ(shown->getIconList()->getContentSize(), shown->getContentSize());
    EXPECT_EQ(shown->getIconList()->getTable()->getViewSize(), engine::Size(640.0f, 720.0f));
}

// One set of rows with the height expected for each of them, top to bottom.
struct HeightCase {
    const char* name;
    std::vector<std::vector<int>> rows;
    int topExtraRows;
    std::vector<float> heights;
};

TEST_F(QOXUnitPickerTest, GivesSpacerRowsTheirOwnHeightsAndTheLastRowTheBottomHeight)
{
    const std::vector<int> spacer(5, kNoUnit);
    // The last row takes 220, a counted top spacer 20 and the others 120. The last-row rule wins:
    // a single row gets 220 even with a spacer count of 1.
    const HeightCase cases[] = {
        {"one row, even with a top spacer count", {{0, 1, 2, kNoUnit, kNoUnit}}, 1, {220}},
        {"two rows", {spacer, {0, 1, 2, 3, 4}}, 1, {20, 220}},
        {"many rows", {spacer, {0, 1, 2, 3, 4}, {5, 6, 7, kNoUnit, kNoUnit}, spacer}, 1, {20, 120, 120, 220}},
        {"no top spacer", {{0, 1, 2, 3, 4}, {5, 6, 7, 8, 9}, {10, 11, kNoUnit, kNoUnit, kNoUnit}}, 0, {120, 120, 220}},
    };
    // Provides ids 0 to 11, the highest being the 11 in the last case.
    fillUnits(12);
    QOXUnitPicker* shown = picker({}, 0);
    ASSERT_NE(shown, nullptr);
    for (const HeightCase& c : cases) {
        SCOPED_TRACE(c.name);
        shown->setDataIds(c.rows, c.topExtraRows);
        shown->update();
        EXPECT_EQ(heights(shown), c.heights);
        EXPECT_EQ(shown->tableCellSizeAtIndex(shown->getIconList(), 0).width, 640.0f);
        // The table lays its rows out at those heights.
        float total = 0.0f;
        for (float height : c.heights) {
            total += height;
        }
        // For "many rows" this is 20 + 120 + 120 + 220 = 480. The container keeps that height
        // although the view is 720 high. Sums of small whole numbers are exact in float, so plain
        // equality holds.
        EXPECT_EQ(shown->getIconList()->getTable()->getContainer()->getContentSize().height, total);
    }
}

TEST_F(QOXUnitPickerTest, PagesSetTheirOwnHeights)
{
    fillUnits(5);
    QOXUnitPicker* shown = picker(pageRows(5), 1);
    ASSERT_NE(shown, nullptr);
    shown->setLineHeight(130.0f);
    shown->setTopExtraLineHeight(120.0f);
    shown->setBottomExtraLineHeight(120.0f);
    // Five units make a spacer, one full row and a closing spacer. The new heights show without
    // another `update()`, because they are worked out when asked for.
    EXPECT_EQ(heights(shown), (std::vector<float>{120, 130, 120}));
}

TEST_F(QOXUnitPickerTest, AnEmptyListOfRowsKeepsTheRowsShown)
{
    fillUnits(7);
    QOXUnitPicker* shown = picker(pageRows(7), 1);
    ASSERT_NE(shown, nullptr);
    // The whole call is ignored, the count included. Had the 0 been taken with the old rows, the
    // first height would be 120 instead of 20.
    shown->setDataIds({}, 0);
    EXPECT_EQ(shown->getDataIds(), pageRows(7));
    EXPECT_EQ(shown->getTopExtraRowCount(), 1);
    EXPECT_EQ(heights(shown), (std::vector<float>{20, 120, 120, 220}));
}

TEST_F(QOXUnitPickerTest, FillsRowsFromTheContainerKeepingThePlacesOfMissingIds)
{
    fillUnits(8);
    // The container holds ids 0 to 7, so 42 is a real id with no unit behind it, unlike the
    // kNoUnit places.
    QOXUnitPicker* shown = picker({std::vector<int>(5, kNoUnit), {0, 1, 2, 3, 4}, {5, 42, 7, kNoUnit, kNoUnit}}, 1);
    ASSERT_NE(shown, nullptr);
    QOXUnitIconTableCell* full = cellOf(shown, 1);
    QOXUnitIconTableCell* gaps = cellOf(shown, 2);
    ASSERT_NE(gaps, nullptr);
    EXPECT_EQ(iconUnitIds(full), (std::vector<int>{0, 1, 2, 3, 4}));
    // Unit 42 is not in the container: its place stays, empty, and unit 7 keeps the third place.
    EXPECT_EQ(iconUnitIds(gaps), (std::vector<int>{5, kNoUnit, 7, kNoUnit, kNoUnit}));
    // The places are fixed at 80, 200, 320, 440 and 560, so the gap at 200 does not pull unit 7 to
    // the left.
    for (std::size_t place = 0; place < 5; ++place) {
        EXPECT_EQ(iconOf(gaps, place)->getPositionX(), 80.0f + 120.0f * static_cast<float>(place));
    }
    // An empty place keeps its icon but the icon is disabled.
    EXPECT_TRUE(iconOf(gaps, 0)->isEnabled());
    EXPECT_FALSE(iconOf(gaps, 1)->isEnabled());
    // Every row shown was handed to the page, the spacer first; the icons show the page's sort text.
    ASSERT_EQ(page.filledCells.size(), 3u);
    EXPECT_EQ(page.filledCells[2], gaps);
    const engine::Node* text = iconOf(full, 0)->getChildByTag(QOXUnitIcon::kTagTopText);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isVisible());
}

// `page` notes the lock and the lock mark at the moment it is called, so these values prove the
// order: flip, redraw, then report.
TEST_F(QOXUnitPickerTest, TapsInTheLockModeFlipTheLockAndRedrawTheIconBeforeThePageHears)
{
    fillUnits(5);
    QOXUnitPicker* shown = picker(pageRows(5), 1);
    ASSERT_NE(shown, nullptr);
    shown->setModeType(QOXUnitPicker::kModeLock);
    QOXUnitIcon* icon = iconOf(cellOf(shown, 1), 2);
    ASSERT_NE(icon, nullptr);

    shown->tappedIcon(icon);
    ASSERT_EQ(page.picks.size(), 1u);
    EXPECT_EQ(page.picks[0].unitId, 2);
    EXPECT_EQ(page.picks[0].mode, QOXUnitPicker::kModeLock);
    EXPECT_TRUE(page.picks[0].locked);
    EXPECT_TRUE(page.picks[0].lockMarkShown);

    shown->tappedIcon(icon);
    ASSERT_EQ(page.picks.size(), 2u);
    EXPECT_FALSE(page.picks[1].locked);
    EXPECT_FALSE(page.picks[1].lockMarkShown);
    // The flip reaches the container's own unit, and two taps bring it back to unlocked.
    EXPECT_FALSE(container->getUnitById(2)->isLocked());
}

TEST_F(QOXUnitPickerTest, WithoutAPageATapChangesNothing)
{
    fillUnits(5);
    QOXUnitPicker* shown = picker(pageRows(5), 1);
    ASSERT_NE(shown, nullptr);
    shown->setModeType(QOXUnitPicker::kModeLock);
    // With no observer even the lock mode must do nothing, so the unit and its icon are inspected
    // instead of the page.
    shown->setObserver(nullptr);
    QOXUnitIcon* icon = iconOf(cellOf(shown, 1), 2);
    shown->tappedIcon(icon);
    shown->longTappedIcon(icon);
    EXPECT_FALSE(container->getUnitById(2)->isLocked());
    const engine::Node* mark = icon->getChildByTag(QOXUnitIcon::kTagLockMark);
    // The mark may not exist at all or may exist hidden; both count as not locked.
    EXPECT_TRUE(mark == nullptr || !mark->isVisible());
    EXPECT_TRUE(page.picks.empty());
}

// A mode and whether a tap in it flips the unit's lock.
struct ModeCase {
    int mode;
    bool flipsLock;
};

TEST_F(QOXUnitPickerTest, ReportsEveryTapWithTheModeAndOnlyTheLockModeFlipsTheLock)
{
    const ModeCase cases[] = {{100, false}, {101, false}, {102, true}, {103, false},
                              {104, false}, {200, false}, {0, false}};
    fillUnits(5);
    QOXUnitPicker* shown = picker(pageRows(5), 1);
    ASSERT_NE(shown, nullptr);
    QOXUnitIcon* icon = iconOf(cellOf(shown, 1), 4);
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.mode);
        // Mode 102 leaves the unit locked, which would spoil the expectation for 103 without this
        // reset.
        container->getUnitById(4)->setLockStatus(false);
        page.picks.clear();
        page.longPicks.clear();
        shown->setModeType(c.mode);
        shown->tappedIcon(icon);
        ASSERT_EQ(page.picks.size(), 1u);
        EXPECT_EQ(page.picks[0].unitId, 4);
        EXPECT_EQ(page.picks[0].mode, c.mode);
        EXPECT_EQ(page.picks[0].locked, c.flipsLock);

        // A long tap is reported in every mode and leaves the lock alone.
        shown->longTappedIcon(icon);
        ASSERT_EQ(page.longPicks.size(), 1u);
        EXPECT_EQ(page.longPicks[0].mode, c.mode);
        // The lock still has the value the tap left. In mode 102 a flip by the long tap would show
        // false here.
        EXPECT_EQ(page.longPicks[0].locked, c.flipsLock);
    }
}

TEST_F(QOXUnitPickerTest, IgnoresTapsOnIconsWhoseUnitIsNotInTheContainer)
{
    fillUnits(8);
    // There is no spacer in these rows, so row 0 holds units and its second place is the absent
    // 42.
    QOXUnitPicker* shown = picker({{5, 42, 7, kNoUnit, kNoUnit}}, 0);
    ASSERT_NE(shown, nullptr);
    shown->tappedIcon(iconOf(cellOf(shown, 0), 1));
    shown->longTappedIcon(iconOf(cellOf(shown, 0), 1));
    shown->tappedIcon(nullptr);
    EXPECT_TRUE(page.picks.empty());
    EXPECT_TRUE(page.longPicks.empty());
    // Unit 5 was found when the row was filled, but the tap looks it up again and finds no
    // container.
    shown->setUnitContainer(nullptr);
    shown->tappedIcon(iconOf(cellOf(shown, 0), 0));
    EXPECT_TRUE(page.picks.empty());
}

TEST_F(QOXUnitPickerTest, ANewlyShownRowRestartsTheWaitForTheNextBottomInfoSwitch)
{
    fillUnits(50);
    for (int id = 0; id < 50; ++id) {
        // Gives all the units the same deck status, so the icons of rows 1 and 7 can be judged
        // alike.
        container->getUnitById(id)->setDeckStatus(1);
    }
    QOXUnitPicker* shown = picker(pageRows(50), 1);
    ASSERT_NE(shown, nullptr);
    shown->startObservationOfIconAnimationState(1.0f, shown->getDurationOfBottomInfoAnimation());
    // A missing icon, a missing text and a hidden text all read as not shown.
    auto bottomShown = [](QOXUnitIcon* icon) {
        const engine::Node* text = icon != nullptr ? icon->getChildByTag(QOXUnitIcon::kTagBottomText) : nullptr;
        return text != nullptr && text->isVisible();
    };
    // The rows were filled before the timer had an interval: the first check switches at once.
    driver.stepSeconds(1.05);
    EXPECT_TRUE(bottomShown(iconOf(cellOf(shown, 1), 0)));
    // The switch sets the wait to its full 3 seconds, and a check made once a second takes 1 off.
    EXPECT_FLOAT_EQ(shown->getTimeToNextIconAnimation(), 3.0f);
    driver.stepSeconds(1.0);
    EXPECT_FLOAT_EQ(shown->getTimeToNextIconAnimation(), 2.0f);

    // Scrolling two rows up brings rows 7 and 8 into view, freshly drawn, and restarts the wait.
    engine::TableView* table = shown->getIconList()->getTable();
    // Row 7 must not exist yet, or the scroll would not draw it anew and the restart would go
    // untested.
    ASSERT_EQ(cellOf(shown, 7), nullptr);
    // 240 is two rows of 120. Row 7 starts 20 + 6 * 120 = 740 points down, just outside the 720 in
    // view; afterwards the view spans 240 to 960 and reaches into row 8.
    table->setContentOffset(table->getContentOffset() + engine::Vec2(0.0f, 240.0f));
    driver.stepFrames(1);
    ASSERT_NE(cellOf(shown, 7), nullptr);
    EXPECT_FLOAT_EQ(shown->getTimeToNextIconAnimation(), 3.0f);
    EXPECT_FALSE(bottomShown(iconOf(cellOf(shown, 7), 0)));

    // Without the scroll the switch would come in a second; it comes three checks later.
    driver.stepSeconds(1.0);
    driver.stepSeconds(1.0);
    EXPECT_FALSE(bottomShown(iconOf(cellOf(shown, 7), 0)));
    driver.stepSeconds(1.0);
    EXPECT_TRUE(bottomShown(iconOf(cellOf(shown, 7), 0)));
    // The wait went 3, 2, 1; the third check switched the text and set it back to 3.
    EXPECT_FLOAT_EQ(shown->getTimeToNextIconAnimation(), 3.0f);

    // Off the stage the timer stops.
    shown->removeFromParent();
    EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isScheduled(
        ENGINE_SCHEDULE_SELECTOR(QOXUnitPicker::observeUnitIconAnimationState), shown));
}

TEST_F(QOXUnitPickerTest, WithoutAnIconListThePickerStillTakesItsMode)
{
    // Made without a layout, so no icon list is bound. Filling, updating and two seconds of timer
    // checks must all cope with that.
    QOXUnitPicker* bare = QOXUnitPicker::create();
    scene->addChild(bare);
    bare->setObserver(&page);
    bare->setUnitContainer(container.get());
    bare->setDataIds(pageRows(3), 1);
    bare->update();
    bare->startObservationOfIconAnimationState(1.0f, 3.0f);
    driver.stepSeconds(2.0);
    EXPECT_EQ(bare->getModeType(), QOXUnitPicker::kModeNone);
    EXPECT_EQ(bare->getIconList(), nullptr);
    EXPECT_EQ(bare->tableCellAtIndex(nullptr, 0), nullptr);
}

} // namespace
