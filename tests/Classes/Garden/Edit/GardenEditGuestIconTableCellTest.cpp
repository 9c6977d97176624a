/*
 * Checks one row of the guest table. The row asks its observer for each icon when it is created,
 * then update() hands the guests to those icons from left to right and hides the icons left over.
 * GardenEditIconMaker plays the observer, counting the icons it makes and refusing on request.
 */
#include "Garden/Edit/GardenEditGuestIconTableCell.h"

#include "Classes/Garden/Edit/GardenEditDataStage.h"
#include "Classes/Garden/Edit/GardenEditIconMaker.h"

#include "Garden/Edit/GardenEditGuestData.h"
#include "Garden/Edit/GardenEditMenuIcon.h"

#include "engine/base/Array.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Vec2;

class GardenEditGuestIconTableCellTest : public GardenEditDataStage {
protected:
    // Makes a guest with the given copies owned and placed. The placed count is not part of this
    // reply, so it is set after setup().
    GardenEditGuestData* guest(int itemId, int owned, int onSlots)
    {
        engine::RefPtr<GardenEditGuestData> made(GardenEditGuestData::create());
        const std::string json = R"({"item_id": )" + std::to_string(itemId) + R"(, "num": )" + std::to_string(owned) +
                                 R"(, "title": "Guest", "i_path": "phtml/img/qox/garden/edit/limit.png"})";
        made->setup(jsonOf(json.c_str()));
        made->setUse(onSlots);
        _guests.push_back(made);
        return made.get();
    }

    // Holds the guests for the whole test, since the rows are given plain pointers.
    std::vector<engine::RefPtr<GardenEditGuestData>> _guests;
};

TEST_F(GardenEditGuestIconTableCellTest, TheRowMakesItsIconsThroughTheObserver)
{
    GardenEditIconMaker maker;
    GardenEditGuestIconTableCell* cell = GardenEditGuestIconTableCell::create(3, &maker);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(maker.made, 3);
    EXPECT_EQ(cell->getIconObserver(), &maker);
    EXPECT_EQ(cell->getIconPositionY(), 50.0f);
    ASSERT_NE(cell->getIcons(), nullptr);
    ASSERT_EQ(cell->getIcons()->count(), 3u);
    for (int i = 0; i < 3; ++i) {
        GardenEditMenuIcon* icon = cell->getIconAt(i);
        ASSERT_NE(icon, nullptr) << i;
        EXPECT_EQ(icon->getParent(), cell) << i;
        EXPECT_EQ(icon->getObserver(), &maker) << i;
    }
    // An index past either end gives null, so callers may probe without checking the count.
    EXPECT_EQ(cell->getIconAt(3), nullptr);
    EXPECT_EQ(cell->getIconAt(-1), nullptr);

    // A row that cannot get its icons is not created at all, whether the observer is missing or
    // makes none.
    EXPECT_EQ(GardenEditGuestIconTableCell::create(5, nullptr), nullptr);
    maker.refuse = true;
    EXPECT_EQ(GardenEditGuestIconTableCell::create(5, &maker), nullptr);
}

TEST_F(GardenEditGuestIconTableCellTest, IconsSitAtTheRowsPlacesAndKeepTheirType)
{
    GardenEditIconMaker maker;
    engine::RefPtr<GardenEditGuestIconTableCell> cell(GardenEditGuestIconTableCell::create(5, &maker));
    ASSERT_TRUE(cell);
    // The type is set before update(), which must fill in the guest's data without losing it.
    cell->getIconAt(1)->setParameter({.type = 7});
    cell->setIconPositionY(64.0f);
    // The first guest has two of its three copies left. The second has its only copy placed, so it
    // gets the yellow text.
    cell->update({guest(10011, 3, 1), guest(10012, 1, 1)});

    EXPECT_EQ(cell->getIconAt(0)->getPosition(), Vec2(50, 64));
    // Places lie 102 apart starting at 50, so the second is at 50 + 102 = 152 and the fifth at 50
    // + 4 * 102 = 458.
    EXPECT_EQ(cell->getIconAt(1)->getPosition(), Vec2(152, 64));
    const GardenEditMenuIcon::Parameter& second = cell->getIconAt(1)->getParameter();
    EXPECT_EQ(second.id, 10012);
    EXPECT_EQ(second.type, 7);
    EXPECT_EQ(second.topText, "All Guests");
    EXPECT_EQ(second.topTextColor, engine::Color3B::YELLOW);
    EXPECT_EQ(cell->getIconAt(0)->getParameter().topText, "");
    for (int i = 2; i < 5; ++i) {
        EXPECT_FALSE(cell->getIconAt(i)->isVisible()) << i;
    }

    // A full row reaches the last place; a null guest leaves its place empty.
    cell->update({guest(1, 1, 0), guest(2, 1, 0), nullptr, guest(4, 1, 0), guest(5, 1, 0)});
    EXPECT_EQ(cell->getIconAt(4)->getPosition(), Vec2(458, 64));
    EXPECT_TRUE(cell->getIconAt(4)->isVisible());
    EXPECT_FALSE(cell->getIconAt(2)->isVisible());
    // The gap keeps its place: the guests after it do not move left, and the icon's id goes back
    // to 0.
    EXPECT_EQ(cell->getIconAt(2)->getParameter().id, 0);
}

} // namespace
