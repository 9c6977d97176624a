/*
 * Checks the select layer of the unit list page: the strip of filter marks, the sort label, the
 * back button and its behaviour with no page attached. Where a page is open, conditions go in
 * through its execSortAndFilter, and the results are read from the layer's nodes and the picker.
 * The strip and the grid share one state, since showing the strip lowers the grid by the strip's
 * height and hiding it undoes that. The steps in the strip test therefore build on one another and
 * cannot be reordered freely.
 */
#include "UnitListPageFixture.h"

#include "QOX/Unit/QOXUnitFilterCreator.h"

#include "engine/base/Color.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class QOXUnitListSelectBaseLayerTest : public UnitListPageFixture {};

TEST_F(QOXUnitListSelectBaseLayerTest, EachActiveFilterListsItsMarkInOrder)
{
    // The four numbers stand in the order of filterOf's arguments, so a row can be passed on as it
    // is.
    struct Case {
        int locked, material, attribute, rare;
        std::vector<std::string> files;
    };
    // Marks come in the order attribute, rarity, lock, material, whatever the argument order: 1,
    // 2, 6, 5 gives attribute 6, rarity 5, icon12 for lock 1 and icon15 for material 2. Zero gives
    // no mark, and neither do the values past the range: attribute 7, rarity 6, lock 3 and
    // material 3.
    const std::vector<Case> cases{
        {0, 0, 0, 0, {}},
        {0, 0, 3, 0, {"phtml/sp/image/colle/zokusei-btn-3.png"}},
        {0, 0, 7, 6, {}},
        {1,
         2,
         6,
         5,
         {"phtml/sp/image/colle/zokusei-btn-6.png", "phtml/img/qox/common/icon_rarity5.png",
          "phtml/img/qox/sort/icon12.png", "phtml/img/qox/sort/icon15.png"}},
        {2,
         1,
         0,
         1,
         {"phtml/img/qox/common/icon_rarity1.png", "phtml/img/qox/sort/icon13.png", "phtml/img/qox/sort/icon14.png"}},
        {3, 3, 0, 0, {}},
    };
    for (const Case& c : cases) {
        // On failure the four values are printed as one number, so 1265 points to the fourth row.
        EXPECT_EQ(QOXUnitListSelectBaseLayer::getFilterFiles(filterOf(c.locked, c.material, c.attribute, c.rare)),
                  c.files)
            << c.locked << c.material << c.attribute << c.rare;
    }
    // A null condition counts as no filter and gives an empty list.
    EXPECT_TRUE(QOXUnitListSelectBaseLayer::getFilterFiles(nullptr).empty());
}

TEST_F(QOXUnitListSelectBaseLayerTest, TheStripMovesTheGridOnlyWhenItsVisibilityChanges)
{
    QOXUnitListLayer* page = openList();
    ASSERT_NE(page, nullptr);
    QOXUnitListSelectBaseLayer* layer = page->getSelectLayer();
    ASSERT_NE(layer->getFilterRootNode(), nullptr);
    ASSERT_NE(layer->getContent(), nullptr);
    ASSERT_FALSE(layer->getFilterRootNode()->isVisible()) << "the fixture's list has no filter";
    const float height = layer->getFilterRootNode()->getContentSize().height;
    // With a height of zero the checks on the moved grid would pass without any movement.
    ASSERT_GT(height, 0.0f);
    const float y = layer->getContent()->getPositionY();
    const float bottom = pickerOf(page)->getBottomExtraLineHeight();

    // Two filtered lists in a row: the grid moves down once.
    page->execSortAndFilter(page->getSortCondition(), filterOf(1, 0, 2, 0));
    EXPECT_TRUE(layer->getFilterRootNode()->isVisible());
    EXPECT_EQ(layer->getFilterIconNode()->getChildrenCount(), 2u);
    page->execSortAndFilter(page->getSortCondition(), filterOf(0, 1, 0, 3));
    EXPECT_EQ(layer->getFilterIconNode()->getChildrenCount(), 2u);
    // One height lower, not two, although two filtered lists were applied. The picker's bottom
    // spacer grows by the same height.
    EXPECT_FLOAT_EQ(layer->getContent()->getPositionY(), y - height);
    EXPECT_FLOAT_EQ(pickerOf(page)->getBottomExtraLineHeight(), bottom + height);

    // Each mark is 40 points high, the next one 8 points after it.
    const auto& marks = layer->getFilterIconNode()->getChildren();
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_FLOAT_EQ(marks[0]->getContentSize().height * marks[0]->getScaleY(), 40.0f);
    EXPECT_FLOAT_EQ(marks[0]->getPositionX(), 0.0f);
    // The gap is measured from the scaled width, as the pictures are scaled to the 40-point
    // height.
    EXPECT_FLOAT_EQ(marks[1]->getPositionX(), marks[0]->getContentSize().width * marks[0]->getScaleX() + 8.0f);

    // No filter: back by the same height; again no filter: no further move.
    page->execSortAndFilter(page->getSortCondition(), filterOf(0, 0, 0, 0));
    // A layer that moved the grid on each call would now stand one height above its starting
    // place.
    page->execSortAndFilter(page->getSortCondition(), filterOf(0, 0, 0, 0));
    EXPECT_FALSE(layer->getFilterRootNode()->isVisible());
    EXPECT_FLOAT_EQ(layer->getContent()->getPositionY(), y);
    EXPECT_FLOAT_EQ(pickerOf(page)->getBottomExtraLineHeight(), bottom);

    // Forced filters hide the strip whatever the condition holds.
    page->execSortAndFilter(page->getSortCondition(), filterOf(1, 0, 0, 0));
    // The strip is brought back first, so that the forced filter has something to hide.
    ASSERT_TRUE(layer->getFilterRootNode()->isVisible());
    page->addForceFilter(QOXUnitFilterCreator::createFilter(QOXUnitFilterCreator::MATERIAL));
    // This condition alone would give two marks, for lock 1 and attribute 4. The forced filter
    // wins, and the grid returns to its first height.
    page->execSortAndFilter(page->getSortCondition(), filterOf(1, 0, 4, 0));
    EXPECT_FALSE(layer->getFilterRootNode()->isVisible());
    EXPECT_FLOAT_EQ(layer->getContent()->getPositionY(), y);

    // A mark whose picture does not load takes no room.
    layer->updateFilterIcons({"phtml/img/qox/sort/no-such-mark.png", "phtml/img/qox/sort/icon12.png"});
    // The missing picture leaves neither a node nor its 8-point gap, so icon12 starts at 0.
    ASSERT_EQ(layer->getFilterIconNode()->getChildrenCount(), 1u);
    EXPECT_FLOAT_EQ(layer->getFilterIconNode()->getChildren()[0]->getPositionX(), 0.0f);
}

TEST_F(QOXUnitListSelectBaseLayerTest, TheSortLabelNamesTheSortWithItsArrowInsideTheButton)
{
    QOXUnitListLayer* page = openList();
    ASSERT_NE(page, nullptr);
    QOXUnitListSelectBaseLayer* layer = page->getSelectLayer();
    engine::Label* label = layer->getSortTypeLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParent(), layer->getSortButton());

    struct Case {
        int sortId;
        bool descending;
        std::string text;
        float fontSize;
    };
    // The arrow points down for descending and up for ascending. Party is the one text set in size
    // 17, and id 0 falls back to the name of sort 15, "Type".
    const std::vector<Case> cases{
        {1, true, "Element\u25BC", 18}, {2, false, "Rarity\u25B2", 18}, {3, true, "Cost\u25BC", 18},
        {4, true, "Level\u25BC", 18},   {5, true, "HP\u25BC", 18},      {6, true, "ATK\u25BC", 18},
        {7, true, "DEF\u25BC", 18},     {8, true, "RCV\u25BC", 18},     {9, false, "SPD\u25B2", 18},
        {10, true, "Got\u25BC", 18},    {15, false, "Type\u25B2", 18},  {20, true, "Party\u25BC", 17},
        {21, false, "EXP\u25B2", 18},   {0, true, "Type\u25BC", 18},
    };
    // The cases run on one page, so each has to overwrite the last. Sort 21 straight after 20 also
    // shows that the font size goes back from 17 to 18.
    for (const Case& c : cases) {
        page->execSortAndFilter(sortOf(c.sortId, c.descending), page->getFilterCondition());
        EXPECT_EQ(label->getString(), c.text) << c.sortId;
        EXPECT_FLOAT_EQ(label->getSystemFontSize(), c.fontSize) << c.sortId;
    }

    layer->setEnabledSortButton(false);
    EXPECT_FALSE(layer->getSortButton()->isEnabled());
    // The label has to be greyed as well as the button, so both colours are checked.
    EXPECT_EQ(label->getColor(), engine::Color3B::GRAY);
    EXPECT_EQ(layer->getSortButton()->getColor(), engine::Color3B::GRAY);
    layer->setEnabledSortButton(true);
    EXPECT_TRUE(layer->getSortButton()->isEnabled());
    EXPECT_EQ(label->getColor(), engine::Color3B::WHITE);
}

TEST_F(QOXUnitListSelectBaseLayerTest, TheBackButtonLeavesByThePagesWayBack)
{
    QOXUnitListLayer* page = openList();
    ASSERT_NE(page, nullptr);
    QOXUnitListSelectBaseLayer* layer = page->getSelectLayer();
    ASSERT_NE(layer->getBackButton(), nullptr);
    ASSERT_NE(layer->getTopBar(), nullptr);
    ASSERT_NE(layer->getSwallowLayer(), nullptr);
    ASSERT_TRUE(_fingers.tap(layer->getBackButton()));
    // The page may be gone once another is shown, so its pointer is only compared, not followed.
    EXPECT_TRUE(_driver.stepUntil([page] { return shownPage() != page; })) << "the page never left";
}

TEST_F(QOXUnitListSelectBaseLayerTest, WithoutAPageNothingIsHandedOn)
{
    // Made without a page, the layer starts with sort type 0 in descending order.
    QOXUnitListSelectBaseLayer* layer = QOXUnitListSelectBaseLayer::createFromCcbi();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getSortType(), 0);
    EXPECT_TRUE(layer->isSortDeskOrder());
    // These three calls have no page to hand anything to. There is no result to compare: the check
    // is that the test gets past them.
    layer->back();
    layer->pickupUnit(nullptr, nullptr, layer->getPicker());
    layer->pickupUnitWithLongTapped(nullptr, nullptr, layer->getPicker());
    // Showing the strip does not depend on a page, so the lock filter still makes it visible.
    layer->updateFilterInfo(filterOf(1, 0, 0, 0));
    EXPECT_TRUE(layer->getFilterRootNode()->isVisible());
}

} // namespace
