/*
 * Drives a picker grid of training materials on a page scene and checks its row heights, drawing,
 * mode buttons, taps, ownership and cell reuse. showPicker() wires the picker to a base unit, a
 * material container, rows of card ids and the recording MatePage, and then draws it. Taps go
 * through the dispatcher to the icons or mode buttons, and the picker passes them on to the page,
 * whose lists the tests compare. Cells can be read only while their row is in view, so they are
 * looked up after update() and a frame.
 */
#include "Classes/QOX/Unit/MateWidgetFixture.h"

#include "Core/Widget/QOXIconList.h"
#include "QOX/Unit/QOXMatePicker.h"
#include "QOX/Unit/QOXMatePickerObserver.h"
#include "QOX/Unit/QOXUnitMateIcon.h"
#include "QOX/Unit/QOXUnitMateIconTableCell.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/TableView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = QOXPickerRows::Rows;

// The tests that look for the recommend mark draw it for a unit of attribute 2, so crystal and ore
// match the unit and stone does not.
constexpr int kStone = 501;   // attribute 1
constexpr int kCrystal = 502; // attribute 2
constexpr int kOre = 503;     // attribute 2

// The training-material page as the grid sees it: it writes down what it hears.
class MatePage : public QOXMatePickerObserver {
public:
    void pickupMate(QOXUnitMateIcon* icon, QOXMatePicker* picker) override
    {
        // The mode is read from the picker at the moment of the tap, so the text proves which mode
        // was in force then and not merely at the end of the test.
        heard.push_back("tap " + std::to_string(icon->getCardID()) + " in mode " + std::to_string(picker->getModeType()));
    }
    void pickupMateWithLongTapped(QOXUnitMateIcon* icon, QOXMatePicker* /*picker*/) override
    {
        heard.push_back("long " + std::to_string(icon->getCardID()));
    }
    // Keeps bare pointers without holding the cells. The tests use the number of entries, since a
    // cell may be reused or freed after the call.
    void updateMateIconTableCell(QOXUnitMateIconTableCell* cell) override { filled.push_back(cell); }
    void updateModeType(int mode, QOXMatePicker* picker) override
    {
        modes.push_back(mode);
        modePickers.push_back(picker);
    }
    std::vector<std::string> heard;
    std::vector<QOXUnitMateIconTableCell*> filled;
    std::vector<int> modes;
    std::vector<QOXMatePicker*> modePickers;
};

class QOXMatePickerTest : public MateWidgetFixture {
protected:
    void SetUp() override
    {
        MateWidgetFixture::SetUp();
        // resetMore() destroys the collection these records live in, so they are added again for
        // every test.
        addUnitMaster(kStone, 1);
        addUnitMaster(kCrystal, 2);
        addUnitMaster(kOre, 2);
    }
    // The picker from its layout on the page, set up as the training-material page does.
    QOXMatePicker* showPicker(const Rows& rows, QOXUnit* unit, QOXUnitMateContainer* container)
    {
        // The page's data source keeps them across the frame the picker enters in.
        const engine::RefPtr<QOXUnit> keptUnit = unit;
        // Both arguments may come straight from a create() call with no other holder, and a frame
        // runs before the picker takes them. These references end on return, by which time the
        // picker holds its own.
        const engine::RefPtr<QOXUnitMateContainer> keptMates = container;
        QOXMatePicker* picker = onPage(QOXMatePicker::createFromCcbi());
        if (picker == nullptr) {
            return nullptr;
        }
        picker->setPosition(engine::Vec2(0.0f, 100.0f));
        // The picker enters before the observer is set, so a mode set on entering is not written
        // down. The mode button test counts on this when it expects {203} after its first tap.
        _driver.stepFrames(1);
        picker->setObserver(&_page);
        picker->setBaseUnit(unit);
        picker->setMateContainer(container);
        // The 1 says that the first row is a spacer above the materials.
        picker->setDataIds(rows, 1);
        picker->update();
        _driver.stepFrames(1);
        return picker;
    }
    // Gives null for a row that is scrolled out of view, and also when the picker has no list or
    // table.
    static QOXUnitMateIconTableCell* cellOf(QOXMatePicker* picker, ssize_t row)
    {
        engine::TableView* table = picker->getIconList() ? picker->getIconList()->getTable() : nullptr;
        return table ? dynamic_cast<QOXUnitMateIconTableCell*>(table->cellAtIndex(row)) : nullptr;
    }
    // Places count from 0 at the left. A short row has fewer icons, so a place beyond its end
    // gives null, whereas a place filled with -1 gives an icon that is hidden.
    static QOXUnitMateIcon* iconOf(QOXUnitMateIconTableCell* cell, std::size_t place)
    {
        return cell && cell->getIcons() && place < cell->getIcons()->count()
                   ? dynamic_cast<QOXUnitMateIcon*>(cell->getIcons()->getObjectAtIndex(place))
                   : nullptr;
    }
    // A mode button's tag is the mode it selects, so the mode number serves as the lookup key.
    static engine::MenuItem* modeButton(QOXMatePicker* picker, int mode)
    {
        return dynamic_cast<engine::MenuItem*>(picker->getModeSelectMenu()->getChildByTag(mode));
    }
    // Returns a list so that a test can tell one lit button from none or several.
    static std::vector<int> highlighted(QOXMatePicker* picker)
    {
        std::vector<int> modes;
        for (engine::Node* child : picker->getModeSelectMenu()->getChildren()) {
            if (auto* item = dynamic_cast<engine::MenuItem*>(child); item != nullptr && item->isSelected()) {
                modes.push_back(item->getTag());
            }
        }
        return modes;
    }
    // Converts the node's own origin, not the middle of its box. The taps in this file land there,
    // so they depend on an icon's touch area covering its origin.
    static engine::Vec2 onScreen(const engine::Node* node)
    {
        return node->convertToWorldSpace(engine::Vec2::ZERO);
    }
    // Spacer, the unit's own attribute row, a full row, spacer.
    static Rows pageRows() { return {{0, 0, 0, 0}, {kCrystal, kOre}, {kStone, -1, -1, -1}, {0, 0, 0, 0}}; }
    // Three different stocks: stone is held but not chosen, crystal has one of two chosen, and ore
    // has none held. The ore shows that a material with no stock is still drawn and can be tapped.
    QOXUnitMateContainer* pageMates() { return mates({{kStone, 4, 0}, {kCrystal, 2, 1}, {kOre, 0, 0}}); }

    MatePage _page;
};

TEST_F(QOXMatePickerTest, TheLayoutBindsTheGridAndModeMenuAndEnteringSetsModeNone)
{
    QOXMatePicker* picker = showPicker(pageRows(), trainedUnit(101, 2), pageMates());
    ASSERT_NE(picker, nullptr);
    ASSERT_NE(picker->getIconList(), nullptr);
    ASSERT_NE(picker->getModeSelectMenu(), nullptr);
    // Mode 100 matches no button, which is why none is lit.
    EXPECT_EQ(picker->getModeType(), 100);
    EXPECT_TRUE(highlighted(picker).empty());
    EXPECT_EQ(picker->getIconList()->getObserver(), picker);
    EXPECT_EQ(picker->getIconList()->getContentSize(), picker->getContentSize());
    EXPECT_EQ(picker->getContentSize(), engine::Size(640.0f, 800.0f)) << "no menu height taken off";
    EXPECT_NE(picker->getIconList()->getTable(), nullptr);
    EXPECT_FALSE(logged("not of the kind"));
}

struct HeightCase {
    const char* name;
    Rows rows;
    int top;
    std::vector<float> heights;
};

// The last row takes the bottom height of 220, the counted rows at the top take 20, and the rest
// take 120. The bottom rule wins over the top one: a single row with a top count of 1 is 220 high,
// not 20.
TEST_F(QOXMatePickerTest, RowHeightsFollowTheSpacerRules)
{
    const HeightCase cases[] = {
        {"spacer, one row, spacer", {{0, 0, 0, 0}, {kStone, kCrystal, kOre, -1}, {0, 0, 0, 0}}, 1, {20, 120, 220}},
        {"one row only", {{kStone}}, 1, {220}},
        {"no spacer", {{kStone}, {kCrystal}}, 0, {120, 220}},
    };
    QOXMatePicker* picker = showPicker(pageRows(), trainedUnit(101, 2), pageMates());
    for (const HeightCase& c : cases) {
        SCOPED_TRACE(c.name);
        picker->setDataIds(c.rows, c.top);
        // The picker is asked directly as the table's data source, so no redraw is needed between
        // the cases.
        ASSERT_EQ(picker->numberOfCellsInTableView(picker->getIconList()), static_cast<ssize_t>(c.heights.size()));
        for (std::size_t i = 0; i < c.heights.size(); ++i) {
            const engine::Size size = picker->tableCellSizeAtIndex(picker->getIconList(), static_cast<ssize_t>(i));
            EXPECT_EQ(size.height, c.heights[i]) << i;
            EXPECT_EQ(size.width, 640.0f);
        }
    }
    picker->setDataIds({}, 3);
    // An empty list is refused as a whole. The rows of the last case stay, and so does its top
    // count of 0 instead of the 3 just passed.
    EXPECT_EQ(picker->getDataIds(), Rows({{kStone}, {kCrystal}}));
    EXPECT_EQ(picker->getTopExtraRowCount(), 0);
    picker->setLineHeight(152.0f);
    picker->setTopExtraLineHeight(102.0f);
    picker->setBottomExtraLineHeight(260.0f);
    picker->setDataIds(pageRows(), 1);
    // With four rows and one spacer on top, row 0 takes the top height, row 1 the line height and
    // row 3, being the last, the bottom height.
    EXPECT_EQ(picker->tableCellSizeAtIndex(picker->getIconList(), 0).height, 102.0f);
    EXPECT_EQ(picker->tableCellSizeAtIndex(picker->getIconList(), 1).height, 152.0f);
    EXPECT_EQ(picker->tableCellSizeAtIndex(picker->getIconList(), 3).height, 260.0f);
}

TEST_F(QOXMatePickerTest, RowsDrawTheContainersMaterialsAndMarkOnlyTheUnitsAttribute)
{
    QOXMatePicker* picker = showPicker(pageRows(), trainedUnit(101, 2), pageMates());
    ASSERT_NE(picker, nullptr);
    // The rows add up to 20 + 120 + 120 + 220 = 480, which fits in the 800 high grid, so the two
    // spacers and both material rows are filled without scrolling.
    ASSERT_EQ(_page.filled.size(), 4u) << "the page hears every filled row";
    QOXUnitMateIconTableCell* spacer = cellOf(picker, 0);
    QOXUnitMateIconTableCell* own = cellOf(picker, 1);
    QOXUnitMateIconTableCell* other = cellOf(picker, 2);
    ASSERT_NE(spacer, nullptr);
    ASSERT_NE(own, nullptr);
    ASSERT_NE(other, nullptr);
    // The row lists two ids and gets two icons. The stone row lists four, three of them -1, and so
    // gets four icons with three hidden.
    EXPECT_EQ(own->getIcons()->count(), 2u);
    EXPECT_EQ(iconOf(own, 0)->getCardID(), kCrystal);
    EXPECT_EQ(iconOf(own, 0)->getNumOfSelection(), 1);
    EXPECT_EQ(iconOf(own, 1)->getCardID(), kOre);
    EXPECT_EQ(iconOf(own, 1)->getNumOfPossession(), 0);
    EXPECT_TRUE(iconOf(other, 0)->isVisible());
    for (std::size_t place = 1; place < 4; ++place) {
        EXPECT_FALSE(iconOf(other, place)->isVisible()) << "empty place " << place;
    }
    // A mark that was not created and one that is switched off both count as not shown.
    const auto shown = [](QOXUnitMateIconTableCell* cell, int tag) {
        const engine::Node* mark = cell->getChildByTag(tag);
        return mark != nullptr && mark->isVisible();
    };
    EXPECT_FALSE(shown(spacer, QOXUnitMateIconTableCell::kTagFrame));
    // Crystal and ore share attribute 2 with the unit, so their row is marked as recommended. The
    // stone row below has attribute 1 and gets the frame without that mark.
    EXPECT_TRUE(shown(own, QOXUnitMateIconTableCell::kTagRecommend));
    EXPECT_TRUE(shown(own, QOXUnitMateIconTableCell::kTagBackground));
    EXPECT_TRUE(shown(other, QOXUnitMateIconTableCell::kTagFrame));
    EXPECT_FALSE(shown(other, QOXUnitMateIconTableCell::kTagRecommend));
    EXPECT_EQ(own->getChildByTag<engine::Node>(QOXUnitMateIconTableCell::kTagBackground)->getContentSize(),
              engine::Size(640.0f, 120.0f));
}

TEST_F(QOXMatePickerTest, ModeButtonsReportOnlyRealModeChangesAndAlwaysClick)
{
    QOXMatePicker* picker = showPicker(pageRows(), trainedUnit(101, 2), pageMates());
    ASSERT_NE(picker, nullptr);
    // Sounds are counted from here on, so any played during the set-up do not matter.
    const int before = decideSounds();
    ASSERT_TRUE(_fingers.tap(modeButton(picker, 203)));
    EXPECT_EQ(_page.modes, std::vector<int>{203});
    EXPECT_EQ(_page.modePickers, std::vector<QOXMatePicker*>{picker});
    EXPECT_EQ(picker->getModeType(), 203);
    EXPECT_EQ(highlighted(picker), std::vector<int>{203});
    ASSERT_TRUE(_fingers.tap(modeButton(picker, 203)));
    EXPECT_EQ(_page.modes, std::vector<int>{203}) << "the current mode is not reported again";
    // Two taps on the same button give two sounds but one report: the click belongs to the tap,
    // the report to the change of mode.
    EXPECT_EQ(decideSounds(), before + 2);
    ASSERT_TRUE(_fingers.tap(modeButton(picker, 201)));
    EXPECT_EQ(_page.modes, (std::vector<int>{203, 201}));
    EXPECT_EQ(highlighted(picker), std::vector<int>{201});
    // A sender that is no menu item does nothing, not even the sound.
    picker->actionOfModeMenuItem(picker);
    // Still three, one for each real tap so far. The picker passed as sender is not a menu item
    // and is turned away before the sound.
    EXPECT_EQ(decideSounds(), before + 3);
    EXPECT_EQ(picker->getModeType(), 201);
    // Without an observer the mode still changes.
    picker->setObserver(nullptr);
    ASSERT_TRUE(_fingers.tap(modeButton(picker, 202)));
    EXPECT_EQ(picker->getModeType(), 202);
    // Still the two reports of 203 and 201, as nobody was listening when the mode went to 202.
    EXPECT_EQ(_page.modes.size(), 2u);
    // The page sets a mode of its own.
    picker->setModeType(201);
    // The button for 202 must go dark as this one lights, so setting the mode from code moves the
    // highlight just as a tap does.
    EXPECT_EQ(highlighted(picker), std::vector<int>{201});
}

TEST_F(QOXMatePickerTest, TapsAndLongTapsOnMaterialIconsReachThePageWithTheMode)
{
    QOXMatePicker* picker = showPicker(pageRows(), trainedUnit(101, 2), pageMates());
    ASSERT_NE(picker, nullptr);
    picker->setModeType(203);
    // Row 1, place 1 is the ore, of which none is held; the tap must be reported all the same.
    const engine::Vec2 ore = onScreen(iconOf(cellOf(picker, 1), 1));
    _fingers.tap(ore);
    _fingers.longPress(onScreen(iconOf(cellOf(picker, 2), 0)), 0.6);
    _driver.stepFrames(2);
    // The long press adds one "long" entry and no "tap 501", so letting go after a long press does
    // not count as a tap as well.
    EXPECT_EQ(_page.heard, (std::vector<std::string>{"tap 503 in mode 203", "long 501"}));
    picker->setObserver(nullptr);
    _fingers.tap(ore);
    _fingers.longPress(ore, 0.6);
    // Here both the observer and the icon are missing. The calls further down repeat the null icon
    // with the observer back in place, so each guard is checked apart from the other.
    picker->tappedIcon(nullptr);
    EXPECT_EQ(_page.heard.size(), 2u) << "nothing without an observer";
    picker->setObserver(&_page);
    picker->tappedIcon(nullptr);
    picker->longTappedIcon(nullptr);
    EXPECT_EQ(_page.heard.size(), 2u);
}

TEST_F(QOXMatePickerTest, ThePickerHoldsItsUnitAndContainerSoAReplacedUnitLeavesNothingFreed)
{
    // The test keeps its own references so that it can still read the counts after the picker has
    // let go.
    engine::RefPtr<QOXUnit> first = trainedUnit(101, 1);
    engine::RefPtr<QOXUnitMateContainer> firstMates = pageMates();
    QOXMatePicker* picker = showPicker(pageRows(), first.get(), firstMates.get());
    ASSERT_NE(picker, nullptr);
    // Objects from create() may still have a release waiting in the pool. Emptying it first leaves
    // just the lasting holders in the counts below.
    engine::AutoreleasePool::getInstance().clear();
    const unsigned unitCount = first->getReferenceCount();
    const unsigned matesCount = firstMates->getReferenceCount();
    EXPECT_EQ(unitCount, 2u) << "the test's and the picker's";
    EXPECT_EQ(matesCount, 2u);

    // A reply replaces the page's unit and materials: the page drops its own before the grid
    // redraws, and the grid lets the previous ones go.
    {
        engine::RefPtr<QOXUnit> second = trainedUnit(102, 2);
        engine::RefPtr<QOXUnitMateContainer> secondMates = mates({{kCrystal, 9, 2}, {kOre, 1, 0}, {kStone, 3, 0}});
        // The pool has not been emptied since these were created, so the count is compared
        // relative to this value and not with a fixed number.
        const unsigned secondCount = second->getReferenceCount();
        picker->setBaseUnit(second.get());
        picker->setMateContainer(secondMates.get());
        // The old unit and container each lose exactly the picker's reference as soon as they are
        // replaced, without waiting for a redraw.
        EXPECT_EQ(first->getReferenceCount(), unitCount - 1);
        EXPECT_EQ(firstMates->getReferenceCount(), matesCount - 1);
        EXPECT_EQ(second->getReferenceCount(), secondCount + 1);
        picker->setBaseUnit(second.get());
        EXPECT_EQ(second->getReferenceCount(), secondCount + 1) << "setting the same unit again holds it once";
    }
    // The inner references ended with the block. Once the pool has dropped its share as well, the
    // picker is the sole holder.
    engine::AutoreleasePool::getInstance().clear();
    ASSERT_NE(picker->getBaseUnit(), nullptr);
    EXPECT_EQ(picker->getBaseUnit()->getReferenceCount(), 1u) << "kept alive by the picker alone";
    // A row drawn later reads the held unit and materials.
    picker->update();
    _driver.stepFrames(1);
    QOXUnitMateIconTableCell* own = cellOf(picker, 1);
    ASSERT_NE(own, nullptr);
    // The first unit had attribute 1 and this one has 2, so the mark on the crystal row shows that
    // the redraw used the new unit.
    EXPECT_TRUE(own->getChildByTag(QOXUnitMateIconTableCell::kTagRecommend)->isVisible());
    // The new container lists its materials in another order, with crystal first, but the row ids
    // are unchanged. The 9 held and 2 chosen are found by card id, not by position.
    EXPECT_EQ(iconOf(own, 0)->getNumOfPossession(), 9);
    EXPECT_EQ(iconOf(own, 0)->getNumOfSelection(), 2);
    picker->setBaseUnit(nullptr);
    picker->setMateContainer(nullptr);
    EXPECT_EQ(picker->getBaseUnit(), nullptr);
    picker->update();
    _driver.stepFrames(1);
    // The row and its icon still exist without a container, because the ids come from
    // setDataIds(); the icon is merely hidden.
    EXPECT_FALSE(iconOf(cellOf(picker, 1), 0)->isVisible()) << "no container: no material shown";
}

// Cells are recycled while scrolling, and a cell made for one icon has no room for four. If the
// short row's cell were handed to a full row, the icon count there would be 1 instead of 4.
TEST_F(QOXMatePickerTest, AShortRowsCellIsNotReusedForAFullRow)
{
    // The unit's own short row, then enough full rows to scroll it out of view.
    Rows rows{{0, 0, 0, 0}, {kCrystal}};
    // Thirteen material rows of 120 plus spacers of 20 and 220 come to 1800, well over the 800 in
    // view, so the short row leaves the view at the far end.
    for (int i = 0; i < 12; ++i) {
        rows.push_back({kStone, kCrystal, kOre, kStone});
    }
    rows.push_back({0, 0, 0, 0});
    QOXMatePicker* picker = showPicker(rows, trainedUnit(101, 2), pageMates());
    ASSERT_NE(picker, nullptr);
    engine::TableView* table = picker->getIconList()->getTable();
    ASSERT_EQ(cellOf(picker, 1)->getIcons()->count(), 1u);
    table->setContentOffset(table->maxContainerOffset());
    _driver.stepFrames(2);
    // Starts after the spacer and the short row and stops before the bottom spacer, so that just
    // the full rows are examined.
    for (ssize_t row = 2; row + 1 < static_cast<ssize_t>(rows.size()); ++row) {
        QOXUnitMateIconTableCell* cell = cellOf(picker, row);
        // Rows out of view have no cell to check.
        if (cell == nullptr) {
            continue;
        }
        SCOPED_TRACE(row);
        ASSERT_EQ(cell->getIcons()->count(), 4u);
        for (std::size_t place = 0; place < 4; ++place) {
            // Stone appears twice in the row, and both places must show it.
            EXPECT_TRUE(iconOf(cell, place)->isVisible()) << place;
        }
    }
}

TEST_F(QOXMatePickerTest, TheGridScrollsInTheDumpAndReportsTapsByMode)
{
    Rows rows{{0, 0, 0, 0}};
    // Ten rows of 120 with the two spacers make 1440, so there are 640 points to scroll through in
    // an 800 high grid.
    for (int i = 0; i < 10; ++i) {
        rows.push_back({kStone, kCrystal, kOre, -1});
    }
    rows.push_back({0, 0, 0, 0});
    QOXMatePicker* picker = showPicker(rows, trainedUnit(101, 2), pageMates());
    ASSERT_NE(picker, nullptr);
    // Takes a new dump on each call, so the number reflects the page as it stands then.
    const auto shownRows = [this] {
        const testsupport::DumpTree tree = dumped();
        int count = 0;
        for (int index : tree.ofKind("QOXUnitMateIconTableCell")) {
            count += tree.shown(index) ? 1 : 0;
        }
        return count;
    };
    const testsupport::DumpTree before = dumped();
    ASSERT_EQ(before.ofKind("QOXMatePicker").size(), 1u);
    ASSERT_EQ(before.ofKind("QOXIconList").size(), 1u);
    EXPECT_GT(shownRows(), 0);
    engine::TableView* table = picker->getIconList()->getTable();
    const engine::Vec2 start = table->getContentOffset();
    _fingers.drag(engine::Vec2(320.0f, 300.0f), engine::Vec2(320.0f, 600.0f), 0.5);
    // Gives the list time to come to rest after the drag, so that the icon positions read below
    // still hold when the finger comes down.
    _driver.stepSeconds(1.0);
    EXPECT_GT(table->getContentOffset().y, start.y) << "the grid scrolled";
    EXPECT_TRUE(_page.heard.empty()) << "a drag is no tap";
    picker->setModeType(202);
    QOXUnitMateIconTableCell* cell = nullptr;
    for (ssize_t row = 1; row + 1 < static_cast<ssize_t>(rows.size()) && cell == nullptr; ++row) {
        QOXUnitMateIconTableCell* candidate = cellOf(picker, row);
        // Which rows are in view depends on how far the drag carried. The band from 200 to 800
        // picks a row away from the edges of the grid, where a tap could miss.
        if (candidate != nullptr && onScreen(iconOf(candidate, 1)).y > 200.0f &&
            onScreen(iconOf(candidate, 1)).y < 800.0f) {
            cell = candidate;
        }
    }
    ASSERT_NE(cell, nullptr);
    _fingers.tap(onScreen(iconOf(cell, 1)));
    // Place 1 of every material row is crystal, so the expected text is the same whichever row was
    // found.
    EXPECT_EQ(_page.heard, std::vector<std::string>{"tap 502 in mode 202"});
    const testsupport::DumpTree after = dumped();
    const std::vector<std::string> texts = after.shownTexts(after.ofKind("QOXMatePicker")[0]);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Materials"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "4"), texts.end()) << "the stones' held count";
}

} // namespace
