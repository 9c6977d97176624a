/*
 * Checks how the battle gauge shows the waits of characters as figures moving towards the action
 * end at x = 590. One plain test covers the hand-over of pending push-back to the waits. The
 * others use a built stage: they change a character or the end monitor, let the gauge update, and
 * read position, motion and visibility from the icons. The figures thus follow state held
 * elsewhere, and a change to a character shows only after the matching gauge call. The end-wait
 * figure and the clock depend on limits set in the end monitor and are brought in by
 * updateSetupStage.
 */
#include "Battle/AT/BattleATLayer.h"

#include "Battle/AT/ATManager.h"
#include "Battle/AT/BattleATIcon.h"
#include "Battle/AT/BattleATIconForProgress.h"
#include "Battle/AT/BattleEndMonitor.h"
#include "Battle/Action/BattleCharacterMotion.h"
#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/BattleAbnormalEffect.h"
#include "Battle/BattleEnemy.h"
#include "Battle/BattleUnit.h"
#include "Battle/StatusEffect.h"
#include "support/BattleStageFixture.h"
#include "support/FakeBattle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// After an action has been shown, its push-back reaches the waits of the characters on the field.
TEST(BattleATLayerTest, PendingWaitBackIsAddedToTheWaitsOfCharactersOnTheField)
{
    testsupport::FakeBattle battle;
    struct Case {
        BattleCharacter* character;
        // -1 marks a unit of the player's side; 0 and above is the index of the enemy wave the
        // character joins.
        int wave;
        float waitBack;
        bool onField;
        float wait;
    };
    // The last enemy is alive but belongs to wave 1 while wave 0 is running, so its wait and its
    // pending push-back must both stay untouched.
    const Case cases[] = {
        {BattleUnit::createWithCharacterNumber(1), -1, 30.0f, true, 130.0f},
        {BattleUnit::createWithCharacterNumber(2), -1, 0.0f, true, 100.0f},
        {BattleUnit::createWithCharacterNumber(3), -1, 30.0f, false, 100.0f},
        {BattleEnemy::createWithCharacterNumber(11), 0, 12.5f, true, 112.5f},
        {BattleEnemy::createWithCharacterNumber(12), 1, 12.5f, true, 100.0f},
    };
    for (const Case& c : cases) {
        // Being on the field is expressed through HP alone in this test: 10 for a living
        // character, 0 for a fallen one.
        c.character->setHP(c.onField ? 10 : 0);
        c.character->setWait(100.0f);
        c.character->setWaitBack(c.waitBack);
        if (c.wave < 0) {
            battle.addUnit(c.character);
        } else {
            battle.addEnemy(c.wave, c.character);
        }
    }
    engine::RefPtr<BattleATLayer> layer = BattleATLayer::create();
    layer->setupForAfterPlay();
    for (const Case& c : cases) {
        EXPECT_EQ(c.character->getWait(), c.wait) << c.character->getCharacterNumber();
        // Where push-back was applied it has to drop to 0, or the next call would add it again:
        // 100 + 30 gives 130 once, not 160 later. A fallen character or one in a later wave keeps
        // its pending amount.
        const bool applied = c.onField && c.wave <= 0;
        EXPECT_EQ(c.character->getWaitBack(), applied ? 0.0f : c.waitBack) << c.character->getCharacterNumber();
    }
}

} // namespace

namespace {

// The gauge of a battle of three units against a wave of two enemies, on the stage the battle
// builds, with every unit and enemy on the field.
class BattleATGaugeTest : public testsupport::BattleStageFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, and the stage must be built before the characters are
        // placed. Status and waits are set before the icons are made, so the gauge starts from
        // characters that are on the field.
        BattleStageFixture::SetUp();
        // Three units numbered from 1, and waves of two enemies and one; the enemies of the first
        // wave are 11 and 12.
        setUpBattle(3, {2, 1});
        buildStage();
        for (int number : {1, 2, 3, 11, 12}) {
            character(number)->setPositionStatus(BattleCharacter::POSITION_STATUS_FIELD);
            character(number)->setWait(1000.0f);
        }
        _gauge = BattleATLayer::create();
        ASSERT_TRUE(_gauge);
        _layer->setATLayer(_gauge.get());
        _layer->addChild(_gauge.get());
        _gauge->setupIcons();
        _gauge->updateStartBattle(0);
    }

    BattleATIcon* icon(unsigned int number) const { return _gauge->getATIconByCharacterNumber(number); }
    static MotionID shownMotion(BattleATIcon* icon)
    {
        // A missing icon or motion gives 0 instead of a null access, so a wrong state ends as a
        // failed comparison and not as a crash.
        return icon && icon->getMotion() ? icon->getMotion()->getID() : 0;
    }

    engine::RefPtr<BattleATLayer> _gauge;
};

TEST_F(BattleATGaugeTest, EmptySlotsAreBoundToHiddenDisabledDummies)
{
    // Slot i is tied to character number i + 1, whether or not the battle has such a character.
    // Slots without one remain children of the gauge but are disabled and hidden, so code walking
    // the list must ask isEnable and not rely on the count.
    ASSERT_EQ(_gauge->getIcons()->count(), 21u);
    for (unsigned int i = 0; i < 21; ++i) {
        auto* slot = static_cast<BattleATIcon*>(_gauge->getIcons()->getObjectAtIndex(i));
        const unsigned int number = i + 1;
        EXPECT_EQ(slot->getTargetCharacterNumber(), number) << i;
        const bool used = number <= 3 || number == 11 || number == 12;
        EXPECT_EQ(slot->isEnable(), used) << i;
        EXPECT_EQ(slot->isVisible(), used) << i;
        EXPECT_EQ(slot->getParent(), _gauge.get()) << i;
    }
    // The end-wait figure is no character's icon.
    EXPECT_EQ(icon(950), nullptr);
}

TEST_F(BattleATGaugeTest, FiguresStandOnTheirRowAtTheWaitsPlaceWithTheNearerOnTop)
{
    struct Case {
        float wait;
        float x;
    };
    // The waits fall from row to row, so the figures move nearer to the action end and their
    // z-order may not decrease. 100 and 40 share x = 590, because the bar ends there.
    const Case cases[] = {{10000.0f, 0.0f}, {1000.0f, ATManager::convertToPositionOnATBar(1000.0f)},
                          {200.0f, 120.0f}, {150.0f, 355.0f},
                          {100.0f, 590.0f}, {40.0f, 590.0f}};
    int previousUnitZ = -1;
    for (const Case& c : cases) {
        character(1)->setWait(c.wait);
        character(11)->setWait(c.wait);
        _gauge->update(1.0f / 60.0f);
        EXPECT_FLOAT_EQ(icon(1)->getPositionX(), c.x) << c.wait;
        EXPECT_EQ(icon(1)->getPositionY(), 0.0f) << c.wait;
        EXPECT_FLOAT_EQ(icon(11)->getPositionX(), c.x) << c.wait;
        EXPECT_EQ(icon(11)->getPositionY(), BattleATIcon::kEnemyRowY) << c.wait;
        // At equal waits the unit's figure still has to lie above the enemy's, so the side decides
        // when the distance does not.
        EXPECT_GT(icon(1)->getLocalZOrder(), icon(11)->getLocalZOrder()) << c.wait;
        EXPECT_GE(icon(1)->getLocalZOrder(), previousUnitZ) << c.wait;
        previousUnitZ = icon(1)->getLocalZOrder();
    }
}

TEST_F(BattleATGaugeTest, TheMotionFollowsTheATStatusAndAStoppingStateHoldsTheFigure)
{
    struct Case {
        const char* name;
        BattleCharacter::ATStatus status;
        float wait;
        int abnormal;
        MotionID motion;
        // True when the figure moves with the wait, false when a stopping state holds it in place.
        // Poison is an abnormal state too, but it does not stop the figure.
        bool follows;
    };
    const Case cases[] = {
        {"far", BattleCharacter::AT_STATUS_RUNNING, 800.0f, 0, BattleCharacterMotionCreator::kATWalk, true},
        {"near", BattleCharacter::AT_STATUS_RUNNING, 150.0f, 0, BattleCharacterMotionCreator::kATDash, true},
        {"ready", BattleCharacter::AT_STATUS_READY, 100.0f, 0, BattleCharacterMotionCreator::kATIdling, true},
        {"queued", BattleCharacter::AT_STATUS_QUEUED, 100.0f, 0, BattleCharacterMotionCreator::kATIdling, true},
        {"poisoned", BattleCharacter::AT_STATUS_RUNNING, 800.0f, StatusEffect::Abnormal::POISON,
         BattleCharacterMotionCreator::kATWalk, true},
        {"paralysed", BattleCharacter::AT_STATUS_RUNNING, 800.0f, StatusEffect::Abnormal::PARALYSIS,
         BattleCharacterMotionCreator::kPalsy, false},
        {"asleep", BattleCharacter::AT_STATUS_READY, 800.0f, StatusEffect::Abnormal::SLEEP,
         BattleCharacterMotionCreator::kSleep, false},
        {"stone", BattleCharacter::AT_STATUS_RUNNING, 150.0f, StatusEffect::Abnormal::PETRIFY,
         BattleCharacterMotionCreator::kStone, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleCharacter* unit = character(2);
        unit->setATStatus(c.status);
        unit->setWait(c.wait);
        // The rows reuse one unit, so the state added by the row before has to be removed;
        // otherwise a later row would still show that motion.
        for (int id = 1; id <= 6; ++id) {
            unit->recoveryAbnormalEffect(id);
        }
        if (c.abnormal != 0) {
            unit->addAbnormalEffect(BattleAbnormalEffect::create(c.abnormal));
        }
        // No wait in the table leads to x = 300: 800 gives about 112.7, 150 gives 355 and 100
        // gives 590. A figure still at 300 was therefore really held, and one that follows must
        // have moved.
        const engine::Vec2 before(300.0f, 0.0f);
        icon(2)->setPositionOnBar(before, true);
        _gauge->update(1.0f / 60.0f);
        EXPECT_EQ(shownMotion(icon(2)), c.motion);
        EXPECT_EQ(icon(2)->getUpdatePositionFlag(), c.follows);
        if (c.follows) {
            EXPECT_FLOAT_EQ(icon(2)->getPositionX(), ATManager::convertToPositionOnATBar(c.wait));
            // While the figure follows, the character stores no place for it; the zero vector
            // stands for nothing remembered.
            EXPECT_EQ(unit->getIconPos(), engine::Vec2::ZERO);
        } else {
            // Held where it stood, and remembered there for the next binding.
            EXPECT_EQ(icon(2)->getPosition(), before);
            EXPECT_EQ(unit->getIconPos(), before);
        }
    }
}

TEST_F(BattleATGaugeTest, AHeldFigureIgnoresTheActionEndButAFollowingOneGoesThere)
{
    character(1)->addAbnormalEffect(BattleAbnormalEffect::create(StatusEffect::Abnormal::PARALYSIS));
    // The update lets the figure take up the paralysis, so the place read next is the one it is
    // held at.
    _gauge->update(1.0f / 60.0f);
    const engine::Vec2 held = icon(1)->getPosition();
    icon(1)->setPositionOnBar(engine::Vec2(615.0f, 0.0f), false);
    EXPECT_EQ(icon(1)->getPosition(), held);

    // The same call on a character without a state goes through, which shows that the hold refused
    // the first one and not the target, although 615 lies beyond the bar's end at 590.
    icon(3)->setPositionOnBar(engine::Vec2(615.0f, 0.0f), false);
    EXPECT_EQ(icon(3)->getPositionX(), 615.0f);
}

TEST_F(BattleATGaugeTest, AFigureHidesWhileItsCharacterIsDeadAndReturnsWhenItLives)
{
    // Visibility is worked out again from the HP in each update, so a revived character gets its
    // figure back without setting up the icons anew.
    character(12)->setHP(0);
    _gauge->update(1.0f / 60.0f);
    EXPECT_FALSE(icon(12)->isVisible());
    character(12)->setHP(50);
    _gauge->update(1.0f / 60.0f);
    EXPECT_TRUE(icon(12)->isVisible());
}

TEST_F(BattleATGaugeTest, TheWaitBackOfAPlayPushesTheFigureBackWithTheDamageMotion)
{
    // The character stands at the action point with 400 of push-back pending. Applying it gives
    // wait 500, which lies in the slow part of the bar at 120 - 300 × 120 / 9800, about 116.3.
    character(1)->setWait(100.0f);
    character(1)->setWaitBack(400.0f);
    _gauge->update(1.0f / 60.0f);
    // Taken before the push-back so that the half second of motion below can be compared with it.
    const engine::Vec2 home = view(1)->getPosition();
    _gauge->setupForAfterPlay();

    EXPECT_EQ(character(1)->getWait(), 500.0f);
    EXPECT_FLOAT_EQ(icon(1)->getPositionX(), ATManager::convertToPositionOnATBar(500.0f));
    EXPECT_EQ(shownMotion(icon(1)), BattleCharacterMotionCreator::kDamage);
    // The figure's knock-back is its own: the character on the stage stays at home.
    _driver.stepSeconds(0.5);
    EXPECT_EQ(view(1)->getPosition(), home);
}

TEST_F(BattleATGaugeTest, TheNextWaveSendsTheUnitsFiguresOffToTheRight)
{
    _gauge->update(1.0f / 60.0f);
    _gauge->updateNextStage();
    // The units' figures need time to run out past the right edge of the screen. The enemy's
    // figure must not join them, hence the check that 11 is still left of 600.
    _driver.stepSeconds(2.1);

    EXPECT_GT(icon(1)->getPositionX(), engine::Director::getInstance()->getVisibleSize().width);
    EXPECT_EQ(shownMotion(icon(1)), BattleCharacterMotionCreator::kATDash);
    EXPECT_LT(icon(11)->getPositionX(), 600.0f);
}

TEST_F(BattleATGaugeTest, AUnitThatLeftTheFieldDropsOutAndOneThatEnteredIsSetUp)
{
    // Changing the status does nothing to the gauge by itself; changeBattleUnit compares it and
    // moves the figure off the bar or sets it up again. Both directions use the same call.
    character(3)->setPositionStatus(BattleCharacter::POSITION_STATUS_BENCH);
    _gauge->changeBattleUnit();
    EXPECT_FALSE(icon(3)->isEnable());
    EXPECT_EQ(icon(3)->getPosition(), engine::Vec2(BattleATIcon::kOffGaugeX, 0.0f));

    character(3)->setPositionStatus(BattleCharacter::POSITION_STATUS_FIELD);
    _gauge->changeBattleUnit();
    EXPECT_TRUE(icon(3)->isEnable());
    EXPECT_TRUE(icon(3)->isVisible());
}

TEST_F(BattleATGaugeTest, TheEndWaitFigureMarchesOnlyUnderAWaitLimit)
{
    BattleEndMonitor* monitor = _system->getEndMonitor();
    // Without a wait limit the set-up adds no figure, so the list of symbol icons is empty and not
    // filled with a hidden one.
    _gauge->updateSetupStage(0);
    EXPECT_EQ(_gauge->getSymbolIcons()->count(), 0u);

    // A budget of 1000 resumed at 250. The figure appears on the gauge only with the
    // updateSetupStage call that follows, not when the limit starts.
    monitor->startMonitorOfWait(ATManager::AGILITY_SYSTEM, 1000.0f, 250.0f);
    ASSERT_NE(monitor->getEndWaitCharacter(), nullptr);
    _gauge->updateSetupStage(0);
    ASSERT_EQ(_gauge->getSymbolIcons()->count(), 1u);
    auto* figure = dynamic_cast<BattleATIconForProgress*>(_gauge->getSymbolIcons()->getObjectAtIndex(0));
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->getTargetCharacterNumber(), 950u);
    EXPECT_EQ(figure->getParent(), _gauge.get());

    // 250 of 1000 left: three quarters of the way to the action end, and the alarm below 30 %.
    _gauge->update(1.0f / 60.0f);
    // The place comes from the share already spent and not from the wait scale of the other
    // figures: 590 × (1 - 250 / 1000) = 442.5.
    EXPECT_FLOAT_EQ(figure->getPositionX(), 442.5f);
    EXPECT_EQ(figure->getLocalZOrder(), std::numeric_limits<int>::max());
    EXPECT_EQ(shownMotion(figure), BattleCharacterMotionCreator::kATAlarm);

    monitor->updateCurrentWait(500.0f);
    monitor->updateEndWaitCharacter(0.0f);
    _gauge->updateSetupStage(0);
    _gauge->update(1.0f / 60.0f);
    // Fetched from the list again because the set-up ran in between, so the list and not the old
    // pointer says which figure is shown.
    figure = static_cast<BattleATIconForProgress*>(_gauge->getSymbolIcons()->getObjectAtIndex(0));
    EXPECT_FLOAT_EQ(figure->getPositionX(), 295.0f);
    EXPECT_EQ(shownMotion(figure), BattleCharacterMotionCreator::kATDash);

    // Cancelling works like starting: the next updateSetupStage takes the figure out of the list
    // and off the gauge.
    monitor->cancelMonitorOfWait();
    _gauge->updateSetupStage(0);
    EXPECT_EQ(_gauge->getSymbolIcons()->count(), 0u);
    EXPECT_EQ(figure->getParent(), nullptr);
}

TEST_F(BattleATGaugeTest, TheClockTurnsInOnlyUnderATimeLimit)
{
    _gauge->updateSetupStage(0);
    EXPECT_EQ(_gauge->getBattleEndCountNode(), nullptr);

    // The saved value of -999 means that no time was stored, so the full 90 s apply and the clock
    // is needed.
    _system->getEndMonitor()->startMonitorOfTimer(90.0f, -999.0f);
    _gauge->updateSetupStage(0);
    engine::Node* clock = _gauge->getBattleEndCountNode();
    ASSERT_NE(clock, nullptr);
    // The clock enters tilted at 250 degrees and turns 110 degrees on to 360, rather than 250 back
    // to 0. This is why the check half a second later takes the rotation modulo 360.
    EXPECT_EQ(clock->getRotation(), 250.0f);
    _driver.stepSeconds(0.5);
    // Upright again: the engine turns the shorter way, up to a full turn.
    EXPECT_NEAR(std::fmod(clock->getRotation(), 360.0f), 0.0f, 0.01f);
    EXPECT_EQ(clock->getPosition(), engine::Vec2(2.0f, 0.0f));
}

} // namespace
