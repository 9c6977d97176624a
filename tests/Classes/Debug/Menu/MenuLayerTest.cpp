/*
 * Checks the debug menu page, its title bar and its row cells by reading the nodes they build and
 * by tapping them. Most tests open a RecordingMenu over rows of their own in a menu scene, touch
 * rows or the back button, step the clock, and then read the marks on the rows and what the menu
 * wrote down. A row takes two taps: the first grows a mark, and the second runs the row only once
 * the mark has grown, so the time stepped between taps decides the outcome. The last two tests
 * work off the stage, on a bare menu and a bare cell.
 */
#include "Classes/Debug/DebugSceneTestFixture.h"

#include "Debug/Menu/MenuCell.h"
#include "Debug/Menu/MenuHeader.h"
#include "Debug/Menu/MenuLayer.h"
#include "Debug/Menu/MenuList.h"

#include "engine/base/ValueObjects.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "engine/ui/TableView.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// A menu of the rows the test gives, writing down each row it runs and each "BACK".
class RecordingMenu : public Debug::MenuLayer {
public:
    // The rows are stored only after createWithInit has returned, so a setupItems call made during
    // init would find _rows empty.
    static RecordingMenu* make(std::vector<Item> rows)
    {
        auto* menu = engine::createWithInit<RecordingMenu>();
        if (menu != nullptr) {
            menu->_rows = std::move(rows);
        }
        return menu;
    }

    // Adds copies and leaves _rows as it is, so that the same rows can be listed again after a
    // reload.
    void setupItems() override
    {
        for (const Item& row : _rows) {
            addItem(row);
        }
    }
    void chosenItem(const Item& item) override { chosen.push_back(item.tag); }
    void backToPrevPage() override { ++backs; }
    std::string getPageTitle() const override { return "Recording"; }

    // Tags in the order their rows ran; a row that runs twice appears twice, which is how the
    // tests tell one run from two.
    std::vector<unsigned int> chosen;
    int backs = 0;

private:
    std::vector<Item> _rows;
};

constexpr int kMenuPageId = 7;
// The tag the lookups give back when they find no row. The tests also pass it in as an index and
// as a tag, and both must miss.
constexpr unsigned int kNoTag = 0xFFFFFFFFu;

class MenuLayerTest : public DebugSceneTestFixture {
protected:
    // The menu, entered in a menu scene, with its rows on screen.
    RecordingMenu* openMenu(std::vector<Debug::MenuLayer::Item> rows)
    {
        // The factory ignores the page number it is handed. make takes its rows by value, so each
        // call gets a copy and rows stays whole. The cast gives null if some other page is shown.
        auto* menu = dynamic_cast<RecordingMenu*>(
            openMadePage([&](int) -> QOXPageLayer* { return RecordingMenu::make(rows); }, kMenuPageId));
        // A fatal assertion cannot stand in a function that returns a value, so this one only
        // records the failure and the tests assert on the pointer themselves.
        EXPECT_NE(menu, nullptr);
        return menu;
    }
    // The page leaves the stage and comes back.
    static void reenter(Debug::MenuLayer* menu)
    {
        // Holds a reference while the menu has no parent. removeFromParent gives up the parent's
        // reference, and if that were the last one the menu would be gone before addChild. The
        // parent is read first because the menu has none after the removal.
        engine::RefPtr<Debug::MenuLayer> kept(menu);
        engine::Node* parent = menu->getParent();
        menu->removeFromParent();
        parent->addChild(menu);
    }
    RecordingMenu* openThreeRows() { return openMenu({{11, "first"}, {22, "second"}, {33, "third"}}); }

    // The rows that show a mark, by row index.
    static std::vector<int> markedRows(const Debug::MenuLayer* menu)
    {
        std::vector<int> rows;
        for (int row = 0; row < static_cast<int>(menu->getItems().size()); ++row) {
            // A row without a cell counts as unmarked. A mark counts from the moment it is there,
            // even while it still grows, so tests that withdraw one step the clock before they
            // expect an empty list.
            Debug::MenuCell* cell = rowCell(menu, row);
            if (cell != nullptr && cell->getHighlight() != nullptr) {
                rows.push_back(row);
            }
        }
        return rows;
    }
};

TEST_F(MenuLayerTest, APageIsADarkListUnderItsTitleBar)
{
    RecordingMenu* menu = openMenu({});
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getContentSize(), engine::Size(640, 960));
    const auto& children = menu->getChildren();
    ASSERT_EQ(children.size(), 3u);

    auto* background = dynamic_cast<engine::LayerColor*>(children[0]);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getColor(), engine::Color3B(32, 32, 32));
    EXPECT_EQ(background->getOpacity(), 255);
    EXPECT_EQ(background->getContentSize(), engine::Size(640, 960));
    EXPECT_EQ(background->getPosition(), engine::Vec2(0, 0));

    Debug::MenuList* list = menu->getList();
    ASSERT_EQ(children[1], list);
    // The 960 points of the page split into 860 for the list, from the bottom up, and 100 for the
    // title bar, which starts at y 860, so the two meet without overlapping.
    EXPECT_EQ(list->getContentSize(), engine::Size(640, 860));
    EXPECT_EQ(list->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(list->getObserver(), menu);
    ASSERT_NE(list->getTable(), nullptr);
    EXPECT_EQ(list->getTable()->getNumberOfCells(), 0) << "no rows";
    EXPECT_TRUE(list->getTable()->getCellsInUse().empty());

    Debug::MenuHeader* header = menu->getHeader();
    ASSERT_EQ(children[2], header);
    EXPECT_EQ(header->getPosition(), engine::Vec2(0, 860));
    EXPECT_EQ(header->getContentSize(), engine::Size(640, 100));
    EXPECT_EQ(menu->getHeaderSize(), engine::Size(640, 100));
    EXPECT_EQ(header->getListener(), menu);
    ASSERT_NE(header->getTitleLabel(), nullptr);
    // This is what RecordingMenu::getPageTitle returns, so the bar gets its text from the page.
    EXPECT_EQ(header->getTitleLabel()->getString(), "Recording");
}

TEST_F(MenuLayerTest, TheTitleBarShowsItsTitleAndBackAndDropsTheTitleInOnEntry)
{
    RecordingMenu* menu = openMenu({});
    ASSERT_NE(menu, nullptr);
    Debug::MenuHeader* header = menu->getHeader();
    engine::Label* title = header->getTitleLabel();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getSystemFontName(), "Helvetica-Bold");
    EXPECT_FLOAT_EQ(title->getSystemFontSize(), 30.0f);
    EXPECT_EQ(title->getColor(), engine::Color3B(0, 127, 255));
    EXPECT_EQ(title->getContentSize(), engine::Size(640, 100));
    EXPECT_EQ(title->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
    EXPECT_EQ(title->getVerticalAlignment(), engine::TextVAlignment::CENTER);

    engine::MenuItemLabel* back = backButton(menu);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getString(), "BACK");
    auto* word = dynamic_cast<engine::Label*>(back->getLabel());
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->getTTFConfig().fontFilePath, "fonts/mplus-1c-bold.ttf");
    EXPECT_EQ(word->getColor(), engine::Color3B(255, 140, 25));
    EXPECT_EQ(back->getPosition(), engine::Vec2(10, 0));
    EXPECT_EQ(back->getAnchorPoint(), engine::Vec2(0, 0));
    // The button is a fifth wider than its word and as tall as the bar. The word's y is its lower
    // edge: a word 40 points high would sit at 30, as 30 + 20 gives 50, half of the bar's 100.
    EXPECT_FLOAT_EQ(back->getContentSize().width, word->getContentSize().width * 1.2f);
    EXPECT_FLOAT_EQ(back->getContentSize().height, 100.0f);
    EXPECT_FLOAT_EQ(word->getPositionX(), 0.0f);
    EXPECT_FLOAT_EQ(word->getPositionY() + word->getContentSize().height / 2.0f, 50.0f) << "centred vertically";

    // Each entry drops the title in from 100 points up, over half a second; a bar that leaves
    // during its entry starts the next one from the title's resting place.
    _driver.stepSeconds(0.6);
    // Leaving after 0.6 s finds the drop finished, leaving after 0.2 s cuts it off midway. The
    // effect of each pass shows at the entry after it, so the short one is judged by the reenter
    // below the loop, where a start measured from the title's current place would miss y 100.
    for (double leaveAfter : {0.6, 0.2}) {
        SCOPED_TRACE("left after " + std::to_string(leaveAfter) + " s");
        reenter(menu);
        EXPECT_FLOAT_EQ(title->getScaleY(), 0.0f);
        EXPECT_EQ(title->getPosition(), engine::Vec2(0, 100));
        EXPECT_EQ(title->getOpacity(), 0);
        _driver.stepSeconds(0.1);
        EXPECT_GT(title->getPositionY(), 0.0f);
        EXPECT_LT(title->getPositionY(), 100.0f);
        // 0.1 s has already passed since the entry, so this adds the remaining 0.5 or 0.1.
        _driver.stepSeconds(leaveAfter - 0.1);
    }
    reenter(menu);
    EXPECT_EQ(title->getPosition(), engine::Vec2(0, 100));
    _driver.stepSeconds(0.6);
    EXPECT_FLOAT_EQ(title->getScaleY(), 1.0f);
    EXPECT_EQ(title->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(title->getOpacity(), 255);
}

TEST_F(MenuLayerTest, RowsAlternateTheirBlueFromALighterTopRowAndHoldTheirCaptions)
{
    RecordingMenu* menu = openMenu({{11, "first"}, {22, "two\nlines"}, {33, "third"}});
    ASSERT_NE(menu, nullptr);
    const engine::Color3B lighter(40, 147, 255);
    const engine::Color3B darker(0, 127, 255);
    // Even rows take the lighter blue and odd rows the darker one, counted from row 0 at the top.
    const engine::Color3B expected[] = {lighter, darker, lighter};
    // Higher than any row can lie, so the first comparison holds for row 0.
    float above = 1e9f;
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        Debug::MenuCell* cell = rowCell(menu, row);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getParameter().index, row);
        // The cell keeps its tag as an int and the item as an unsigned int; the cast avoids
        // comparing mixed signs.
        EXPECT_EQ(cell->getParameter().tag, static_cast<int>(menu->getItems()[row].tag));
        EXPECT_EQ(cell->getParameter().size, engine::Size(640, 100));
        // Top down: each row lies below the one before.
        const float y = cell->convertToWorldSpace(engine::Vec2(0, 0)).y;
        EXPECT_LT(y, above);
        above = y;

        engine::LayerColor* band = cell->getBackground();
        ASSERT_NE(band, nullptr);
        EXPECT_EQ(band->getColor(), expected[row]);
        EXPECT_EQ(band->getOpacity(), 255);
        // A band of 96 points that starts at y 2 in a row of 100 leaves 2 points free below and 2
        // above, so the bands of two neighbouring rows lie 4 points apart.
        EXPECT_EQ(band->getContentSize(), engine::Size(640, 96));
        EXPECT_EQ(band->getPosition(), engine::Vec2(0, 2));

        engine::Label* caption = cell->getTitleLabel();
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getString(), menu->getItems()[row].title);
        EXPECT_EQ(caption->getSystemFontName(), "Helvetica-Bold");
        EXPECT_FLOAT_EQ(caption->getSystemFontSize(), 32.0f);
        EXPECT_EQ(caption->getColor(), engine::Color3B(255, 255, 255));
        EXPECT_EQ(caption->getHorizontalAlignment(), engine::TextHAlignment::LEFT);
        EXPECT_EQ(caption->getVerticalAlignment(), engine::TextVAlignment::CENTER);
        // 640 * 0.96 is 614.4 points, which leaves (640 - 614.4) / 2 = 12.8 on each side. The
        // caption's box is thus centred in the row although its text is aligned left.
        EXPECT_FLOAT_EQ(caption->getContentSize().width, 640 * 0.96f);
        EXPECT_FLOAT_EQ(caption->getContentSize().height, 96.0f);
        EXPECT_FLOAT_EQ(caption->getPositionX(), (640 - 640 * 0.96f) / 2);
        EXPECT_FLOAT_EQ(caption->getPositionY(), 2.0f);
    }
    // The loop has already asserted that row 1 has a cell and a caption, so neither is checked for
    // null again.
    engine::Label* twoLines = rowCell(menu, 1)->getTitleLabel();
    EXPECT_EQ(twoLines->getStringNumLines(), 2);
    EXPECT_FLOAT_EQ(twoLines->getContentSize().height, 96.0f) << "within the row";
}

// Looks at the mark twice: right after the tap, when it exists but is narrower than its full
// width, and after kMarkSettled. The cell turns selected only at the second look, and that state
// is what lets a further tap run the row.
TEST_F(MenuLayerTest, AFirstTapGrowsTheMarkOnThatRowOnly)
{
    RecordingMenu* menu = openThreeRows();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(tapRow(menu, 1));
    EXPECT_EQ(markedRows(menu), std::vector<int>{1});
    Debug::MenuCell* cell = rowCell(menu, 1);
    EXPECT_FALSE(cell->isSelected()) << "still growing";

    auto* mark = dynamic_cast<engine::LayerColor*>(cell->getHighlight());
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getTag(), Debug::MenuCell::kHighlightTag);
    EXPECT_EQ(mark->getParent(), cell->getBackground());
    EXPECT_EQ(mark->getColor(), engine::Color3B(255, 140, 25));
    EXPECT_EQ(mark->getContentSize(), engine::Size(200, 96));
    // With its anchor on the right edge and its position at x 640, the 200 point mark covers x 440
    // to 640 when full and grows leftwards as its x scale rises.
    EXPECT_EQ(mark->getAnchorPoint(), engine::Vec2(1, 0));
    EXPECT_EQ(mark->getPosition(), engine::Vec2(640, 0));
    EXPECT_LT(mark->getScaleX(), 1.0f);
    ASSERT_EQ(mark->getChildrenCount(), 1u);
    auto* ok = dynamic_cast<engine::Label*>(mark->getChildren()[0]);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getString(), "OK ?");
    EXPECT_EQ(ok->getTTFConfig().fontFilePath, "fonts/mplus-1c-bold.ttf");
    // Compared with the band itself instead of a fixed blue, since the band's colour depends on
    // whether the row is even or odd.
    EXPECT_EQ(ok->getColor(), cell->getBackground()->getColor());
    EXPECT_EQ(ok->getContentSize(), engine::Size(200, 96));

    _driver.stepSeconds(kMarkSettled);
    EXPECT_TRUE(cell->isSelected());
    EXPECT_FLOAT_EQ(mark->getScaleX(), 1.0f);
    EXPECT_EQ(markedRows(menu), std::vector<int>{1});
    EXPECT_TRUE(menu->chosen.empty());
}

TEST_F(MenuLayerTest, ASecondTapWhileTheMarkGrowsWithdrawsItAndRunsNothing)
{
    RecordingMenu* menu = openThreeRows();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(tapRow(menu, 0));
    // No time is stepped between the two taps, so the mark is still growing and this tap counts as
    // taking the request back.
    ASSERT_TRUE(tapRow(menu, 0));
    _driver.stepSeconds(kMarkSettled);
    EXPECT_TRUE(menu->chosen.empty());
    EXPECT_TRUE(markedRows(menu).empty());
    EXPECT_FALSE(rowCell(menu, 0)->isSelected());

    // The row starts over: two taps apart run it.
    ASSERT_TRUE(runRow(menu, 0));
    // The 11 comes from the later pair of taps alone; the withdrawn pair left no entry.
    EXPECT_EQ(menu->chosen, std::vector<unsigned int>{11});
}

TEST_F(MenuLayerTest, ASecondTapAfterTheMarkHasGrownRunsTheRowOnceAndWithdrawsTheMark)
{
    RecordingMenu* menu = openThreeRows();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(runRow(menu, 2));
    EXPECT_EQ(menu->chosen, std::vector<unsigned int>{33});
    // The selected flag drops as the row runs, without waiting for the mark to go. The second look
    // at chosen, after the clock has moved on, shows that withdrawing the mark does not run the
    // row again.
    EXPECT_FALSE(rowCell(menu, 2)->isSelected());
    _driver.stepSeconds(kMarkSettled);
    EXPECT_TRUE(markedRows(menu).empty());
    EXPECT_EQ(menu->chosen, std::vector<unsigned int>{33});
}

TEST_F(MenuLayerTest, TappingAnotherRowMovesTheMarkAndRunsNothing)
{
    RecordingMenu* menu = openThreeRows();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(tapRow(menu, 0));
    _driver.stepSeconds(kMarkSettled);
    ASSERT_TRUE(tapRow(menu, 1));
    _driver.stepSeconds(kMarkSettled);
    EXPECT_EQ(markedRows(menu), std::vector<int>{1});
    EXPECT_FALSE(rowCell(menu, 0)->isSelected());
    EXPECT_TRUE(rowCell(menu, 1)->isSelected());

    // Row 0 was tapped before, but moving the mark to row 1 cleared its selected flag. This tap
    // therefore asks afresh; with the flag still set it would run the row and write down 11.
    ASSERT_TRUE(tapRow(menu, 0));
    _driver.stepSeconds(kMarkSettled);
    EXPECT_TRUE(menu->chosen.empty());
    EXPECT_EQ(markedRows(menu), std::vector<int>{0});
}

TEST_F(MenuLayerTest, ARowShownAgainLosesItsMarkAtOnce)
{
    RecordingMenu* menu = openThreeRows();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(tapRow(menu, 1));
    _driver.stepSeconds(kMarkSettled);
    ASSERT_EQ(markedRows(menu), std::vector<int>{1});

    // The reload comes while row 1 is marked and selected. No time is stepped afterwards, so the
    // mark has to be gone without any withdrawal over time.
    menu->reloadItems();
    EXPECT_TRUE(markedRows(menu).empty());
    for (int row = 0; row < 3; ++row) {
        EXPECT_FALSE(rowCell(menu, row)->isSelected()) << "row " << row;
    }
    // One tap after the reload only asks again.
    ASSERT_TRUE(tapRow(menu, 1));
    // Had the flag outlived the reload, this tap would have been the second one and 22 would stand
    // here.
    EXPECT_TRUE(menu->chosen.empty());
}

TEST_F(MenuLayerTest, BackTellsThePage)
{
    RecordingMenu* menu = openThreeRows();
    ASSERT_NE(menu, nullptr);
    // Lets the bar's half second entry finish before its button is touched.
    _driver.stepSeconds(0.6);
    ASSERT_TRUE(_touches.tap(backButton(menu)));
    EXPECT_EQ(menu->backs, 1);
    EXPECT_TRUE(menu->chosen.empty());

    // Without a listener the bar's button does nothing.
    menu->getHeader()->setListener(nullptr);
    ASSERT_TRUE(_touches.tap(backButton(menu)));
    // Still the single call from before the listener was taken away.
    EXPECT_EQ(menu->backs, 1);
}

TEST_F(MenuLayerTest, LookupsPastTheEndGiveTheNoItemRow)
{
    // This menu never enters a scene and has no rows of its own, so the indexes are fixed by the
    // three calls below: 0 is "five", 1 is "six", 2 is "five again", and 3 is the first one past
    // the end.
    RecordingMenu* menu = RecordingMenu::make({});
    ASSERT_NE(menu, nullptr);
    menu->addItem({5, "five"});
    menu->addItem({6, "six"});
    menu->addItem({5, "five again"});

    EXPECT_EQ(menu->getItemByIndex(1).title, "six");
    EXPECT_EQ(menu->getItemByTag(5).title, "five") << "the first of the tag";
    for (const Debug::MenuLayer::Item& item :
         {menu->getItemByIndex(3), menu->getItemByIndex(kNoTag), menu->getItemByTag(7), menu->getItemByTag(kNoTag)}) {
        EXPECT_EQ(item.tag, kNoTag);
        EXPECT_EQ(item.title, "no item");
    }
    // The count comes from the items alone, which is why a null table does no harm here.
    EXPECT_EQ(menu->numberOfCellsInTableView(nullptr), 3);
    // Not on the stage: no table, so no row size.
    EXPECT_EQ(menu->tableCellSizeAtIndex(menu->getList(), 0), engine::Size(0, 0));
    EXPECT_EQ(menu->tableCellSizeAtIndex(nullptr, 0), engine::Size(0, 0));

    menu->clearAllItem();
    EXPECT_EQ(menu->getItemByIndex(0).title, "no item");
}

TEST_F(MenuLayerTest, ACellTakesOnlyABooleanAsItsSelectedFlag)
{
    Debug::MenuCell* cell = Debug::MenuCell::create();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getParameter().index, -1);
    EXPECT_EQ(cell->getParameter().tag, -1);
    // Not the same text as the "no item" row of the menu's lookups, which starts with small
    // letters; each is a default of its own.
    EXPECT_EQ(cell->getParameter().title, "No Item");
    EXPECT_FLOAT_EQ(cell->getParameter().fontSize, 20.0f);
    cell->setSelected(engine::Bool::create(true));
    EXPECT_TRUE(cell->isSelected());
    // The flag is true before these two calls, so a call that took null or the number 0 for false
    // would show. Both must leave it as it was.
    cell->setSelected(nullptr);
    cell->setSelected(engine::Integer::create(0));
    EXPECT_TRUE(cell->isSelected());
    cell->setSelected(engine::Bool::create(false));
    EXPECT_FALSE(cell->isSelected());
}

} // namespace
