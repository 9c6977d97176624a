/*
 * Drives a DropDown in a running scene with simulated taps and frame steps, and checks its button,
 * folding menu, rows and scrolling. addDropDown() is the usual start: it sets observer, rows and
 * sizes, adds the drop-down to the scene, where the menu builds its panel and table, and then
 * calls update(). A tap on the button opens or folds the menu; a tap on a row of the open menu
 * reaches PickObserver and changes the button's title. Results are read from the node tree, and
 * sounds from a recording audio backend. The DropCellData tests need no scene.
 */
#include "Core/Widget/DropDown.h"
#include "Core/Audio/KWAudioEngine.h"
#include "Core/Widget/DropCellData.h"
#include "Core/Widget/DropDownObserver.h"
#include "Core/Widget/DropMenu.h"
#include "Core/Widget/DropTableCell.h"
#include "Core/Widget/QOXTableLayer.h"
#include "ListWidgetFixture.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableView.h"
#include "support/TouchCatcher.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using engine::Control;
using engine::Size;
using engine::Vec2;

namespace {

constexpr const char* kClickSound = "sounds/web/se/dec.mp3";
// The button covers x 405 to 555 and y 475 to 525 around this point, and the menu hangs below it
// from y 475.
const Vec2 kDropDownAt(480.0f, 500.0f);
// Clear of both the button and the open menu, so a tap here hits neither.
const Vec2 kElsewhere(60.0f, 60.0f);

// Looks at direct children only and keeps their order, which the tests rely on to tell a cell's
// highlight from its line. Objects of classes derived from T are found as well.
template <typename T> std::vector<T*> childrenOf(const engine::Node* parent)
{
    std::vector<T*> found;
    for (engine::Node* child : parent->getChildren()) {
        if (auto* typed = dynamic_cast<T*>(child)) {
            found.push_back(typed);
        }
    }
    return found;
}

// The first match, or null if there is none. The parent itself must not be null.
template <typename T> T* childOf(const engine::Node* parent)
{
    std::vector<T*> found = childrenOf<T>(parent);
    return found.empty() ? nullptr : found.front();
}

// Rows with ids first, first + 1, ... and texts "Floor 1", "Floor 2", ...
std::vector<DropCellData> floors(int count, int64_t firstId = 1)
{
    std::vector<DropCellData> rows(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        rows[static_cast<std::size_t>(i)].setDataID(firstId + i);
        rows[static_cast<std::size_t>(i)].setText("Floor " + std::to_string(i + 1));
    }
    return rows;
}

// Adds nothing to DropTableCell except a type of its own, by which a cast can tell the observer's
// cells from plain ones.
class MarkedCell : public DropTableCell {
public:
    ENGINE_CREATE_FUNC(MarkedCell)
};

class PickObserver : public DropDownObserver {
public:
    DropTableCell* dropDownItemToCreation() override
    {
        // Counts each request, whichever kind of cell is then returned.
        ++made;
        return ownCells ? MarkedCell::create() : DropDownObserver::dropDownItemToCreation();
    }
    void selectedDropMenuItem(const DropCellData& row) override { picked.push_back(row.getDataID()); }

    // When false, the request goes to the default of DropDownObserver.
    bool ownCells = false;
    int made = 0;
    std::vector<int64_t> picked;
};

// A drop-down whose menu could not be made: everything else is built as usual.
class MenulessDropDown : public DropDown {
public:
    ENGINE_CREATE_FUNC(MenulessDropDown)

    bool init() override
    {
        // Calls engine::Node::init() instead of DropDown::init(), so the menu is left out while
        // touch handling and the button are still set up.
        if (!engine::Node::init()) {
            return false;
        }
        initTouch();
        initTriggerButton();
        return true;
    }
};

// DropCellData is a plain value; the tests of the drop-down itself follow.
TEST(DropCellDataTest, StartsWithTheDefaultTrueTypeFontAndNoId)
{
    DropCellData row;
    EXPECT_EQ(row.getDataID(), 0);
    EXPECT_EQ(row.getText(), "");
    EXPECT_EQ(row.getTTFFilePath(), "fonts/mplus-1c-bold.ttf");
    EXPECT_EQ(row.getBMFilePath(), "");
    EXPECT_FLOAT_EQ(row.getFontSize(), 26.0f);
}

// Setting either path clears the other, so a row cannot name a TrueType and a bitmap font at once.
// The test goes from one to the other and back to see the clearing in both directions.
TEST(DropCellDataTest, AtMostOneFontPathIsSet)
{
    DropCellData row;
    row.setBMFilePath("fonts/numbers.fnt");
    EXPECT_EQ(row.getBMFilePath(), "fonts/numbers.fnt");
    EXPECT_EQ(row.getTTFFilePath(), "");
    row.setTTFFilePath("fonts/other.ttf");
    EXPECT_EQ(row.getTTFFilePath(), "fonts/other.ttf");
    EXPECT_EQ(row.getBMFilePath(), "");
    row.setBMFilePath("");
    EXPECT_EQ(row.getTTFFilePath(), "");
    EXPECT_EQ(row.getBMFilePath(), "");
}

TEST(DropCellDataTest, CopiesCarryEveryFieldAndAreObjectsOfTheirOwn)
{
    DropCellData row;
    // Needs more than 32 bits, so an id cut short on the way would be noticed.
    row.setDataID(int64_t{1} << 40);
    row.setText("Floor 9");
    row.setBMFilePath("fonts/numbers.fnt");
    // Raises the count to 2. A copy that took over the count as well would then show 2 instead of
    // its own 1.
    row.retain();

    DropCellData copy(row);
    EXPECT_EQ(copy.getDataID(), int64_t{1} << 40);
    EXPECT_EQ(copy.getText(), "Floor 9");
    EXPECT_EQ(copy.getBMFilePath(), "fonts/numbers.fnt");
    EXPECT_EQ(copy.getTTFFilePath(), "");
    EXPECT_EQ(copy.getReferenceCount(), 1u);

    DropCellData assigned;
    assigned = row;
    EXPECT_EQ(assigned.getDataID(), row.getDataID());
    EXPECT_EQ(assigned.getText(), row.getText());
    EXPECT_EQ(assigned.getBMFilePath(), row.getBMFilePath());
    EXPECT_EQ(assigned.getTTFFilePath(), row.getTTFFilePath());
    EXPECT_EQ(assigned.getReferenceCount(), 1u);
    // Assigning from row leaves its count alone, just as the target keeps its own.
    EXPECT_EQ(row.getReferenceCount(), 2u);
    // Balances the retain() above. The count goes back to 1 and not to 0, which matters because
    // row lives on the stack and must not be deleted by its count.
    row.release();
}

// A drop-down at (480, 500) of the running scene, its button 150 x 50, frames at 1/60 s and the
// audio recorded.
class DropDownTest : public ListWidgetFixture {
protected:
    void SetUp() override
    {
        ListWidgetFixture::SetUp();
        auto backend = std::make_unique<engine::NullAudioBackend>();
        // The plain pointer has to be taken before the move below, which leaves backend empty.
        // From then on the audio engine owns the object and the fixture only reads the recorded
        // calls.
        audio = backend.get();
        ASSERT_TRUE(engine::SimpleAudioEngine::getInstance().setBackend(std::move(backend)));
        KWAudioEngine::resetForTests();
    }

    // Rows and sizes are given before the drop-down enters the scene, update() after.
    DropDown* addDropDown(const std::vector<DropCellData>& rows, int64_t selectedId, const Size& maxSize,
                          float cellHeight = 0.0f, DropDown* dropDown = nullptr)
    {
        // A caller can hand in a drop-down of its own, such as a subclass; otherwise a plain one
        // is made.
        if (dropDown == nullptr) {
            dropDown = DropDown::create();
        }
        // Set before the drop-down enters the scene, so the observer is already there when the
        // first row cells are requested.
        dropDown->setObserver(&observer);
        dropDown->setCellsData(rows, selectedId);
        dropDown->setDropMenuSize(maxSize);
        // 0 leaves the menu at its default row height.
        if (cellHeight > 0.0f) {
            dropDown->setDropMenuCellHeight(cellHeight);
        }
        dropDown->setPosition(kDropDownAt);
        scene->addChild(dropDown);
        dropDown->update();
        driver.stepFrames(1);
        return dropDown;
    }

    static DropMenu* menuOf(const DropDown* dropDown) { return childOf<DropMenu>(dropDown); }
    static engine::ControlButton* buttonOf(const DropDown* dropDown)
    {
        return childOf<engine::ControlButton>(dropDown);
    }
    // Needs a drop-down that has a menu, because the search starts at the menu node. The result is
    // null as long as the menu has no table layer.
    static engine::TableView* tableOf(const DropDown* dropDown)
    {
        QOXTableLayer* layer = childOf<QOXTableLayer>(menuOf(dropDown));
        return layer != nullptr ? layer->getTable() : nullptr;
    }
    static std::string title(const DropDown* dropDown)
    {
        return buttonOf(dropDown)->getTitleForState(Control::State::NORMAL);
    }
    // The cell that shows the row now, or null.
    static DropTableCell* cellOf(const DropDown* dropDown, ssize_t idx)
    {
        // Null also when the table currently has no cell for the row, so callers check before use.
        return dynamic_cast<DropTableCell*>(tableOf(dropDown)->cellAtIndex(idx));
    }
    // Starts from the node's own content size and converts to world space, so neither the anchor
    // point nor the parent's position has to be considered.
    static Vec2 centreOf(const engine::Node* node)
    {
        const Size& size = node->getContentSize();
        return node->convertToWorldSpace(Vec2(size.width / 2.0f, size.height / 2.0f));
    }
    // The centre of a row, from the table's geometry (the cell need not exist).
    static Vec2 rowCentre(const DropDown* dropDown, ssize_t idx, float cellHeight)
    {
        // The conversion goes through the table's container, so the current scroll offset is
        // included. For row 1 of three rows of 65 in a menu 140 wide, the local centre is (70,
        // 97.5); with the open menu's lower left corner at (410, 280) that gives (480, 377.5). The
        // menu has to be fully open, since a folded one is scaled to no height.
        engine::TableView* table = tableOf(dropDown);
        const Vec2 corner = table->offsetFromIndex(idx);
        return table->getContainer()->convertToWorldSpace(corner +
                                                          Vec2(table->getViewSize().width / 2.0f, cellHeight / 2.0f));
    }

    void pressTrigger(const DropDown* dropDown) { fingers.tap(centreOf(buttonOf(dropDown))); }

    // Counts only effects played with the click sound; other recorded calls are passed over. The
    // arguments are tested for being empty before the first one is read.
    int clicks() const
    {
        int n = 0;
        for (const engine::AudioCall& call : audio->calls()) {
            n += call.name == "playEffect" && !call.args.empty() && call.args[0] == kClickSound ? 1 : 0;
        }
        return n;
    }

    // Not owned; the audio engine holds the backend.
    engine::NullAudioBackend* audio = nullptr;
    PickObserver observer;
};

// ---- the menu's size ----------------------------------------------------------------------------

struct MenuSizeCase {
    const char* name;
    int rows;
    // 0 keeps the default of 65.
    float cellHeight;
    // Zero keeps the default maximum of (100, 100).
    Size maxSize;
    // The width is that of the maximum. The height is rows times cell height, but no more than the
    // maximum height.
    Size expected;
};

class DropMenuSizeTest : public DropDownTest, public ::testing::WithParamInterface<MenuSizeCase> {};

TEST_P(DropMenuSizeTest, TheMenuIsAsHighAsItsRowsUpToTheMaximum)
{
    const MenuSizeCase& c = GetParam();
    DropDown* dropDown = DropDown::create();
    // To see the default maximum, setDropMenuSize() must not be called at all, which rules out
    // addDropDown() here.
    if (c.maxSize.width <= 0.0f) {
        dropDown->setCellsData(floors(c.rows), 1);
        scene->addChild(dropDown);
        dropDown->update();
    } else {
        addDropDown(floors(c.rows), 1, c.maxSize, c.cellHeight, dropDown);
    }
    DropMenu* menu = menuOf(dropDown);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getContentSize(), c.expected);

    // The panel and the table, built on entering, have the menu's size.
    std::vector<engine::LayerColor*> panels = childrenOf<engine::LayerColor>(menu);
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0]->getContentSize(), c.expected);
    // The top middle of the menu: (70, 195) for a menu of 140 x 195.
    EXPECT_EQ(panels[0]->getPosition(), Vec2(c.expected.width / 2.0f, c.expected.height));
    EXPECT_EQ(panels[0]->getColor(), engine::Color3B(40, 30, 15));
    EXPECT_EQ(panels[0]->getOpacity(), 255);
    ASSERT_NE(tableOf(dropDown), nullptr);
    EXPECT_EQ(tableOf(dropDown)->getViewSize(), c.expected);
    // The table counts all rows, including those that do not fit: ten rows stay ten in a menu cut
    // to 540.
    EXPECT_EQ(tableOf(dropDown)->getNumberOfCells(), c.rows);
}

// At the default of 65, three rows need 195 and fit under 540, while ten need 650 and are cut to
// 540. Four rows of 40 give 160, although the height is set after the rows. No rows leave the
// width of 140 with a height of 0. Under the default maximum, 195 is cut to 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, DropMenuSizeTest,
    ::testing::Values(MenuSizeCase{"ThreeRows", 3, 0.0f, Size(140.0f, 540.0f), Size(140.0f, 195.0f)},
                      MenuSizeCase{"TenRowsReachTheMaximum", 10, 0.0f, Size(140.0f, 540.0f), Size(140.0f, 540.0f)},
                      MenuSizeCase{"NoRows", 0, 0.0f, Size(140.0f, 540.0f), Size(140.0f, 0.0f)},
                      MenuSizeCase{"CellHeightGivenAfterTheRows", 4, 40.0f, Size(200.0f, 300.0f), Size(200.0f, 160.0f)},
                      MenuSizeCase{"DefaultMaximum", 3, 0.0f, Size(), Size(100.0f, 100.0f)}),
    [](const ::testing::TestParamInfo<MenuSizeCase>& info) { return std::string(info.param.name); });

TEST_F(DropDownTest, TheMenuHangsFoldedBelowTheButtonAndIsRebuiltOnEachEntry)
{
    DropDown* dropDown = addDropDown(floors(3), 2, Size(140.0f, 540.0f));
    DropMenu* menu = menuOf(dropDown);
    // Half the button's height of 50 below its middle, which is the button's lower edge. With the
    // anchor at the top middle, scaling in y folds the menu up towards that edge.
    EXPECT_EQ(menu->getPosition(), Vec2(0.0f, -25.0f));
    EXPECT_EQ(menu->getAnchorPoint(), Vec2(0.5f, 1.0f));
    EXPECT_FALSE(menu->isIgnoreAnchorPointForPosition());
    EXPECT_FLOAT_EQ(menu->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(menu->getScaleY(), 0.0f);
    EXPECT_EQ(tableOf(dropDown)->getVerticalFillOrder(), engine::TableView::VerticalFillOrder::BOTTOM_UP);

    // Open, then leave the scene and come back: folded again, one panel and one table.
    pressTrigger(dropDown);
    // Longer than the 0.2 s the menu takes to open.
    driver.stepSeconds(0.3);
    EXPECT_FLOAT_EQ(menu->getScaleY(), 1.0f);
    // Removing the drop-down from the scene gives up the scene's reference. This one keeps the
    // object alive until it is added again.
    engine::RefPtr<DropDown> keep(dropDown);
    dropDown->removeFromParent();
    scene->addChild(dropDown);
    dropDown->update();
    driver.stepFrames(1);
    EXPECT_FLOAT_EQ(menu->getScaleY(), 0.0f);
    // One of each shows that the parts from the first entry were replaced and not joined by a
    // second set.
    EXPECT_EQ(childrenOf<engine::LayerColor>(menu).size(), 1u);
    EXPECT_EQ(childrenOf<QOXTableLayer>(menu).size(), 1u);
    EXPECT_EQ(tableOf(dropDown)->getViewSize(), Size(140.0f, 195.0f));
    EXPECT_EQ(tableOf(dropDown)->getVerticalFillOrder(), engine::TableView::VerticalFillOrder::BOTTOM_UP);
}

// ---- the trigger --------------------------------------------------------------------------------

TEST_F(DropDownTest, EachPressFlipsTheMarkPlaysTheClickAndScalesTheMenu)
{
    DropDown* dropDown = addDropDown(floors(3), 2, Size(140.0f, 540.0f));
    DropMenu* menu = menuOf(dropDown);
    EXPECT_EQ(title(dropDown), "▶ Floor 2");
    EXPECT_EQ(buttonOf(dropDown)->getTitleForState(Control::State::HIGH_LIGHTED), "▶ Floor 2");
    EXPECT_EQ(buttonOf(dropDown)->getPreferredSize(), Size(150.0f, 50.0f));

    // Open: a scale to 1 over 0.2 s easing out at rate 2 (1 - (1 - t)^2), counted from the frame
    // the finger lifted in.
    pressTrigger(dropDown);
    EXPECT_EQ(title(dropDown), "▼ Floor 2");
    EXPECT_EQ(buttonOf(dropDown)->getTitleForState(Control::State::HIGH_LIGHTED), "▼ Floor 2");
    EXPECT_EQ(clicks(), 1);
    // One sample every two frames, which is a sixth of the 0.2 s. At t = 1/6 the curve gives 1 -
    // 25/36 = 11/36, and at t = 1/2 it gives 0.75.
    const std::vector<float> opening = {0.0f, 11.0f / 36.0f, 20.0f / 36.0f, 0.75f, 32.0f / 36.0f, 35.0f / 36.0f, 1.0f};
    for (std::size_t frame = 0; frame < opening.size(); ++frame) {
        EXPECT_NEAR(menu->getScaleY(), opening[frame], 1e-4f) << "frame " << frame;
        EXPECT_FLOAT_EQ(menu->getScaleX(), 1.0f);
        driver.stepFrames(2);
    }

    // Close: a scale to 0 over 0.1 s easing in at rate 2 (t^2).
    pressTrigger(dropDown);
    EXPECT_EQ(title(dropDown), "▶ Floor 2");
    EXPECT_EQ(clicks(), 2);
    // Closing takes six frames, so here each frame is a sixth of the way. The scale is 1 - t^2:
    // 35/36 after one frame and 11/36 after five.
    const std::vector<float> closing = {1.0f, 35.0f / 36.0f, 32.0f / 36.0f, 0.75f, 20.0f / 36.0f, 11.0f / 36.0f, 0.0f};
    for (std::size_t frame = 0; frame < closing.size(); ++frame) {
        EXPECT_NEAR(menu->getScaleY(), closing[frame], 1e-4f) << "frame " << frame;
        driver.stepFrames(1);
    }
}

TEST_F(DropDownTest, AQuickSecondPressFoldsTheMenuForGood)
{
    DropDown* dropDown = addDropDown(floors(3), 2, Size(140.0f, 540.0f));
    pressTrigger(dropDown);
    // No time is stepped between the two presses, so the opening has not run its course when the
    // closing begins. An opening left running would pull the menu up to full size again.
    pressTrigger(dropDown);
    driver.stepSeconds(0.5);
    EXPECT_EQ(title(dropDown), "▶ Floor 2");
    EXPECT_FLOAT_EQ(menuOf(dropDown)->getScaleY(), 0.0f);
}

TEST_F(DropDownTest, ATouchAnywhereWhileOpenFoldsTheMenuAndGoesOnToWhatIsBelow)
{
    int below = 0;
    // The catcher counts the touches that reach it in below, which shows whether the drop-down let
    // a touch through.
    testsupport::addTouchCatcher(scene, -1, &below);
    DropDown* dropDown = addDropDown(floors(3), 2, Size(140.0f, 540.0f));

    // With the menu folded, a touch elsewhere reaches the catcher and changes nothing on the
    // drop-down.
    fingers.tap(kElsewhere);
    EXPECT_EQ(below, 1);
    EXPECT_EQ(title(dropDown), "▶ Floor 2");

    pressTrigger(dropDown);
    driver.stepSeconds(0.3);
    EXPECT_EQ(below, 1) << "the button keeps its own touches";
    fingers.tap(kElsewhere);
    // The touch that folded the menu was also passed on: the drop-down reacts to it without
    // keeping it.
    EXPECT_EQ(below, 2);
    EXPECT_EQ(title(dropDown), "▶ Floor 2");
    // The 0.1 s that closing takes.
    driver.stepSeconds(0.1);
    EXPECT_FLOAT_EQ(menuOf(dropDown)->getScaleY(), 0.0f);
    EXPECT_EQ(clicks(), 1) << "folding by a touch elsewhere makes no click";
    EXPECT_TRUE(observer.picked.empty());
}

// ---- scrolling to the selected row --------------------------------------------------------------

struct ScrollCase {
    const char* name;
    int rows;
    int64_t selectedId;
    float cellHeight;
    // The rows are higher than this in each case, so it is also the height of the visible part.
    float maxHeight;
    // Where the table is scrolled before update().
    float offsetBefore;
    // Half the visible height minus the middle of the row, kept between the visible height minus
    // all rows and 0. Id 6 is row 5, with its middle at 357.5, so 130 - 357.5 = -227.5. Id 1 would
    // give 97.5 and is held at 0; id 10 would give -487.5 and is held at -390. An id without a row
    // counts as the place after the last row. Selection id 0 and a list of one row leave the
    // offset as it was.
    float expected;
};

class DropDownScrollTest : public DropDownTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(DropDownScrollTest, UpdateBringsTheSelectedRowToTheMiddleAsFarAsTheRowsAllow)
{
    const ScrollCase& c = GetParam();
    DropDown* dropDown = addDropDown(floors(c.rows), c.selectedId, Size(140.0f, c.maxHeight), c.cellHeight);
    engine::TableView* table = tableOf(dropDown);
    // addDropDown() has already called update() and scrolled the table. Moving it to a known
    // offset lets the second update() show its own effect, or that it has none.
    table->setContentOffset(Vec2(0.0f, c.offsetBefore));
    dropDown->update();
    EXPECT_FLOAT_EQ(table->getContentOffset().y, c.expected);
    EXPECT_FLOAT_EQ(table->getContentOffset().x, 0.0f);
    // update() jumps to the row at once; no scroll may still be running.
    EXPECT_FALSE(table->isAnimatingScroll());
}

// Ten rows of 65 in a menu of 260: offsets run from -390 (the last row at the top) to 0 (row 0 at
// the bottom); the middle of row i is at 32.5 + 65 i.
INSTANTIATE_TEST_SUITE_P(
    Cases, DropDownScrollTest,
    ::testing::Values(ScrollCase{"MiddleRow", 10, 6, 65.0f, 260.0f, -100.0f, -227.5f},
                      ScrollCase{"FirstRowClampedToRowZeroAtTheBottom", 10, 1, 65.0f, 260.0f, -100.0f, 0.0f},
                      ScrollCase{"LastRowClamped", 10, 10, 65.0f, 260.0f, -100.0f, -390.0f},
                      ScrollCase{"NoMatchingRowGoesPastTheLast", 10, 77, 65.0f, 260.0f, -100.0f, -390.0f},
                      ScrollCase{"OtherCellHeight", 6, 4, 50.0f, 200.0f, 0.0f, -75.0f},
                      ScrollCase{"NoSelectionDoesNothing", 10, 0, 65.0f, 260.0f, -100.0f, -100.0f},
                      ScrollCase{"OneRowDoesNothing", 1, 1, 300.0f, 260.0f, -40.0f, -40.0f}),
    [](const ::testing::TestParamInfo<ScrollCase>& info) { return std::string(info.param.name); });

// Borrows the fixture through TEST_F, so there is no parameter and GetParam() must not be called
// here.
TEST_F(DropDownScrollTest, WithADurationTheTableScrollsThereOverThatTime)
{
    DropDown* dropDown = addDropDown(floors(10), 6, Size(140.0f, 260.0f));
    engine::TableView* table = tableOf(dropDown);
    table->setContentOffset(Vec2::ZERO);
    // Called on the menu itself, because update() scrolls without a duration.
    menuOf(dropDown)->scrollToCellInSelection(0.3f);
    EXPECT_TRUE(table->isAnimatingScroll());
    driver.stepSeconds(0.15);
    // Half way through, only the range is checked, so the test does not depend on the curve of the
    // movement.
    EXPECT_LT(table->getContentOffset().y, 0.0f);
    EXPECT_GT(table->getContentOffset().y, -227.5f);
    // Brings the total to 0.35 s, just past the 0.3 s asked for.
    driver.stepSeconds(0.2);
    EXPECT_FALSE(table->isAnimatingScroll());
    EXPECT_FLOAT_EQ(table->getContentOffset().y, -227.5f);
}

// ---- rows ---------------------------------------------------------------------------------------

TEST_F(DropDownTest, ATappedRowIsSelectedShownAndReportedOnceAndTheMenuFolds)
{
    // The rows get ids 11 to 13. The selected id 99 is none of them, so the test starts without a
    // title and without a highlighted row.
    DropDown* dropDown = addDropDown(floors(3, 11), 99, Size(140.0f, 540.0f));
    EXPECT_EQ(title(dropDown), "") << "no row matches, so the button stays as it was";
    for (ssize_t i = 0; i < 3; ++i) {
        ASSERT_NE(cellOf(dropDown, i), nullptr);
        EXPECT_EQ(childrenOf<engine::LayerColor>(cellOf(dropDown, i)).front()->getOpacity(), 0) << i;
    }

    // Folded, the rows take no taps: where row 1 shows when open is then just elsewhere.
    const Vec2 rowOne(480.0f, 377.5f);
    // The table exists while the menu is folded, so this tap makes sure that an invisible row
    // cannot be picked.
    fingers.tap(rowOne);
    EXPECT_TRUE(observer.picked.empty());
    EXPECT_EQ(clicks(), 0);

    pressTrigger(dropDown);
    driver.stepSeconds(0.3);
    // Row 0 is at the bottom: rows 0, 1, 2 span y 280-345, 345-410, 410-475 on the scene.
    EXPECT_EQ(rowCentre(dropDown, 1, 65.0f), rowOne);
    fingers.tap(rowOne);
    // Row 1 has id 11 + 1 = 12, and the observer hears of it once.
    EXPECT_EQ(observer.picked, std::vector<int64_t>{12});
    EXPECT_EQ(title(dropDown), "▶ Floor 2");
    driver.stepSeconds(0.1);
    EXPECT_FLOAT_EQ(menuOf(dropDown)->getScaleY(), 0.0f);
    // The one click belongs to the press that opened the menu; picking a row and the folding that
    // follows add none.
    EXPECT_EQ(clicks(), 1);

    for (ssize_t i = 0; i < 3; ++i) {
        engine::LayerColor* highlight = childrenOf<engine::LayerColor>(cellOf(dropDown, i)).front();
        // Only the picked row shows its highlight, at opacity 60; the others stay fully
        // transparent.
        EXPECT_EQ(highlight->getOpacity(), i == 1 ? 60 : 0) << i;
    }
    engine::LayerColor* highlight = childrenOf<engine::LayerColor>(cellOf(dropDown, 1)).front();
    // The highlight covers 92 percent of the row in both directions and sits in its middle, so a
    // margin is left all round.
    EXPECT_FLOAT_EQ(highlight->getContentSize().width, 140.0f * 0.92f);
    EXPECT_FLOAT_EQ(highlight->getContentSize().height, 65.0f * 0.92f);
    EXPECT_EQ(highlight->getPosition(), Vec2(70.0f, 32.5f));
    EXPECT_EQ(highlight->getColor(), engine::Color3B::WHITE);
}

// Rows fill from the bottom, so the last row is the uppermost one. Its top line would lie on the
// upper edge of the menu, and it is hidden there.
TEST_F(DropDownTest, EveryRowButTheLastHasATopLine)
{
    DropDown* dropDown = addDropDown(floors(3), 2, Size(140.0f, 540.0f));
    for (ssize_t i = 0; i < 3; ++i) {
        DropTableCell* cell = cellOf(dropDown, i);
        ASSERT_NE(cell, nullptr);
        std::vector<engine::LayerColor*> layers = childrenOf<engine::LayerColor>(cell);
        ASSERT_EQ(layers.size(), 2u);
        // The highlight is the cell's first colour layer and the line its second. Tests that read
        // a cell by position depend on this order.
        engine::LayerColor* line = layers[1];
        EXPECT_EQ(line->isVisible(), i != 2) << i;
        EXPECT_FLOAT_EQ(line->getContentSize().width, 140.0f * 0.92f);
        EXPECT_FLOAT_EQ(line->getContentSize().height, 2.0f);
        // At the row's full height of 65, which is its upper edge.
        EXPECT_EQ(line->getPosition(), Vec2(70.0f, 65.0f));
        EXPECT_EQ(line->getColor(), engine::Color3B(74, 63, 35));

        engine::Label* label = childOf<engine::Label>(cell);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), "Floor " + std::to_string(i + 1));
        EXPECT_EQ(label->getPosition(), Vec2(70.0f, 32.5f));
        EXPECT_EQ(label->getColor(), engine::Color3B(240, 210, 150));
    }
}

TEST_F(DropDownTest, TheObserverMakesTheRowCellsWhenItWants)
{
    observer.ownCells = true;
    DropDown* dropDown = addDropDown(floors(3), 2, Size(140.0f, 540.0f));
    // One request for each of the three rows, all of which fit into the menu.
    EXPECT_EQ(observer.made, 3);
    for (ssize_t i = 0; i < 3; ++i) {
        EXPECT_NE(dynamic_cast<MarkedCell*>(cellOf(dropDown, i)), nullptr) << i;
    }
    // Reloading reuses the cells the table already has.
    dropDown->update();
    EXPECT_EQ(observer.made, 3);

    // Without observer the drop-down makes plain cells.
    DropDown* plain = DropDown::create();
    plain->setCellsData(floors(2), 1);
    plain->setDropMenuSize(Size(140.0f, 540.0f));
    scene->addChild(plain);
    plain->update();
    ASSERT_NE(cellOf(plain, 0), nullptr);
    EXPECT_EQ(dynamic_cast<MarkedCell*>(cellOf(plain, 0)), nullptr);
    // The drop-down without observer must not have asked this one, so the count stays at 3.
    EXPECT_EQ(observer.made, 3);
}

// ---- fonts --------------------------------------------------------------------------------------

struct FontCase {
    const char* name;
    bool bitmap;
    float designWidth;
    // The font size of 26 times the design width divided by 640: 960 gives 39 and 320 gives 13.
    float expectedSize;
};

class DropDownFontTest : public DropDownTest, public ::testing::WithParamInterface<FontCase> {};

TEST_P(DropDownFontTest, RowsAndTheButtonDrawInTheRowsFontScaledByTheDesignWidth)
{
    const FontCase& c = GetParam();
    // Comes before the drop-down is made, so that its labels are sized under the design width of
    // the case.
    engine::Director::getInstance()->setDesignResolutionSize(c.designWidth, 640.0f, engine::ResolutionPolicy::ShowAll);
    std::vector<DropCellData> rows = floors(2);
    if (c.bitmap) {
        for (DropCellData& row : rows) {
            // Setting the bitmap font also clears the default TrueType path of the row, so only
            // one font remains to choose.
            row.setBMFilePath("text/test.fnt");
        }
    }
    // Id 2 is one of the rows, so the button takes its text and font from that row.
    DropDown* dropDown = addDropDown(rows, 2, Size(140.0f, 540.0f));

    engine::Label* rowLabel = childOf<engine::Label>(cellOf(dropDown, 0));
    ASSERT_NE(rowLabel, nullptr);
    auto* titleLabel = dynamic_cast<engine::Label*>(buttonOf(dropDown)->getTitleLabelForState(Control::State::NORMAL));
    ASSERT_NE(titleLabel, nullptr);
    EXPECT_EQ(titleLabel->getString(), "▶ Floor 2");
    if (c.bitmap) {
        EXPECT_TRUE(rowLabel->isBMFont());
        EXPECT_EQ(rowLabel->getBMFontFilePath(), "text/test.fnt");
        EXPECT_FLOAT_EQ(rowLabel->getBMFontSize(), c.expectedSize);
        EXPECT_EQ(buttonOf(dropDown)->getTitleBMFontForState(Control::State::NORMAL), "text/test.fnt");
        EXPECT_EQ(buttonOf(dropDown)->getTitleBMFontForState(Control::State::HIGH_LIGHTED), "text/test.fnt");
        // The checks below read TrueType settings, which a bitmap label does not use.
        return;
    }
    EXPECT_TRUE(rowLabel->isTTF());
    EXPECT_EQ(rowLabel->getTTFConfig().fontFilePath, "fonts/mplus-1c-bold.ttf");
    EXPECT_FLOAT_EQ(rowLabel->getTTFConfig().fontSize, c.expectedSize);
    for (Control::State state : {Control::State::NORMAL, Control::State::HIGH_LIGHTED}) {
        EXPECT_EQ(buttonOf(dropDown)->getTitleTTFForState(state), "fonts/mplus-1c-bold.ttf");
        EXPECT_FLOAT_EQ(buttonOf(dropDown)->getTitleTTFSizeForState(state), c.expectedSize);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DropDownFontTest,
                         ::testing::Values(FontCase{"TrueTypeAtTheDesignOf640", false, 640.0f, 26.0f},
                                           FontCase{"TrueTypeAtTheDesignOf960", false, 960.0f, 39.0f},
                                           FontCase{"BitmapAtTheDesignOf640", true, 640.0f, 26.0f},
                                           FontCase{"BitmapAtTheDesignOf320", true, 320.0f, 13.0f}),
                         [](const ::testing::TestParamInfo<FontCase>& info) { return std::string(info.param.name); });

// ---- a drop-down without menu -------------------------------------------------------------------

TEST_F(DropDownTest, WithoutAMenuTheButtonAndEveryMenuCallAreIgnored)
{
    int below = 0;
    testsupport::addTouchCatcher(scene, -1, &below);
    // A cell height above 0 makes addDropDown() call setDropMenuCellHeight() too, so this setter
    // is also tried without a menu. tableOf() and cellOf() cannot be used on this drop-down.
    DropDown* dropDown = addDropDown(floors(3), 2, Size(140.0f, 540.0f), 40.0f, MenulessDropDown::create());
    ASSERT_EQ(menuOf(dropDown), nullptr);
    ASSERT_NE(buttonOf(dropDown), nullptr);
    EXPECT_EQ(title(dropDown), "");

    pressTrigger(dropDown);
    // The same actions are called directly as well, so the result does not depend on the tap being
    // delivered.
    dropDown->switchDropping();
    dropDown->openDropMenu();
    EXPECT_EQ(title(dropDown), "");
    EXPECT_EQ(clicks(), 0);
    fingers.tap(kElsewhere);
    // The count is 1 and not 2: the earlier press ended at the button, and only the tap elsewhere
    // came through.
    EXPECT_EQ(below, 1);
    dropDown->closeDropMenu();
    dropDown->update();
    // Row 2 is selected, yet update() leaves the title empty when there is no menu.
    EXPECT_EQ(title(dropDown), "");
    EXPECT_TRUE(observer.picked.empty());
}

} // namespace
