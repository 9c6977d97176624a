#include "Battle/BattleCharacter.h"

#include "Battle/BattleAbnormalEffect.h"
#include "Battle/BattleBuffEffect.h"
#include "Battle/Character.h"
#include "Battle/StatusEffect.h"
#include "engine/base/Array.h"
#include "engine/platform/Random.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// The effect objects of an array, as the family the array holds.
template <typename Effect> std::vector<Effect*> effectsOf(const engine::Array* array)
{
    std::vector<Effect*> effects;
    if (!array) {
        return effects;
    }
    for (engine::Ref* item : *array) {
        if (auto* effect = dynamic_cast<Effect*>(item)) {
            effects.push_back(effect);
        }
    }
    return effects;
}

// Removes, back to front, every element the predicate picks.
template <typename Effect, typename Predicate> void removeEffects(engine::Array* array, Predicate pick)
{
    if (!array) {
        return;
    }
    for (std::size_t i = array->count(); i > 0; --i) {
        auto* effect = dynamic_cast<Effect*>(array->getObjectAtIndex(i - 1));
        if (!effect || pick(effect)) {
            array->removeObjectAtIndex(i - 1);
        }
    }
}

// Truncation toward zero that stays inside the int range: buff values come from command texts and
// save files, so their products can be any size.
int truncated(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<int>(std::clamp(std::trunc(value), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

template <typename T> void replaceRetained(T*& member, T* object)
{
    object->retain();
    if (member) {
        member->release();
    }
    member = object;
}

// The buffs of the array that the predicate picks (autoreleased), in order.
template <typename Predicate> engine::Array* buffsWhere(const engine::Array* array, Predicate pick)
{
    engine::Array* found = engine::Array::create();
    for (BattleBuffEffect* buff : effectsOf<BattleBuffEffect>(array)) {
        if (pick(buff)) {
            found->addObject(buff);
        }
    }
    return found;
}

bool isDisabled(const BattleStatusEffect* effect)
{
    return !effect->isEnabled();
}

void countDownTurns(const engine::Array* effects)
{
    for (BattleStatusEffect* effect : effectsOf<BattleStatusEffect>(effects)) {
        effect->countDownTurn();
    }
}

// The wait units that passed; a negative amount counts as none.
void countDownWaits(const engine::Array* effects, int steps)
{
    const float amount = static_cast<float>(std::max(steps, 0));
    for (BattleStatusEffect* effect : effectsOf<BattleStatusEffect>(effects)) {
        effect->countDownWait(amount);
    }
}

bool matchesSign(const BattleStatusEffect* effect, int sign)
{
    return sign >= 0 ? effect->isPlusEffect() : !effect->isPlusEffect();
}

} // namespace

BattleCharacter::~BattleCharacter()
{
    for (engine::Ref* owned : {static_cast<engine::Ref*>(_character), static_cast<engine::Ref*>(_buffEffects),
                               static_cast<engine::Ref*>(_abnormalEffects)}) {
        if (owned) {
            owned->release();
        }
    }
}

bool BattleCharacter::initWithCharacterNumber(unsigned int number)
{
    Character* character = Character::create();
    engine::Array* buffs = engine::Array::create();
    engine::Array* abnormals = engine::Array::create();
    if (!character || !buffs || !abnormals) {
        return false;
    }
    _atStatus = AT_STATUS_RUNNING;
    _characterNumber = number;
    replaceRetained(_character, character);
    replaceRetained(_buffEffects, buffs);
    replaceRetained(_abnormalEffects, abnormals);
    return true;
}

bool BattleCharacter::isAlive() const
{
    return _hp >= 1 && _atStatus != AT_STATUS_DEAD;
}

// ---- stats after status effects ----------------------------------------------------------------

int BattleCharacter::applyBuffEffectForcingValue(int buffId, int value) const
{
    const int forced = _character ? _character->getDeBuffValueByType(buffId) : 0;
    if (forced == 0) {
        return value;
    }
    for (BattleBuffEffect* buff : effectsOf<BattleBuffEffect>(_buffEffects)) {
        if (buff->getType()->isSame(buffId) && !buff->isPlusEffect()) {
            return forced;
        }
    }
    return value;
}

int BattleCharacter::applyBuffEffect(int buffId, int value) const
{
    const bool forced = _character && _character->getDeBuffValueByType(buffId) != 0;
    // Each term is worked out in double precision and summed in single precision, as the battle has
    // always done: 100 with +20 % and -10 % gives exactly 110, where single-precision terms would
    // give 109.
    float sum = 0.0f;
    for (BattleBuffEffect* buff : effectsOf<BattleBuffEffect>(_buffEffects)) {
        if (!buff->getType()->isSame(buffId) || (forced && buff->isMinusEffect())) {
            continue;
        }
        sum += static_cast<float>(value * (buff->getEffectValue() * 0.01));
    }
    return truncated(static_cast<double>(value) + truncated(sum));
}

int BattleCharacter::getAttack() const
{
    return Character::validationAttack(
        applyBuffEffectForcingValue(StatusEffect::Buff::ATTACK, _character ? _character->getAttack() : 0));
}

int BattleCharacter::getDefense() const
{
    return Character::validationDefense(
        applyBuffEffectForcingValue(StatusEffect::Buff::DEFENSE, _character ? _character->getDefense() : 0));
}

int BattleCharacter::getRecovery() const
{
    return Character::validationRecovery(
        applyBuffEffectForcingValue(StatusEffect::Buff::RECOVERY, _character ? _character->getRecovery() : 0));
}

float BattleCharacter::getAgility() const
{
    const int agility = truncated(_character ? _character->getAgility() : 0.0f);
    return Character::validationAgility(
        static_cast<float>(applyBuffEffectForcingValue(StatusEffect::Buff::SPEED, agility)));
}

int BattleCharacter::getAttackWithApplyBuffEffect() const
{
    return Character::validationAttack(applyBuffEffect(StatusEffect::Buff::ATTACK, getAttack()));
}

int BattleCharacter::getDefenseWithApplyBuffEffect() const
{
    return Character::validationDefense(applyBuffEffect(StatusEffect::Buff::DEFENSE, getDefense()));
}

int BattleCharacter::getRecoveryWithApplyBuffEffect() const
{
    return Character::validationRecovery(applyBuffEffect(StatusEffect::Buff::RECOVERY, getRecovery()));
}

float BattleCharacter::getAgilityWithApplyBuffEffect() const
{
    return Character::validationAgility(
        static_cast<float>(applyBuffEffect(StatusEffect::Buff::SPEED, truncated(getAgility()))));
}

// ---- buffs -------------------------------------------------------------------------------------

bool BattleCharacter::isAddedBuffEffect() const
{
    return _buffEffects && _buffEffects->count() > 0;
}

bool BattleCharacter::isAddedBuffEffect(int buffId) const
{
    engine::Array* found = getAddedBuffEffects(buffId);
    return found && found->count() > 0;
}

bool BattleCharacter::isAddedBuffEffect(int buffId, int sign) const
{
    engine::Array* found = getAddedBuffEffects(buffId, sign);
    return found && found->count() > 0;
}

engine::Array* BattleCharacter::getAddedBuffEffects(int buffId) const
{
    if (!isAddedBuffEffect()) {
        return nullptr;
    }
    return buffsWhere(_buffEffects, [buffId](BattleBuffEffect* buff) { return buff->getType()->isSame(buffId); });
}

engine::Array* BattleCharacter::getAddedBuffEffects(int buffId, int sign) const
{
    if (!isAddedBuffEffect()) {
        return nullptr;
    }
    return buffsWhere(_buffEffects, [buffId, sign](BattleBuffEffect* buff) {
        return buff->getType()->isSame(buffId) && matchesSign(buff, sign);
    });
}

void BattleCharacter::addBuffEffect(BattleBuffEffect* effect)
{
    if (!effect || !isAlive() || !_buffEffects) {
        return;
    }
    const int id = effect->getType()->getID();
    if (!StatusEffect::Buff::isEffectiveToUnit(id)) {
        return;
    }
    // A character whose record fixes how long a debuff of this stat lasts keeps it by AT wait.
    const float debuffWait = _character ? _character->getDeBuffWaitByType(id) : 0.0f;
    if (effect->isMinusEffect() && debuffWait > 0.0f) {
        effect->setEffectiveWait(debuffWait);
        effect->setEffectiveTurn(0);
    }
    if (BattleBuffEffect* held = effect->extractSameValueTypeEffect(_buffEffects)) {
        held->replaceParameters(effect);
        return;
    }
    _buffEffects->addObject(effect);
}

void BattleCharacter::setInvalidToBuffEffects(const engine::Array* templates)
{
    for (BattleBuffEffect* pattern : effectsOf<BattleBuffEffect>(templates)) {
        if (BattleBuffEffect* held = pattern->extractSameValueTypeEffect(_buffEffects)) {
            held->setInvalid();
        }
    }
}

void BattleCharacter::removeInvalidBuffEffects()
{
    removeEffects<BattleBuffEffect>(_buffEffects, isDisabled);
}

void BattleCharacter::recoveryBuffs()
{
    setInvalidToBuffEffects(BattleBuffEffect::createInstanceAll());
    removeInvalidBuffEffects();
}

void BattleCharacter::updateBuffEffectTurn()
{
    countDownTurns(_buffEffects);
}

void BattleCharacter::updateBuffEffectWait(int steps)
{
    countDownWaits(_buffEffects, steps);
}

void BattleCharacter::applyAllStAndBuffEffects(bool plus)
{
    // 1 to 5 turns: 1 + truncate(5 r) with r = lrand48() / 2^31, limited to 5.
    auto turns = []() {
        const double r = static_cast<double>(engine::Random::lrand48()) / 2147483648.0;
        return std::min(1 + static_cast<int>(5.0 * r), 5);
    };
    for (int id : StatusEffect::Abnormal::getIDList()) {
        if (BattleAbnormalEffect* abnormal = BattleAbnormalEffect::create(id)) {
            abnormal->setEffectiveTurn(turns());
            abnormal->setEffectValue(50);
            abnormal->setPercentage(100.0f);
            addAbnormalEffect(abnormal);
        }
    }
    for (int id : StatusEffect::Buff::getIDList()) {
        if (BattleBuffEffect* buff = BattleBuffEffect::create(id)) {
            buff->setEffectiveTurn(turns());
            buff->setEffectValue(plus ? 50 : -50);
            buff->setPercentage(100.0f);
            addBuffEffect(buff);
        }
    }
}

// ---- abnormals ---------------------------------------------------------------------------------

bool BattleCharacter::isAddedAbnormalEffect() const
{
    return _abnormalEffects && _abnormalEffects->count() > 0;
}

bool BattleCharacter::isAddedAbnormalEffect(int abnormalId) const
{
    return getAddedAbnormalEffect(abnormalId) != nullptr;
}

BattleAbnormalEffect* BattleCharacter::getAddedAbnormalEffect(int abnormalId) const
{
    for (BattleAbnormalEffect* abnormal : effectsOf<BattleAbnormalEffect>(_abnormalEffects)) {
        if (abnormal->getType()->isSame(abnormalId)) {
            return abnormal;
        }
    }
    return nullptr;
}

int BattleCharacter::getAddedAbnormalEffectCount() const
{
    return _abnormalEffects ? static_cast<int>(_abnormalEffects->count()) : 0;
}

void BattleCharacter::addAbnormalEffect(BattleAbnormalEffect* effect)
{
    if (!effect || !isAlive() || !_abnormalEffects) {
        return;
    }
    const int id = effect->getType()->getID();
    if (id < StatusEffect::Abnormal::POISON || id > StatusEffect::Abnormal::SILENCE) {
        return;
    }
    effect->setEffectiveWaitZero();
    if (auto* held = static_cast<BattleAbnormalEffect*>(effect->extractSameType(_abnormalEffects))) {
        held->replaceParameters(effect);
        return;
    }
    _abnormalEffects->addObject(effect);
}

void BattleCharacter::setInvalidToAbnormalEffects(const engine::Array* templates)
{
    for (BattleAbnormalEffect* pattern : effectsOf<BattleAbnormalEffect>(templates)) {
        if (BattleAbnormalEffect* held = getAddedAbnormalEffect(pattern->getType()->getID())) {
            held->setInvalid();
        }
    }
}

void BattleCharacter::removeInvalidAbnormalEffects()
{
    removeEffects<BattleAbnormalEffect>(_abnormalEffects, isDisabled);
}

void BattleCharacter::recoveryAbnormalEffects()
{
    removeEffects<BattleAbnormalEffect>(_abnormalEffects, [](BattleAbnormalEffect* abnormal) {
        return !abnormal->getType()->isSame(StatusEffect::Abnormal::REGENE);
    });
}

void BattleCharacter::recoveryAbnormalEffect(int abnormalId)
{
    removeEffects<BattleAbnormalEffect>(_abnormalEffects, [abnormalId](BattleAbnormalEffect* abnormal) {
        return abnormal->getType()->isSame(abnormalId);
    });
}

void BattleCharacter::resetAbnormalEffects()
{
    if (_abnormalEffects) {
        _abnormalEffects->removeAllObjects();
    }
}

void BattleCharacter::updateAbnormalEffectTurn()
{
    countDownTurns(_abnormalEffects);
}

void BattleCharacter::updateAbnormalEffectWait(int steps)
{
    countDownWaits(_abnormalEffects, steps);
}

bool BattleCharacter::isAddedAbnormalEffectOfATStop() const
{
    return isAddedAbnormalEffect(StatusEffect::Abnormal::PARALYSIS) ||
           isAddedAbnormalEffect(StatusEffect::Abnormal::SLEEP) ||
           isAddedAbnormalEffect(StatusEffect::Abnormal::PETRIFY);
}

// ---- effects of a command ----------------------------------------------------------------------

engine::Array* BattleCharacter::getAddedStatusEffects(const std::vector<CharacterCommand::Effect>& effects) const
{
    if (effects.empty()) {
        return nullptr;
    }
    engine::Array* found = engine::Array::create();
    for (const CharacterCommand::Effect& entry : effects) {
        if (entry.category != CharacterCommand::EFFECT_CATEGORY_BUFF) {
            continue;
        }
        if (engine::Array* buffs = getAddedBuffEffects(entry.typeId, entry.value >= 0 ? 0 : -1)) {
            found->addObjectsFromArray(buffs);
        }
    }
    for (const CharacterCommand::Effect& entry : effects) {
        if (entry.category != CharacterCommand::EFFECT_CATEGORY_ABNORMAL) {
            continue;
        }
        found->addObject(getAddedAbnormalEffect(entry.typeId));
    }
    return found;
}

bool BattleCharacter::isAddedStatusEffects(const std::vector<CharacterCommand::Effect>& effects) const
{
    engine::Array* found = getAddedStatusEffects(effects);
    return found && found->count() > 0;
}
