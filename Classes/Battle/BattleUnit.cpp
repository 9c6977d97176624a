/*
 * Adapts the shared battle character to the player's side, setting its type and starting place and
 * letting the continuous action count raise its wait and shrink its drop item gains. Both init
 * paths run the base set-up first and stop if it fails.
 */
#include "Battle/BattleUnit.h"

#include "Battle/BattleCharacterOwner.h"
#include "Battle/BattleLogics.h"

#include <algorithm>

BattleUnit* BattleUnit::createWithCharacterNumber(unsigned int number)
{
    return createNumbered<BattleUnit>(number, false);
}

BattleUnit* BattleUnit::createDummyWithCharacterNumber(unsigned int number)
{
    return createNumbered<BattleUnit>(number, true);
}

bool BattleUnit::initWithCharacterNumber(unsigned int number)
{
    if (!BattleCharacter::initWithCharacterNumber(number)) {
        return false;
    }
    setCharacterType(CHARACTER_TYPE_UNIT);
    setPositionStatus(number < 6 ? POSITION_STATUS_FIELD : POSITION_STATUS_BENCH);
    return true;
}

bool BattleUnit::initDummyWithCharacterNumber(unsigned int number)
{
    if (!BattleCharacter::initDummyWithCharacterNumber(number)) {
        return false;
    }
    setCharacterType(CHARACTER_TYPE_UNIT);
    return true;
}

float BattleUnit::getAddedWaitForAfterAction() const
{
    const int count = getContinuousActionCount();
    if (count <= 1) {
        return 0.0f;
    }
    if (count == 2) {
        return 50.0f;
    }
    // The step is steep: two actions add 50, three add 300.
    return static_cast<float>(count) * 100.0f;
}

void BattleUnit::die()
{
    BattleCharacter::die();
    // This only raises a battle-wide flag, after the base class has handled the death; no unit is
    // swapped here.
    BattleCharacterOwner::current().setNeedChangeUnitPhase(true);
}

float BattleUnit::getDropItemRate() const
{
    const int count = getContinuousActionCount();
    if (count <= 1) {
        return 1.0f;
    }
    // Three actions give 0.7; from eight on the rate stays at 0.2.
    return std::max(1.0f - 0.1f * static_cast<float>(count), 0.2f);
}

void BattleUnit::recoverByDropItem(int count, int kind)
{
    const float amount =
        static_cast<float>(BattleLogics::calculateHPRecoveryByDropItem(count, this)) * getDropItemRate();
    applyHPRecoveryByDropItem(static_cast<int>(amount), count, kind);
}

void BattleUnit::chargeMPByDropItem(int count, int kind)
{
    const float amount = static_cast<float>(BattleLogics::calculateMPChargeByDropItem(count, this)) * getDropItemRate();
    // Unlike the HP amount, this one keeps its fraction.
    applyMPChargeByDropItem(amount, count, kind);
}

void BattleUnit::setupStartWait()
{
    BattleCharacter::setupStartWait(1, static_cast<int>(getCharacterNumber()) - 1);
}
