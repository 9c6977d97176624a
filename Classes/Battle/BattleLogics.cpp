#include "Battle/BattleLogics.h"

#include "Battle/BattleAbnormalEffect.h"
#include "Battle/BattleActionData.h"
#include "Battle/BattleBuffEffect.h"
#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/Character.h"
#include "Battle/CharacterCommand.h"
#include "Battle/PartyData.h"
#include "Battle/Stage/BattleCombo.h"
#include "Battle/System.h"
#include "Core/Save/PreparedRandom.h"
#include "Core/Save/PreparedRandomAccessor.h"
#include "engine/base/Array.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "engine/platform/UserDefault.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <vector>

namespace {

// A double worked out from battle numbers, as an int: truncated toward zero, inside the int range.
int truncatedToInt(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<int>(std::clamp(std::trunc(value), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

enum class SelectStatus { Selectable, Selected, OverBudget };

struct SelectEntry {
    CharacterCommand* command;
    SelectStatus status;
};

// The next draw of the enemy's own random read position (one at 0 for a character never set up).
template <typename T> T draw(BattleCharacter* enemy, T min, T max)
{
    if (PreparedRandomAccessor* accessor = enemy->getRandomAccessor()) {
        return accessor->get<T>(min, max);
    }
    PreparedRandomAccessor start(0);
    return start.get<T>(min, max);
}

} // namespace

bool BattleLogics::init()
{
    return true;
}

int BattleLogics::calculateHPRecoveryByDropItem(int count, BattleCharacter* character)
{
    if (!character || count < 1) {
        return 0;
    }
    const double rate = character->getRecoveryWithApplyBuffEffect() / 50.0 * 5.0 * 0.01;
    return truncatedToInt(character->getHPMax() * rate * count);
}

int BattleLogics::calculateMPChargeByDropItem(int count, BattleCharacter* character)
{
    if (!character || count < 1) {
        return 0;
    }
    return truncatedToInt(std::floor(character->getRecoveryWithApplyBuffEffect() / 50.0 * 15.0 * count));
}

int BattleLogics::getUseAttackCost(BattleCharacter* enemy)
{
    Character* record = enemy->getCharacterData();
    const int hpMax = enemy->getHPMax();
    const double percentage = hpMax > 0 ? static_cast<double>(enemy->getHP()) / hpMax * 100.0 : 0.0;
    int cost = record->getAttackCost3();
    if (percentage > 75.0) {
        cost = record->getAttackCost1();
    } else if (percentage > 40.0) {
        cost = record->getAttackCost2();
    }
    const int high = std::max(cost, 1);
    const int low = std::clamp(cost / 2, 1, 3);
    return draw<int>(enemy, std::min(low, high), high);
}

engine::Array* BattleLogics::choiceCommandForEnemy(BattleCharacter* enemy)
{
    engine::Array* chosen = engine::Array::create();
    if (!enemy || !enemy->getCharacterData()) {
        return chosen;
    }
    // Entries keyed by their place among the executable commands.
    std::map<int, SelectEntry> entries;
    if (engine::Array* executable = enemy->getExecutableCommands()) {
        for (std::size_t i = 0; i < executable->count(); ++i) {
            auto* command = dynamic_cast<CharacterCommand*>(executable->getObjectAtIndex(i));
            if (command && command->getID() > 0) {
                entries[static_cast<int>(i)] = {command, SelectStatus::Selectable};
            }
        }
    }
    int budget = getUseAttackCost(enemy);
    const int picks = enemy->getCharacterData()->getAttackCountMax();
    for (int round = 0; round < picks && budget > 0; ++round) {
        std::vector<int> selectable;
        for (auto& [key, entry] : entries) {
            if (entry.status != SelectStatus::Selectable) {
                continue;
            }
            if (entry.command->getCost() <= budget) {
                selectable.push_back(key);
            } else {
                entry.status = SelectStatus::OverBudget;
            }
        }
        if (selectable.empty()) {
            selectable.push_back(0);
        }
        const int pick = draw<int>(enemy, 0, static_cast<int>(selectable.size()) - 1);
        auto found = entries.find(selectable[static_cast<std::size_t>(pick)]);
        // A pick with no command behind it (index 0 without an entry) uses up the round only.
        if (found != entries.end()) {
            found->second.status = SelectStatus::Selected;
            budget -= found->second.command->getCost();
        }
    }
    for (const auto& [key, entry] : entries) {
        if (entry.status == SelectStatus::Selected) {
            chosen->addObject(entry.command);
        }
    }
    return chosen;
}

bool BattleLogics::judgeExecutable(BattleActionData* action)
{
    if (action == nullptr) {
        return false;
    }
    if (action->isForcing()) {
        return true;
    }
    BattleDataManager* manager = Battle::System::sharedSystem()->getDataManager();
    BattleCharacter* executor =
        manager != nullptr ? manager->getCharacterByNumber(action->getActionCharaNumber()) : nullptr;
    return executor != nullptr && executor->isTargetEnable() && !executor->isAddedAbnormalEffectOfATStop();
}

bool BattleLogics::isLoseOfUnits()
{
    BattleDataManager* manager = Battle::System::sharedSystem()->getDataManager();
    if (manager == nullptr) {
        return false;
    }
    for (engine::Ref* object : *manager->getUnits()) {
        if (auto* unit = dynamic_cast<BattleCharacter*>(object); unit != nullptr && unit->isTargetEnable()) {
            return false;
        }
    }
    engine::Array* bench = manager->getBenchWarmers();
    return bench == nullptr || bench->count() == 0;
}

// ---- damage, critical and effects ----

namespace {

BattleDataManager* runningDataManager()
{
    return Battle::System::sharedSystem()->getDataManager();
}

// The next prepared number on the read position; a missing position reads from the start of the
// list, so a character that was never set up still gets a number instead of a crash.
float nextPrepared(PreparedRandomAccessor* accessor)
{
    if (accessor == nullptr) {
        PreparedRandomAccessor start(0);
        return PreparedRandom::getInstance()->getRandom(start);
    }
    return PreparedRandom::getInstance()->getRandom(*accessor);
}

template <typename T> T drawOn(PreparedRandomAccessor* accessor, T min, T max)
{
    if (accessor == nullptr) {
        PreparedRandomAccessor start(0);
        return start.get<T>(min, max);
    }
    return accessor->get<T>(min, max);
}

PreparedRandomAccessor* accessorOf(BattleCharacter* character)
{
    return character != nullptr ? character->getRandomAccessor() : nullptr;
}

// The combo's damage rate in percent; 100 while the battle has no combo.
float comboRate()
{
    BattleDataManager* manager = runningDataManager();
    BattleCombo* combo = manager != nullptr ? manager->getComboData() : nullptr;
    return combo != nullptr ? combo->getDamageRateFromCount() : 100.0f;
}

bool debugSwitch(const char* key)
{
    return engine::UserDefault::getInstance()->getBoolForKey(key, false);
}

// A result's total of one kind, 0 when the result holds none of that kind (its getters give -1).
int totalOrZero(int total)
{
    return std::max(total, 0);
}

template <typename Effect> engine::Array* arrayOfEffects(const BattleActionResultData::EffectMap<Effect>& effects)
{
    engine::Array* list = engine::Array::create();
    for (const auto& [id, effect] : effects) {
        list->addObject(effect.get());
    }
    return list;
}

template <typename Effect>
Effect* createEffectFromEntry(Effect* made, const CharacterCommand::Effect& entry, bool onSelf)
{
    if (made == nullptr) {
        return nullptr;
    }
    made->setEffectiveTurn(onSelf ? entry.turn + 1 : entry.turn);
    made->setEffectValue(entry.value);
    made->setPercentage(entry.percentage);
    return made;
}

} // namespace

int BattleLogics::calculateDamage(CharacterCommand* command, BattleCharacter* executor, BattleCharacter* target,
                                  bool critical)
{
    DamageCalculationData data;
    data.executor = executor;
    data.target = target;
    data.attackAttribute = executor != nullptr ? executor->getAttackAttributeTypePriorityToCommand(command) : 0;
    data.defenseAttribute = target != nullptr ? target->getDefenseAttributeType() : 0;
    data.attack = executor != nullptr ? executor->getAttack() : 0;
    data.defense = target != nullptr ? target->getDefense() : 0;
    data.critical = critical;
    return calculateDamage(command, data);
}

int BattleLogics::calculateDamage(CharacterCommand* command, const DamageCalculationData& data)
{
    if (command == nullptr) {
        return 0;
    }
    return command->isFixedDamage() ? calculateFixedDamage(command, data) : calculateNormalDamage(command, data);
}

int BattleLogics::calculateFixedDamage(CharacterCommand* command, const DamageCalculationData& data)
{
    if (command == nullptr) {
        return 0;
    }
    const float rate = static_cast<float>(getRateByAttributes(command->getAttribute(), data.defenseAttribute));
    return truncatedToInt(static_cast<float>(command->getFixedDamage()) * rate * 0.01f);
}

int BattleLogics::calculateNormalDamage(CharacterCommand* command, const DamageCalculationData& data)
{
    if (command == nullptr) {
        return 0;
    }
    const float combo = data.executor != nullptr && data.executor->isUnit() ? comboRate() : 100.0f;
    const float attribute = static_cast<float>(getRateByAttributes(data.attackAttribute, data.defenseAttribute));
    const float base =
        std::max(1.0f, 100.0f + (static_cast<float>(data.attack) - static_cast<float>(data.defense) * 0.5f) * 0.25f);
    const int wholeBase = truncatedToInt(base);
    const int up =
        data.executor != nullptr ? applyDamageForBuffEffect(wholeBase, StatusEffect::Buff::ATTACK, data.executor) : 0;
    const int down =
        data.target != nullptr ? applyDamageForBuffEffect(wholeBase, StatusEffect::Buff::DEFENSE, data.target) : 0;
    float damage = (base + static_cast<float>(up) + static_cast<float>(down)) *
                   static_cast<float>(getAttackOfCommand(command)) * 0.01f * combo * 0.01f * attribute * 0.01f;
    if (data.critical) {
        damage *= 1.5f;
    }
    const float r = nextPrepared(accessorOf(data.executor));
    const float spread = std::clamp((2.0f * r - 1.0f) * 10.0f, -10.0f, 10.0f);
    return truncatedToInt(damage + damage * spread * 0.01f);
}

int BattleLogics::getAttackOfCommand(CharacterCommand* command)
{
    if (command == nullptr) {
        return 0;
    }
    return command->getTarget() == COMMAND_TARGET_MULTI ? command->getAttackOfOne() : command->getAttack();
}

int BattleLogics::getRateByAttributes(int attackAttribute, int defenseAttribute)
{
    if (defenseAttribute < 0 || defenseAttribute > 6) {
        return 0;
    }
    // Fire, wind, thunder and ice beat one another in a circle; light and darkness beat each other.
    struct Matchup {
        int attack;
        int strongAgainst;
        int weakAgainst;
    };
    static constexpr Matchup kMatchups[] = {{1, 3, 2}, {2, 1, 4}, {3, 4, 1}, {4, 2, 3}, {5, 6, -1}, {6, 5, -1}};
    for (const Matchup& matchup : kMatchups) {
        if (matchup.attack != attackAttribute) {
            continue;
        }
        if (matchup.strongAgainst == defenseAttribute) {
            return 150;
        }
        if (matchup.weakAgainst == defenseAttribute) {
            return 50;
        }
    }
    return 100;
}

int BattleLogics::applyDamageForBuffEffect(int base, int buffId, BattleCharacter* character)
{
    engine::Array* buffs = character != nullptr ? character->getAddedBuffEffects(buffId) : nullptr;
    if (buffs == nullptr || buffs->count() == 0) {
        return 0;
    }
    Character* record = character->getCharacterData();
    const bool forcedByMaster = record != nullptr && record->getDeBuffValueByType(buffId) != 0;
    float sum = 0.0f;
    for (engine::Ref* object : *buffs) {
        auto* buff = dynamic_cast<BattleBuffEffect*>(object);
        if (buff == nullptr || (buff->isMinusEffect() && forcedByMaster)) {
            continue;
        }
        const float term = static_cast<float>(base) * static_cast<float>(buff->getEffectValue()) * 0.01f;
        // A defence buff lowers the damage the holder takes.
        sum += buffId == StatusEffect::Buff::DEFENSE ? -term : term;
    }
    return truncatedToInt(sum);
}

bool BattleLogics::judgeCritical(Character* record, PreparedRandomAccessor* accessor)
{
    if (debugSwitch(kAlwaysCriticalKey)) {
        return true;
    }
    if (record == nullptr) {
        return false;
    }
    return record->getCritical() >= drawOn<int>(accessor, 1, 100);
}

bool BattleLogics::judgeCritical(BattleCharacter* executor, CharacterCommand* command)
{
    if (executor == nullptr || (command != nullptr && command->isFixedDamage())) {
        return false;
    }
    return judgeCritical(executor->getCharacterData(), executor->getRandomAccessor());
}

void BattleLogics::createDamageCutEffectDataByTarget(std::vector<BattleActionResultData::DamageCut>& cuts,
                                                     CharacterCommand* command, BattleCharacter* executor,
                                                     engine::Array* targets)
{
    cuts.clear();
    const std::size_t count = targets != nullptr ? targets->count() : 0;
    if (count == 0) {
        return;
    }
    if (command == nullptr || !command->isAttackType() || !command->isEnabledDamageParameters()) {
        cuts.assign(count, BattleActionResultData::DamageCut{});
        return;
    }
    if (command->getTarget() == COMMAND_TARGET_ALL) {
        cuts.assign(count, createDamageCutEffectData(command, executor, targets, static_cast<int>(count)));
        return;
    }
    for (engine::Ref* target : *targets) {
        engine::Array* alone = engine::Array::create();
        alone->addObject(target);
        cuts.push_back(createDamageCutEffectData(command, executor, alone, 1));
    }
}

BattleActionResultData::DamageCut BattleLogics::createDamageCutEffectData(CharacterCommand* command,
                                                                          BattleCharacter* executor,
                                                                          engine::Array* targets, int count)
{
    const BattleActionResultData::DamageCut disabled;
    BattleDataManager* manager = runningDataManager();
    Battle::PartyData* parties = manager != nullptr ? manager->getPartyData() : nullptr;
    auto* first = targets != nullptr && targets->count() > 0
                      ? dynamic_cast<BattleCharacter*>(targets->getObjectAtIndex(0))
                      : nullptr;
    if (command == nullptr || executor == nullptr || parties == nullptr || first == nullptr) {
        return disabled;
    }
    const int force = first->isUnit() ? Battle::PartyData::FORCE_UNITS : Battle::PartyData::FORCE_ENEMIES;
    const std::vector<BattleBuffEffect*> walls =
        parties->referPackByForce(force).effect.getContainsedBuff(StatusEffect::Buff::WALL);
    if (walls.empty()) {
        return disabled;
    }
    BattleBuffEffect* wall = walls.front();

    // The hit as the wall sees it: the executor's attack against its own attribute and no defence
    // (the wall carries no defence value of its own).
    DamageCalculationData data;
    data.executor = executor;
    data.attackAttribute = executor->getAttackAttributeTypePriorityToCommand(command);
    data.defenseAttribute = data.attackAttribute;
    data.attack = executor->getAttack();
    const long long total = static_cast<long long>(std::max(count, 0)) * calculateDamage(command, data);
    const long long strength = wall->getEffectValue();
    const long long remaining = std::max(0LL, strength - total);
    const long long absorbed = std::max(0LL, strength - remaining);
    const long long passed = std::max(0LL, total - absorbed);

    BattleActionResultData::DamageCut cut;
    cut.cutAmount = truncatedToInt(static_cast<double>(absorbed));
    cut.passedAmount = truncatedToInt(static_cast<double>(passed));
    cut.passedRate = passed > 0 ? static_cast<float>(passed) / static_cast<float>(passed + absorbed) : 0.0f;
    cut.state = remaining > 0 ? BattleActionResultData::DAMAGE_CUT_STATE_ENABLE
                              : BattleActionResultData::DAMAGE_CUT_STATE_BREAK;
    wall->setEffectValue(truncatedToInt(static_cast<double>(remaining)));
    return cut;
}

int BattleLogics::applyDamageCutData(int damage, const BattleActionResultData::DamageCut& cut)
{
    if (cut.state == BattleActionResultData::DAMAGE_CUT_STATE_DISABLE) {
        return damage;
    }
    if (cut.passedAmount < 1 && cut.passedRate <= 0.0f) {
        return 0;
    }
    return truncatedToInt(static_cast<float>(damage) * cut.passedRate);
}

int BattleLogics::adjustMinDamage(int damage, const BattleActionResultData::DamageCut& cut)
{
    const int floor = cut.state == BattleActionResultData::DAMAGE_CUT_STATE_DISABLE ? 1 : 0;
    return std::max(damage, floor);
}

void BattleLogics::addDamageToResult(BattleActionResultData* result, BattleCharacter* target, int damage,
                                     const BattleActionResultData::DamageCut& cut)
{
    if (result == nullptr) {
        return;
    }
    result->addDamageToTarget(damage, BattleActionResultData::TYPE_DAMAGE, cut);
    if (target != nullptr && damage >= target->getHP()) {
        result->setDead(true);
    }
}

void BattleLogics::addMPDamageToResult(BattleActionResultData* result, CharacterCommand* command,
                                       BattleCharacter* executor, BattleCharacter* target)
{
    if (result == nullptr) {
        return;
    }
    result->setCritical(false);
    result->addDamageToTarget(calculateDamage(command, executor, target, false),
                              BattleActionResultData::TYPE_DAMAGE_MP);
}

void BattleLogics::executeDamageAndDrop(BattleActionResultData* result, CharacterCommand* command,
                                        BattleCharacter* executor, BattleCharacter* target)
{
    if (result == nullptr) {
        return;
    }
    const BattleActionResultData::DamageCut cut = result->getDamageCut();
    const bool critical =
        cut.state == BattleActionResultData::DAMAGE_CUT_STATE_DISABLE && judgeCritical(executor, command);
    result->setCritical(critical);
    const int damage =
        adjustMinDamage(applyDamageCutData(calculateDamage(command, executor, target, critical), cut), cut);
    addDamageToResult(result, target, damage, cut);
    addDropItemDataForHPToResult(result, command, executor, target, damage);
    addDropItemDataForMPToResult(result, command, executor, target, damage);
}

int BattleLogics::calculateNormalRecovery(CharacterCommand* command, BattleCharacter* executor, BattleCharacter* target)
{
    if (command == nullptr || executor == nullptr || target == nullptr) {
        return 0;
    }
    const float recovery = static_cast<float>(executor->getRecoveryWithApplyBuffEffect()) + 15.0f;
    const float rate = recovery * static_cast<float>(getAttackOfCommand(command)) * 0.01f * 0.01f;
    return truncatedToInt(static_cast<float>(target->getHPMax()) * rate * comboRate() * 0.01f);
}

int BattleLogics::calculateFixedRecovery(CharacterCommand* command, BattleCharacter* /*executor*/,
                                         BattleCharacter* /*target*/)
{
    return command != nullptr ? command->getFixedDamage() : 0;
}

int BattleLogics::calculateRecovery(CharacterCommand* command, BattleCharacter* executor, BattleCharacter* target)
{
    const bool fixed = command != nullptr && command->isFixedDamage();
    const int recovery =
        fixed ? calculateFixedRecovery(command, executor, target) : calculateNormalRecovery(command, executor, target);
    return std::max(recovery, 1);
}

bool BattleLogics::judgeSuccessWithCommandEffect(int rate, int resist, PreparedRandomAccessor* accessor)
{
    const long long chance = static_cast<long long>(rate) - resist;
    if (chance < 1) {
        return false;
    }
    return drawOn<int>(accessor, 0, 100) < chance;
}

bool BattleLogics::judgeBuffEffect(const CharacterCommand::Effect& effect, Character* target,
                                   PreparedRandomAccessor* accessor)
{
    if (debugSwitch(kAlwaysBuffEffectKey)) {
        return true;
    }
    if (effect.typeId == 0 || target == nullptr) {
        return false;
    }
    // A target still under a master debuff of that stat cannot resist another one.
    if (effect.value < 0 && target->getDeBuffWaitByType(effect.typeId) > 0.0f) {
        return true;
    }
    return judgeSuccessWithCommandEffect(truncatedToInt(effect.percentage), target->getBuffDefenseByType(effect.typeId),
                                         accessor);
}

bool BattleLogics::judgeAbnormalEffect(const CharacterCommand::Effect& effect, Character* target,
                                       PreparedRandomAccessor* accessor)
{
    if (debugSwitch(kAlwaysAbnormalEffectKey)) {
        return true;
    }
    if (effect.typeId == 0 || target == nullptr) {
        return false;
    }
    if (effect.typeId == StatusEffect::Abnormal::REGENE) {
        return true;
    }
    return judgeSuccessWithCommandEffect(truncatedToInt(effect.percentage),
                                         target->getAbnormalDefenseByType(effect.typeId), accessor);
}

BattleBuffEffect* BattleLogics::createBuffEffect(const CharacterCommand::Effect& effect, bool onSelf)
{
    return createEffectFromEntry(BattleBuffEffect::create(effect.typeId), effect, onSelf);
}

BattleAbnormalEffect* BattleLogics::createAbnormalEffect(const CharacterCommand::Effect& effect, bool onSelf)
{
    return createEffectFromEntry(BattleAbnormalEffect::create(effect.typeId), effect, onSelf);
}

void BattleLogics::addBuffEffectToResult(BattleActionResultData* result, CharacterCommand* command,
                                         BattleCharacter* executor, BattleCharacter* target)
{
    std::vector<CharacterCommand::Effect> entries;
    if (result == nullptr || command == nullptr || target == nullptr || !command->isAdditionalBuffEffect() ||
        !command->getEffects(entries, CharacterCommand::EFFECT_CATEGORY_BUFF)) {
        return;
    }
    Character* record = target->getCharacterData();
    for (const CharacterCommand::Effect& entry : entries) {
        if (record == nullptr) {
            continue;
        }
        if (entry.value < 0 && !judgeBuffEffect(entry, record, accessorOf(executor))) {
            continue;
        }
        result->addBuffEffect(createBuffEffect(entry, target == executor));
    }
}

void BattleLogics::addAbnormalEffectToResult(BattleActionResultData* result, CharacterCommand* command,
                                             BattleCharacter* executor, BattleCharacter* target)
{
    std::vector<CharacterCommand::Effect> entries;
    if (result == nullptr || command == nullptr || target == nullptr || !command->isAdditionalAbnormalEffect() ||
        !command->getEffects(entries, CharacterCommand::EFFECT_CATEGORY_ABNORMAL)) {
        return;
    }
    for (const CharacterCommand::Effect& entry : entries) {
        if (judgeAbnormalEffect(entry, target->getCharacterData(), accessorOf(executor))) {
            result->addAbnormalEffect(createAbnormalEffect(entry, target == executor));
        }
    }
}

void BattleLogics::addRemovalBuffEffectToResult(BattleActionResultData* result, CharacterCommand* command)
{
    std::vector<CharacterCommand::Effect> entries;
    if (result == nullptr || command == nullptr ||
        !command->getRemovalEffects(entries, CharacterCommand::EFFECT_CATEGORY_BUFF)) {
        return;
    }
    for (const CharacterCommand::Effect& entry : entries) {
        result->addRemovalBuffEffect(createBuffEffect(entry, false));
    }
}

void BattleLogics::addRemovalAbnormalEffectToResult(BattleActionResultData* result, CharacterCommand* command)
{
    std::vector<CharacterCommand::Effect> entries;
    if (result == nullptr || command == nullptr ||
        !command->getRemovalEffects(entries, CharacterCommand::EFFECT_CATEGORY_ABNORMAL)) {
        return;
    }
    for (const CharacterCommand::Effect& entry : entries) {
        result->addRemovalAbnormalEffect(createAbnormalEffect(entry, false));
    }
}

int BattleLogics::calculatePoisonDamage(Character* record, BattleAbnormalEffect* effect,
                                        PreparedRandomAccessor* accessor)
{
    if (record == nullptr || effect == nullptr) {
        return 0;
    }
    const float spread = drawOn<float>(accessor, 95.0f, 105.0f);
    return truncatedToInt(static_cast<float>(record->getOrgHPMax()) * static_cast<float>(effect->getEffectValue()) *
                          0.01f * spread * 0.01f);
}

int BattleLogics::calculateRegeneValue(Character* record, BattleAbnormalEffect* effect,
                                       PreparedRandomAccessor* accessor)
{
    if (record == nullptr || effect == nullptr) {
        return 0;
    }
    const float spread = drawOn<float>(accessor, 95.0f, 105.0f);
    return truncatedToInt(static_cast<float>(record->getOrgHPMax()) * effect->getPercentage() * 0.01f * spread * 0.01f);
}

void BattleLogics::executeAttackCommand(BattleActionResultData* result, CharacterCommand* command,
                                        BattleCharacter* executor, BattleCharacter* target)
{
    if (result == nullptr || command == nullptr) {
        return;
    }
    executeDamageAndDrop(result, command, executor, target);
    addBuffEffectToResult(result, command, executor, target);
    addAbnormalEffectToResult(result, command, executor, target);
    result->setWaitBack(command->getWaitBack());
}

void BattleLogics::executeRecoveryCommand(BattleActionResultData* result, CharacterCommand* command,
                                          BattleCharacter* executor, BattleCharacter* target)
{
    if (result == nullptr) {
        return;
    }
    result->addDamageToTarget(calculateRecovery(command, executor, target), BattleActionResultData::TYPE_RECOVERY);
}

void BattleLogics::executeBuffCommand(BattleActionResultData* result, CharacterCommand* command,
                                      BattleCharacter* executor, BattleCharacter* target)
{
    addBuffEffectToResult(result, command, executor, target);
}

void BattleLogics::executeDeBuffCommand(BattleActionResultData* result, CharacterCommand* command,
                                        BattleCharacter* executor, BattleCharacter* target)
{
    executeBuffRecoveryCommand(result, command, executor, target);
    if (command != nullptr && command->isEnabledDamageParameters()) {
        executeAttackPlusCommand(result, command, executor, target);
    }
}

void BattleLogics::executeStatusCommand(BattleActionResultData* result, CharacterCommand* command,
                                        BattleCharacter* executor, BattleCharacter* target)
{
    addAbnormalEffectToResult(result, command, executor, target);
}

void BattleLogics::executeStatusRecoveryCommand(BattleActionResultData* result, CharacterCommand* command,
                                                BattleCharacter* executor, BattleCharacter* target)
{
    executeBuffRecoveryCommand(result, command, executor, target);
    if (command != nullptr && command->isEnabledDamageParameters()) {
        executeRecoveryPlusCommand(result, command, executor, target);
    }
}

void BattleLogics::executeSpecialCommand(BattleActionResultData* result, CharacterCommand* command,
                                         BattleCharacter* executor, BattleCharacter* target)
{
    CharacterCommand::Effect entry;
    if (command == nullptr) {
        return;
    }
    if (command->getEffect(entry, "abs_hp")) {
        executeHpAbsorptionCommand(result, command, executor, target);
    } else if (command->getEffect(entry, "abs_mp")) {
        executeMpAbsorptionCommand(result, command, executor, target);
    }
}

void BattleLogics::executeAttackPlusCommand(BattleActionResultData* result, CharacterCommand* command,
                                            BattleCharacter* executor, BattleCharacter* target)
{
    CharacterCommand::Effect entry;
    if (result == nullptr || command == nullptr) {
        return;
    }
    executeAttackCommand(result, command, executor, target);
    if (command->getEffect(entry, "abs_hp")) {
        addAbsorptionToExecutor(result, command, "abs_hp", BattleActionResultData::TYPE_RECOVERY);
    } else if (command->getEffect(entry, "abs_mp")) {
        // The hit drains MP in place of HP: the HP damage and the death it would have caused go.
        result->resetDamages();
        result->setDead(false);
        executeMpAbsorptionCommand(result, command, executor, target);
    }
}

void BattleLogics::executeRecoveryPlusCommand(BattleActionResultData* result, CharacterCommand* command,
                                              BattleCharacter* executor, BattleCharacter* target)
{
    executeRecoveryCommand(result, command, executor, target);
    addBuffEffectToResult(result, command, executor, target);
    addAbnormalEffectToResult(result, command, executor, target);
}

void BattleLogics::executeToOpponentCommand(BattleActionResultData* result, CharacterCommand* command,
                                            BattleCharacter* executor, BattleCharacter* target)
{
    addBuffEffectToResult(result, command, executor, target);
    addAbnormalEffectToResult(result, command, executor, target);
}

void BattleLogics::executeToPartyCommand(BattleActionResultData* result, CharacterCommand* command,
                                         BattleCharacter* executor, BattleCharacter* target)
{
    executeToOpponentCommand(result, command, executor, target);
}

void BattleLogics::executeHpAbsorptionCommand(BattleActionResultData* result, CharacterCommand* command,
                                              BattleCharacter* executor, BattleCharacter* target)
{
    executeDamageAndDrop(result, command, executor, target);
    addAbsorptionToExecutor(result, command, "abs_hp", BattleActionResultData::TYPE_RECOVERY);
}

void BattleLogics::executeMpAbsorptionCommand(BattleActionResultData* result, CharacterCommand* command,
                                              BattleCharacter* executor, BattleCharacter* target)
{
    addMPDamageToResult(result, command, executor, target);
    addAbsorptionToExecutor(result, command, "abs_mp", BattleActionResultData::TYPE_RECOVERY_MP);
}

void BattleLogics::executeBuffRecoveryCommand(BattleActionResultData* result, CharacterCommand* command,
                                              BattleCharacter* /*executor*/, BattleCharacter* /*target*/)
{
    addRemovalBuffEffectToResult(result, command);
    addRemovalAbnormalEffectToResult(result, command);
}

void BattleLogics::addAbsorptionToExecutor(BattleActionResultData* result, CharacterCommand* command, const char* code,
                                           int type)
{
    CharacterCommand::Effect entry;
    if (result == nullptr || command == nullptr || !command->getEffect(entry, code)) {
        return;
    }
    const bool mp = type == BattleActionResultData::TYPE_RECOVERY_MP;
    const int taken = totalOrZero(mp ? result->getTotalMPDamageOfTarget() : result->getTotalDamageOfTarget());
    result->addDamageToExecutor(truncatedToInt(static_cast<float>(taken) * entry.percentage * 0.01f), type);
}

void BattleLogics::applyActionResultData(BattleActionResultData* result, CharacterCommand* command)
{
    BattleDataManager* manager = runningDataManager();
    BattleCharacter* target =
        result != nullptr && manager != nullptr ? manager->getCharacterByNumber(result->getTargetNumber()) : nullptr;
    if (target == nullptr) {
        return;
    }
    const int damage = totalOrZero(result->getTotalDamageOfTarget());
    target->receiveDamage(damage);
    if (result->isDead() && target->isAlive()) {
        target->die();
    }
    target->recover(totalOrZero(result->getTotalRecoveryOfTarget()));
    // A charge ignores negative amounts, so the MP damage is taken as a use.
    target->useMP(static_cast<float>(totalOrZero(result->getTotalMPDamageOfTarget())));
    target->chargeMP(static_cast<float>(totalOrZero(result->getTotalMPRecoveryOfTarget())));
    if (damage > 0 && command != nullptr && command->isAttackType() &&
        target->isAddedAbnormalEffect(StatusEffect::Abnormal::SLEEP)) {
        target->recoveryAbnormalEffect(StatusEffect::Abnormal::SLEEP);
    }
    applyBuffs(target, result);
    applyAbnormals(target, result);
    removeBuffs(target, result);
    removeAbnormals(target, result);
    if (target->isAddedAbnormalEffectOfATStop()) {
        target->setRestartWait(target->getWait());
        if (isContainsATStopAbnormals(result)) {
            target->setWait(200.0f);
        }
    } else {
        target->restartWait();
    }
}

void BattleLogics::applyBuffs(BattleCharacter* target, BattleActionResultData* result)
{
    if (target == nullptr || result == nullptr) {
        return;
    }
    for (const auto& [id, buff] : result->getAddedBuffs()) {
        target->addBuffEffect(buff.get());
    }
}

void BattleLogics::applyAbnormals(BattleCharacter* target, BattleActionResultData* result)
{
    if (target == nullptr || result == nullptr) {
        return;
    }
    for (const auto& [id, abnormal] : result->getAddedAbnormals()) {
        target->addAbnormalEffect(abnormal.get());
    }
}

void BattleLogics::removeBuffs(BattleCharacter* target, BattleActionResultData* result)
{
    if (target == nullptr || result == nullptr || result->getAddedRemovalBuffs().empty()) {
        return;
    }
    target->setInvalidToBuffEffects(arrayOfEffects(result->getAddedRemovalBuffs()));
    target->removeInvalidBuffEffects();
}

void BattleLogics::removeAbnormals(BattleCharacter* target, BattleActionResultData* result)
{
    if (target == nullptr || result == nullptr || result->getAddedRemovalAbnormals().empty()) {
        return;
    }
    target->setInvalidToAbnormalEffects(arrayOfEffects(result->getAddedRemovalAbnormals()));
    target->removeInvalidAbnormalEffects();
}

bool BattleLogics::isContainsATStopAbnormals(BattleActionResultData* result)
{
    if (result == nullptr) {
        return false;
    }
    const auto added = result->getAddedAbnormals();
    return added.count(StatusEffect::Abnormal::PARALYSIS) > 0 || added.count(StatusEffect::Abnormal::SLEEP) > 0 ||
           added.count(StatusEffect::Abnormal::PETRIFY) > 0;
}

std::vector<int> BattleLogics::divideValueByCount(int value, int count, bool vary)
{
    if (count <= 1) {
        return {value};
    }
    BattleDataManager* manager = runningDataManager();
    PreparedRandomAccessor* accessor = manager != nullptr ? manager->getSystemRandomAccessor() : nullptr;
    std::vector<int> parts;
    long long sum = 0;
    for (int i = 0; i < count - 1; ++i) {
        int part = truncatedToInt(static_cast<float>(value) / static_cast<float>(count));
        if (vary) {
            part -= truncatedToInt(static_cast<float>(part) * drawOn<float>(accessor, 5.0f, 10.0f) * 0.01f);
        }
        parts.push_back(part);
        sum += part;
    }
    parts.push_back(truncatedToInt(static_cast<double>(value - sum)));
    return parts;
}

void BattleLogics::addDropItemDataForHPToResult(BattleActionResultData* /*result*/, CharacterCommand* /*command*/,
                                                BattleCharacter* /*executor*/, BattleCharacter* /*target*/,
                                                int /*damage*/)
{
}

void BattleLogics::addDropItemDataForMPToResult(BattleActionResultData* /*result*/, CharacterCommand* /*command*/,
                                                BattleCharacter* /*executor*/, BattleCharacter* /*target*/,
                                                int /*damage*/)
{
}

// ---- sorting, shuffling and weighted choice ----

namespace {

float hpPercentage(const BattleCharacter* character)
{
    if (character->getHP() <= 0 || character->getHPMax() <= 0) {
        return 0.0f;
    }
    return static_cast<float>(character->getHP()) / static_cast<float>(character->getHPMax()) * 100.0f;
}

// A draw in [0, 1) on the platform's lrand48.
double lrand48Fraction()
{
    return static_cast<double>(engine::Random::lrand48()) / 2147483648.0;
}

template <typename T> void shuffleOnLrand48(std::vector<T>& list)
{
    engine::Random::srand48(static_cast<long>(engine::Clock::nowSeconds()));
    for (std::size_t i = 1; i < list.size(); ++i) {
        const auto j = static_cast<std::size_t>(engine::Random::lrand48()) % (i + 1);
        std::swap(list[i], list[j]);
    }
}

} // namespace

engine::Array* BattleLogics::sortObjectsByWait(engine::Array* characters)
{
    if (characters == nullptr) {
        return nullptr;
    }
    std::vector<BattleCharacter*> sorted;
    for (engine::Ref* object : *characters) {
        if (auto* character = dynamic_cast<BattleCharacter*>(object)) {
            sorted.push_back(character);
        }
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const BattleCharacter* a, const BattleCharacter* b) {
        return a->getWaitBeforeFrame() < b->getWaitBeforeFrame();
    });
    engine::Array* result = engine::Array::create();
    for (BattleCharacter* character : sorted) {
        result->addObject(character);
    }
    return result;
}

float BattleLogics::wait(float a, float b)
{
    return a + static_cast<float>(engine::Random::lrand48() / 2147483648.0) * (b - a);
}

engine::Array* BattleLogics::sortByHPRate(engine::Array* characters)
{
    if (characters == nullptr) {
        return nullptr;
    }
    std::vector<std::pair<float, BattleCharacter*>> sorted;
    for (engine::Ref* object : *characters) {
        if (auto* character = dynamic_cast<BattleCharacter*>(object)) {
            sorted.emplace_back(hpPercentage(character), character);
        }
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    engine::Array* result = engine::Array::create();
    for (const auto& [percentage, character] : sorted) {
        result->addObject(character);
    }
    return result;
}

engine::Ref* BattleLogics::chooseRandomObject(engine::Array* array, PreparedRandomAccessor* accessor)
{
    if (array == nullptr || array->count() == 0 || accessor == nullptr) {
        return nullptr;
    }
    float r = PreparedRandom::getInstance()->getRandom(*accessor);
    if (r >= 1.0f || r < 0.0f) {
        r = 0.0f;
    }
    const auto index = static_cast<std::size_t>(static_cast<float>(array->count()) * r);
    return array->getObjectAtIndex(std::min(index, array->count() - 1));
}

int BattleLogics::randomChoiceFromRate(const std::map<int, int>& rates, float x)
{
    if (rates.empty()) {
        return 0;
    }
    long long sum = 0;
    for (const auto& [key, weight] : rates) {
        sum += weight;
        if (static_cast<float>(sum) >= x) {
            return key;
        }
    }
    return rates.rbegin()->first;
}

int BattleLogics::randomChoiceFromRate(const std::map<int, int>& rates)
{
    long long sum = 0;
    for (const auto& [key, weight] : rates) {
        sum += weight;
    }
    const double x = std::floor(1.0 + lrand48Fraction() * static_cast<double>(sum - 1));
    return randomChoiceFromRate(rates, static_cast<float>(x));
}

void BattleLogics::shuffleVector(std::vector<int>& list)
{
    shuffleOnLrand48(list);
}

void BattleLogics::shuffleVector(std::vector<float>& list)
{
    shuffleOnLrand48(list);
}

engine::Array* BattleLogics::shuffleObjects(engine::Array* array)
{
    if (array == nullptr) {
        return nullptr;
    }
    std::vector<int> order;
    for (std::size_t i = 0; i < array->count(); ++i) {
        order.push_back(static_cast<int>(i));
    }
    shuffleVector(order);
    engine::Array* shuffled = engine::Array::create();
    for (int index : order) {
        shuffled->addObject(array->getObjectAtIndex(static_cast<std::size_t>(index)));
    }
    return shuffled;
}

engine::Array* BattleLogics::sortStandByCharacters(engine::Array* array)
{
    return shuffleObjects(array);
}

std::vector<int> BattleLogics::createShuffledVector(int total, int count)
{
    if (count <= 0) {
        return {total};
    }
    const int step = total / count;
    std::vector<int> steps;
    for (int i = 0; i < count; ++i) {
        steps.push_back(truncatedToInt(static_cast<double>(step) * i));
    }
    shuffleVector(steps);
    return steps;
}
