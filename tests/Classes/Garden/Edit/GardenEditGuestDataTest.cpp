/*
 * Checks how a guest record joins its reply with the unit master table that the fixture fills. The
 * item id picks the unit, whose name and icon stand in where the reply gives none. The last case
 * covers the count of copies on slots, which decides whether another may be placed.
 */
#include "Garden/Edit/GardenEditGuestData.h"

#include "Classes/Garden/Edit/GardenEditDataStage.h"

#include <gtest/gtest.h>

namespace {

using GardenEditGuestDataTest = GardenEditDataStage;

TEST_F(GardenEditGuestDataTest, AGuestTakesItsUnitAndFallsBackToTheUnitsNameAndIcon)
{
    auto* fox = GardenEditGuestData::create();
    fox->setup(element("guests.json", "guests", 0));

    EXPECT_EQ(fox->getType(), GardenObjectTypes::Guest);
    EXPECT_EQ(fox->getPurchaceCcbiPath(), "ccbi/garden/edit/GardenEditPurchaseGuestNumDialog.ccbi");
    EXPECT_EQ(fox->getNum(), 2);
    EXPECT_EQ(fox->getUse(), 0);
    ASSERT_NE(fox->getUnit(), nullptr);
    EXPECT_EQ(fox->getUnit()->getMaster().m_card_id, 10012);
    EXPECT_EQ(fox->getGardenName(), "Fox");
    const std::string unitIcon = ResourcesManager::sharedManager()->getUnitIconFileNameByID(10012);
    // Without this check, two empty names would compare equal below and hide a missing icon.
    EXPECT_FALSE(unitIcon.empty());
    EXPECT_EQ(fox->getIconPath(), unitIcon);
    EXPECT_EQ(fox->getThumbnailPath(), unitIcon);
}

TEST_F(GardenEditGuestDataTest, TheReplysOwnNameAndIconStand)
{
    auto* knight = GardenEditGuestData::create();
    knight->setup(element("guests.json", "guests", 1));
    EXPECT_EQ(knight->getNum(), 1);
    EXPECT_EQ(knight->getGardenName(), "Visiting Knight");
    EXPECT_EQ(knight->getIconPath(), "phtml/img/qox/garden/edit/guest_10011.png");
    EXPECT_EQ(knight->getThumbnailPath(), "phtml/img/qox/garden/edit/guest_10011.png");
}

TEST_F(GardenEditGuestDataTest, AUnitMissingFromTheMasterStillGetsARecord)
{
    auto* stranger = GardenEditGuestData::create();
    stranger->setup(element("guests.json", "guests", 2));
    ASSERT_NE(stranger->getUnit(), nullptr);
    // An unknown id still gives a unit object, so callers need no null check; its card id of 0
    // tells that no master record was found.
    EXPECT_EQ(stranger->getUnit()->getMaster().m_card_id, 0);
    EXPECT_EQ(stranger->getGardenName(), "Stranger");
}

TEST_F(GardenEditGuestDataTest, ItCanGoOnASlotWhileCopiesOnSlotsAreFewerThanOwned)
{
    auto* fox = GardenEditGuestData::create();
    fox->setup(element("guests.json", "guests", 0));
    // The guest owns two copies. With one on a slot 1 < 2 allows another, and with two 2 < 2 does
    // not.
    fox->setUse(1);
    EXPECT_TRUE(fox->canSetOnFrame());
    fox->setUse(2);
    EXPECT_FALSE(fox->canSetOnFrame());
}

} // namespace
