/*
 * Checks how a menu cell obtains its icon and redraws it. Creation asks the observer for an icon
 * and fails without an observer or when the observer refuses. An update then sizes, centres and
 * draws that same icon, whose layout exists by the end of the first update.
 */
#include "Classes/QOX/PackWidgetStage.h"

#include "Classes/Garden/Edit/GardenEditIconMaker.h"
#include "Garden/Edit/GardenEditMenuCell.h"
#include "Garden/Edit/GardenEditMenuIcon.h"
#include "Garden/Edit/GardenEditMenuIconLayout.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

class GardenEditMenuCellTest : public PackWidgetStage {};

TEST_F(GardenEditMenuCellTest, TheCellHoldsTheObserversIcon)
{
    GardenEditIconMaker maker;
    GardenEditMenuCell* cell = GardenEditMenuCell::create(&maker);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(maker.made, 1);
    ASSERT_NE(cell->getIcon(), nullptr);
    EXPECT_EQ(cell->getIcon()->getParent(), cell);
    EXPECT_EQ(cell->getIcon()->getObserver(), &maker);
    EXPECT_EQ(cell->getIcon()->getLayout(), nullptr);

    // Creation gives null rather than a cell without an icon, so a caller has to check the result
    // before using it.
    EXPECT_EQ(GardenEditMenuCell::create(nullptr), nullptr);
    maker.refuse = true;
    EXPECT_EQ(GardenEditMenuCell::create(&maker), nullptr);
}

TEST_F(GardenEditMenuCellTest, AnUpdateSizesDrawsAndCentresTheIcon)
{
    GardenEditIconMaker maker;
    GardenEditMenuCell* cell = GardenEditMenuCell::create(&maker);
    scene->addChild(cell);
    GardenEditMenuIcon* icon = cell->getIcon();
    icon->setOriginalScale(Vec2(0.9f, 0.9f));

    cell->update({.id = 4, .title = "Actions", .cellWidth = 130, .cellHeight = 110}, engine::Size(130, 110));
    EXPECT_EQ(icon->getContentSize(), engine::Size(130, 110));
    EXPECT_EQ(icon->getPosition(), Vec2(65, 55));
    EXPECT_EQ(icon->getParameter().id, 4);
    EXPECT_FLOAT_EQ(icon->getScaleX(), 0.9f);
    GardenEditMenuIconLayout* layout = icon->getLayout();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->getTitleLabel()->getString(), "Actions");

    // A recycled cell keeps its layout and draws the new record.
    cell->update({.id = 5, .title = "Grounds"}, engine::Size(112, 120));
    EXPECT_EQ(icon->getLayout(), layout);
    EXPECT_EQ(layout->getTitleLabel()->getString(), "Grounds");
    // The centre follows the size passed with this update, 112 / 2 = 56 and 120 / 2 = 60, and not
    // the earlier (65, 55).
    EXPECT_EQ(icon->getPosition(), Vec2(56, 60));
}

} // namespace
