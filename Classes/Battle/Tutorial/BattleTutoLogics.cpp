/*
 * Overrides two battle rules, the choice of targets and the damage, according to the index of the
 * running wave. Both overrides lean on BattleLogics: targets fall back to it whenever no scripted
 * unit applies, and damage starts from its result and is only ever lowered.
 */
#include "Battle/Tutorial/BattleTutoLogics.h"

#include "Battle/BattleActionData.h"
#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleUnit.h"
#include "Battle/Step/BattleStepContext.h"

#include "engine/base/Array.h"
#include "engine/platform/Random.h"

#include <algorithm>

namespace {

constexpr int kDrawMax = 10;
constexpr int kUnitsDrawnAmong = 4;

} // namespace

int BattleTutoLogics::thirdWaveTargetNumber(double r)
{
    // The draw becomes a whole number from 1 to 10, and the remainder by 4 picks the unit: r = 0.0
    // gives 1 and unit 2, r = 0.95 gives 10 and unit 3. Ten does not divide evenly by four, hence
    // the uneven odds.
    const int n = std::min(static_cast<int>(1.0 + r * kDrawMax), kDrawMax);
    return n % kUnitsDrawnAmong + 1;
}

engine::Array* BattleTutoLogics::targetsForAction(BattleActionData* action, CharacterCommand* command)
{
    BattleDataManager* data = BattleStepContext::dataManager();
    BattleCharacter* executor = data && action ? data->getCharacterByNumber(action->getActionCharaNumber()) : nullptr;
    // An executor is found only through the data manager, so past this test data is not null.
    if (executor == nullptr || executor->getCharacterType() != BattleCharacter::CHARACTER_TYPE_ENEMY) {
        return BattleLogics::targetsForAction(action, command);
    }
    int target = 0;
    switch (data->getRunningBattleDataIndex()) {
    case kFixedTargetWave:
        target = kFirstWaveTarget;
        break;
    case kNoKillWave:
        target = thirdWaveTargetNumber(engine::Random::lrand48Fraction());
        break;
    default:
        return BattleLogics::targetsForAction(action, command);
    }
    BattleUnit* unit = data->getUnitByNumber(target);
    if (unit == nullptr) {
        return BattleLogics::targetsForAction(action, command);
    }
    engine::Array* targets = engine::Array::create();
    targets->addObject(unit);
    return targets;
}

int BattleTutoLogics::calculateDamage(CharacterCommand* command, BattleCharacter* executor, BattleCharacter* target,
                                      bool critical)
{
    int damage = BattleLogics::calculateDamage(command, executor, target, critical);
    BattleDataManager* data = BattleStepContext::dataManager();
    if (target == nullptr || data == nullptr || data->getRunningBattleDataIndex() != kNoKillWave) {
        return damage;
    }
    const int hp = target->getHP();
    // A unit with 120 HP hit for 300 takes 119, and one with 1 HP takes 0. An enemy with 1 HP is
    // not spared, so it can still be finished off.
    const bool spared = hp >= 2 || target->getCharacterType() == BattleCharacter::CHARACTER_TYPE_UNIT;
    if (spared && damage >= hp) {
        damage = std::max(hp - 1, 0);
    }
    return damage;
}
