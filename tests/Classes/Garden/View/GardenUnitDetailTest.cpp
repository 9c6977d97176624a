/*
 * Checks the node that shows a garden unit's card: there is no card straight after create(), the
 * card is there once the node has entered a scene, and entering again refills that same card. The
 * fixture hands over the card through open() and keeps the node in _detail.
 */
#include "Garden/View/GardenUnitDetail.h"

#include "GardenUnitCardFixture.h"

#include "engine/text/Label.h"

using gardencardtest::GardenUnitCardFixture;

namespace {

class GardenUnitDetailTest : public GardenUnitCardFixture {};

TEST_F(GardenUnitDetailTest, TheCardIsMadeOnEntryAndFilledWithTheUnitForTheGarden)
{
    engine::RefPtr<GardenUnitDetail> node(GardenUnitDetail::create());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getDetailLayer(), nullptr);
    EXPECT_FALSE(node->isOwnGarden());

    QOXUnit* unit = plainUnit();
    unit->setLeaderStatus(true);
    GardenUnitDetailLayer* card = open(unit, false);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getParent(), _detail.get());
    EXPECT_EQ(_detail->getTargetUnit(), unit);
    EXPECT_EQ(card->getUnitName()->getString(), "Ember Lancer");
    EXPECT_TRUE(card->getLeaderIcon()->isVisible());
    EXPECT_FALSE(card->getLockButton()->isVisible());

    // Entering again fills the same card with the node's unit for the garden it is told.
    _detail->setOwnGarden(true);
    // The node has to leave and re-enter the scene here, since the refill happens on entry.
    _detail->removeFromParent();
    shownScene()->addChild(_detail.get());
    _driver.stepFrames(1);
    EXPECT_EQ(_detail->getDetailLayer(), card);
    // One child shows that no second card was added beside the first.
    EXPECT_EQ(_detail->getChildrenCount(), 1u);
    EXPECT_FALSE(card->getLeaderIcon()->isVisible());
    EXPECT_TRUE(card->getLockButton()->isVisible());
}

TEST_F(GardenUnitDetailTest, WithoutAUnitTheCardStaysAsTheLayoutHasIt)
{
    GardenUnitDetailLayer* card = open(nullptr, true);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getUnitName()->getString(), "");
}

} // namespace
