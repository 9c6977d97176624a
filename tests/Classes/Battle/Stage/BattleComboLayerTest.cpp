/*
 * Checks two parts of the battle stage that follow battle data: the hit counter, and the walls
 * that stand for a party's buff. Hits are sent through the stage, which raises the shared combo
 * data and leaves a request on the counter; the label changes when the next frame is stepped, so
 * the tests step the driver between a hit and its check. The wall tests change the buffs in the
 * party data first and then call the controller, which brings the wall nodes on the stage's front
 * effect layer into line with them.
 */
#include "Battle/Stage/BattleComboLayer.h"

#include "Battle/Action/BattleEffectBaseLayer.h"
#include "Battle/Action/BuffEffectWall.h"
#include "Battle/BattleBuffEffect.h"
#include "Battle/PartyData.h"
#include "Battle/Stage/BattleCombo.h"
#include "Battle/Stage/BattleStageEffectLayer.h"
#include "Battle/Stage/PartyEffectController.h"
#include "Core/Json/DataConverter.h"
#include "Core/Widget/KWLabel.h"
#include "Core/Widget/KWNodeRGBA.h"
#include "support/BattleStageFixture.h"

#include "engine/base/ValueObjects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::BattleStageFixture;

class BattleComboLayerTest : public BattleStageFixture {
protected:
    void SetUp() override
    {
        BattleStageFixture::SetUp();
        setUpBattle(2, {2});
        buildStage();
        _combo = _stage->getComboLayer();
    }

    // Steps no frame itself, so all the hits of one call fall into the same frame.
    void hit(int times)
    {
        for (int i = 0; i < times; ++i) {
            _stage->playComboCountsEffect(11);
        }
    }

    // Gives an empty text when there is no number label, so a failed check reports a mismatch and
    // doesn't crash.
    std::string shownNumber() const
    {
        return _combo->getComboNumberLabel() ? _combo->getComboNumberLabel()->getString() : "";
    }

    // Borrowed from the stage, so it can be read only after buildStage and while that stage lives.
    BattleComboLayer* _combo = nullptr;
};

TEST_F(BattleComboLayerTest, TheCounterIsHiddenUntilAHitAndThenPopsUpWithTheHitCountAtTheNextFrame)
{
    EXPECT_FALSE(_combo->isVisible());
    // The layer holds the battle's own combo object, not a copy, which is why later changes to the
    // data reach the counter.
    EXPECT_EQ(_combo->getComboData(), _data->getComboData());
    EXPECT_EQ(_combo->getComboLabel()->getString(), "HIT");
    EXPECT_EQ(_combo->getComboLabel()->getPosition(), engine::Vec2(10.0f, -6.0f));
    EXPECT_EQ(_combo->getComboLabel()->getSkewX(), 20.0f);
    EXPECT_EQ(shownNumber(), "0");

    // Three hits in one frame pop once, with the last count.
    hit(3);
    EXPECT_FALSE(_combo->isVisible());
    _driver.stepFrames(1);
    EXPECT_TRUE(_combo->isVisible());
    EXPECT_EQ(_combo->getOpacity(), 255);
    EXPECT_EQ(shownNumber(), "3");
    EXPECT_EQ(_combo->getShownCount(), 3);
    KWLabel* number = _combo->getComboNumberLabel();
    EXPECT_EQ(number->getParent(), _combo->getComboNumberNode());
    // The number pops up large and shrinks: above 1.5 on its first frame, below 1.5 a quarter of a
    // second later.
    EXPECT_GT(number->getScale(), 1.5f);
    _driver.stepSeconds(0.25);
    EXPECT_LT(number->getScale(), 1.5f);
    EXPECT_EQ(number->getOpacity(), 255);

    hit(1);
    _driver.stepFrames(1);
    EXPECT_EQ(shownNumber(), "4");
    // The new number takes the place of the old one; a second child here would mean that old
    // labels pile up under the node.
    EXPECT_EQ(_combo->getComboNumberNode()->getChildrenCount(), 1u);
}

TEST_F(BattleComboLayerTest, TheNumberMovesThirtyFivePointsLeftForEachExtraDigit)
{
    // The position is -52 less 35 for each digit after the first, so 1000 with its three extra
    // digits gives -52 - 105 = -157. The pairs 9 and 10, and 99 and 100, sit on either side of a
    // step.
    const struct {
        int count;
        float x;
    } cases[] = {{1, -52.0f}, {9, -52.0f}, {10, -87.0f}, {99, -87.0f}, {100, -122.0f}, {1000, -157.0f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(BattleComboLayer::numberPositionX(c.count), c.x) << c.count;
    }
    hit(12);
    _driver.stepFrames(1);
    EXPECT_FLOAT_EQ(_combo->getComboNumberLabel()->getPositionX(), -87.0f);
    EXPECT_FLOAT_EQ(_combo->getComboNumberLabel()->getPositionY(), 1.0f);
}

TEST_F(BattleComboLayerTest, ARunOutComboHidesTheCounterAndTheNextHitShowsOne)
{
    hit(5);
    _driver.stepFrames(1);
    ASSERT_EQ(shownNumber(), "5");
    // One second more than the 60 a combo lives after its last hit, so the count falls to 0.
    _data->getComboData()->updateAT(61.0f);
    EXPECT_EQ(_data->getComboData()->getCount(), 0);
    // No combo left: a request is ignored.
    _combo->animationComboCountUp(7);
    EXPECT_FALSE(_combo->isNeedUpdate());
    _driver.stepFrames(1);
    EXPECT_FALSE(_combo->isVisible());
    EXPECT_EQ(_combo->getShownCount(), 0);

    hit(1);
    _driver.stepFrames(1);
    EXPECT_TRUE(_combo->isVisible());
    EXPECT_EQ(shownNumber(), "1");
}

TEST_F(BattleComboLayerTest, ACountGivenAsAnObjectIsTakenOnlyAsAnInteger)
{
    hit(2);
    // An Integer is taken as it is, though the combo stands at 2. The String and the null both
    // fall back to that count of 2, so the text 4 is not parsed.
    _combo->animationComboCountUp(engine::Integer::create(9));
    EXPECT_EQ(_combo->getRequestedCount(), 9);
    _combo->animationComboCountUp(engine::String::create("4"));
    EXPECT_EQ(_combo->getRequestedCount(), 2);
    _combo->animationComboCountUp(nullptr);
    EXPECT_EQ(_combo->getRequestedCount(), 2);
}

// ---- party effects -----------------------------------------------------------------------------

class PartyEffectControllerTest : public BattleComboLayerTest {
protected:
    void giveWall(int force)
    {
        _data->getPartyData()->referPackByForce(force).effect.addBuff(BattleBuffEffect::create(6));
    }

    // Takes two steps: the buff is first marked invalid, then the invalid ones are removed from
    // the effect.
    void takeWall(int force)
    {
        Battle::PartyEffect& effect = _data->getPartyData()->referPackByForce(force).effect;
        effect.changeToInvalidBuff(6);
        effect.removeInvalidBuff();
    }

    // Collects the walls in child order, which the test relies on when it takes the enemies' wall
    // as the second one. Children of other types are skipped.
    std::vector<Battle::BuffEffectWall*> walls() const
    {
        std::vector<Battle::BuffEffectWall*> found;
        for (engine::Node* child : _stage->getStageEffectFrontLayer()->getForStageLayer()->getChildren()) {
            if (auto* wall = dynamic_cast<Battle::BuffEffectWall*>(child)) {
                found.push_back(wall);
            }
        }
        return found;
    }
};

TEST_F(PartyEffectControllerTest, WallsOnBothSidesShowTwoWallsAndEachGoesWithItsBuff)
{
    Battle::PartyEffectController* controller = _stage->getPartyEffectController();
    controller->appearEffectsIfNeeded();
    EXPECT_TRUE(walls().empty());

    giveWall(Battle::PartyData::FORCE_UNITS);
    giveWall(Battle::PartyData::FORCE_ENEMIES);
    controller->appearEffectsIfNeeded();
    // The repeated call must add nothing, since both buffs are already shown; the count below
    // would otherwise be 4.
    controller->appearEffectsIfNeeded();
    ASSERT_EQ(walls().size(), 2u);
    std::vector<int> executors;
    for (Battle::BuffEffectWall* wall : walls()) {
        executors.push_back(DataConverter::toInt(wall->getSetupData()->objectForKey("executor_number"), 0));
        EXPECT_TRUE(wall->getAutoReverseFlag());
    }
    // The units' wall is set up with executor 1 and the enemies' wall with 11, in the order of
    // their forces.
    EXPECT_EQ(executors, (std::vector<int>{1, 11}));
    Battle::PartyEffectController::Buff shown;
    ASSERT_TRUE(controller->getBuff(shown, Battle::PartyData::FORCE_ENEMIES, 6));
    EXPECT_EQ(shown.effect.get(), walls()[1]);

    takeWall(Battle::PartyData::FORCE_ENEMIES);
    controller->dismissEffectsIfNeeded();
    // The controller forgets the buff at once, whereas the wall node is counted again only after a
    // second of frames.
    EXPECT_FALSE(controller->getBuff(shown, Battle::PartyData::FORCE_ENEMIES, 6));
    EXPECT_TRUE(controller->getBuff(shown, Battle::PartyData::FORCE_UNITS, 6));
    _driver.stepSeconds(1.0);
    ASSERT_EQ(walls().size(), 1u);
    // Executor 1 proves that the wall left standing is the units' one.
    EXPECT_EQ(DataConverter::toInt(walls()[0]->getSetupData()->objectForKey("executor_number"), 0), 1);

    // After every action the stage dismisses and shows again: a wall given back shows anew.
    giveWall(Battle::PartyData::FORCE_ENEMIES);
    _stage->setupForAfterAction();
    EXPECT_EQ(walls().size(), 2u);
}

} // namespace
