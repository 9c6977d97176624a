/*
 * Works out and carries out the actions of a battle: who may act, which commands are used, what
 * they do to each target, and when the battle is over. An action first gets its commands, then a
 * result per target, and only applyActionResultData puts a result on the target;
 * updateForActionEnd closes the turn. Working out results is not free of effects, since it reads
 * on in the prepared random numbers, wears down walls and registers drops, so it must run once per
 * action. Adding, removing or reordering a draw shifts the later draws of the same accessor.
 */
#include "Battle/BattleLogics.h"

#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/BattleAbnormalEffect.h"
#include "Battle/BattleActionData.h"
#include "Battle/BattleBuffEffect.h"
#include "Battle/BattleCharacter.h"
#include "Battle/BattleData.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleEnemy.h"
#include "Battle/BattleResultDropItemData.h"
#include "Battle/BattleSystemDataAccess.h"
#include "Battle/BattleTargetPicker.h"
#include "Battle/Character.h"
#include "Battle/CharacterCommand.h"
#include "Battle/PartyData.h"
#include "Battle/PartyStatus/BattlePartyStatusLayer.h"
#include "Battle/PartyStatus/BattleUnitStatusLayer.h"
#include "Battle/PartyStatus/CommandSelector.h"
#include "Battle/Stage/BattleCombo.h"
#include "Battle/System.h"
#include "Core/Save/DebugSwitch.h"
#include "Core/Save/PreparedRandom.h"
#include "Core/Save/PreparedRandomAccessor.h"
#include "engine/base/Array.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <map>
#include <vector>

namespace {

// A double worked out from battle numbers, as an int: truncated toward zero, inside the int range.
int truncatedToInt(double value)
{
    // NaN has to leave here: it would pass through std::clamp unchanged, and converting it to int
    // is undefined. Everything else ends inside the range, so 1.5e10 becomes INT_MAX and -2.7
    // becomes -2.
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<int>(std::clamp(std::trunc(value), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// The next number of the prepared list at the read position; a character never set up has none
// and reads from a fresh position at 0.
float nextRandom(PreparedRandomAccessor* accessor)
{
    if (accessor != nullptr) {
        return PreparedRandom::getInstance()->getRandom(*accessor);
    }
    PreparedRandomAccessor start(0);
    return PreparedRandom::getInstance()->getRandom(start);
}

// The bounds go to the accessor as they are, and callers that pick from a list pass its last index
// as max, so they must rule out an empty list first. Without an accessor each draw starts over at
// position 0 instead of reading on.
template <typename T> T draw(PreparedRandomAccessor* accessor, T min, T max)
{
    if (accessor != nullptr) {
        return accessor->get<T>(min, max);
    }
    PreparedRandomAccessor start(0);
    return start.get<T>(min, max);
}

BattleDataManager* dataManager()
{
    return Battle::System::sharedSystem()->getDataManager();
}

// The battle characters of an array, in order; entries of other kinds are skipped.
std::vector<BattleCharacter*> charactersOf(engine::Array* list)
{
    std::vector<BattleCharacter*> found;
    if (list == nullptr) {
        return found;
    }
    for (engine::Ref* object : *list) {
        if (auto* character = dynamic_cast<BattleCharacter*>(object)) {
            found.push_back(character);
        }
    }
    return found;
}

// False for a null or empty list as well, which the end judgement takes as a side with nobody
// left.
bool anyTargetable(engine::Array* list)
{
    const std::vector<BattleCharacter*> characters = charactersOf(list);
    return std::any_of(characters.begin(), characters.end(),
                       [](const BattleCharacter* character) { return character->isTargetEnable(); });
}

// HP at most `percent` % of the maximum, worked out without a division by a maximum of 0.
bool isHPAtMost(const BattleCharacter* character, int percent)
{
    // The products are made in long long because HP of 30,000,000 times 100 no longer fits an int.
    // The limit itself counts: 35 of 50 HP at 70 % compares 3500 with 3500 and is true.
    return static_cast<long long>(character->getHP()) * 100 <= static_cast<long long>(character->getHPMax()) * percent;
}

// The share of a current value in its maximum; 0 for a maximum of 0 or less.
double rateOf(double value, double maximum)
{
    // A character with a maximum of 0 gets rate 0 and therefore counts as one of the lowest in
    // lowestBy.
    return maximum > 0.0 ? value / maximum : 0.0;
}

// The character with the lowest rate, the first in the list on a tie; null for an empty list.
template <typename Rate> BattleCharacter* lowestBy(const std::vector<BattleCharacter*>& characters, Rate rate)
{
    BattleCharacter* lowest = nullptr;
    double lowestRate = 0.0;
    for (BattleCharacter* character : characters) {
        const double value = rate(character);
        if (lowest == nullptr || value < lowestRate) {
            lowest = character;
            lowestRate = value;
        }
    }
    return lowest;
}

// round(count / targets) with halves away from zero, for a drop shared by an all-target command;
// no targets gives no drop.
int shareOverTargets(int count, int targets)
{
    if (targets <= 0) {
        return 0;
    }
    // 5 drops over 2 targets give 2.5 and so 3 for each, while 1 drop over 3 targets gives 0.33
    // and so none at all; the sum over the targets can differ from the count that was drawn.
    return static_cast<int>(std::lround(static_cast<double>(count) / targets));
}

// Every effect entry of the command, in list order.
std::vector<CharacterCommand::Effect> effectsOf(const CharacterCommand* command)
{
    std::vector<CharacterCommand::Effect> effects;
    CharacterCommand::Effect effect;
    // getEffect returns false at the end of the list, which is the only thing that stops this
    // loop. The one local entry is refilled on each pass and copied into the vector.
    for (int i = 0; command->getEffect(effect, i); ++i) {
        effects.push_back(effect);
    }
    return effects;
}

// The command at the slot of the character's command list; null outside it.
CharacterCommand* commandAtSlot(BattleCharacter* character, int slot)
{
    engine::Array* commands = character->getCharacterData() ? character->getCharacterData()->getCommands() : nullptr;
    if (commands == nullptr || slot < 0 || static_cast<std::size_t>(slot) >= commands->count()) {
        return nullptr;
    }
    return dynamic_cast<CharacterCommand*>(commands->getObjectAtIndex(static_cast<std::size_t>(slot)));
}

// A null command gives an empty array and not an array holding null, so an action whose executor
// has nothing selected simply gets no commands.
engine::Array* arrayOfCommand(CharacterCommand* command)
{
    engine::Array* commands = engine::Array::create();
    if (command != nullptr) {
        commands->addObject(command);
    }
    return commands;
}

// A drop record of the type for the dropper with the collectors (ascending numbers) and counts.
BattleResultDropItemData* dropRecord(int type, BattleCharacter* dropper, const std::map<int, int>& counts)
{
    BattleResultDropItemData* record = BattleResultDropItemData::create();
    if (record == nullptr) {
        return nullptr;
    }
    record->setType(type);
    record->setDropperNumber(static_cast<int>(dropper->getCharacterNumber()));
    engine::Array* numbers = engine::Array::create();
    engine::Array* values = engine::Array::create();
    // Both arrays are filled in the same pass, so the count at a position belongs to the character
    // number at that position. resetDropDataToData later replaces the counts alone and relies on
    // this pairing.
    for (const auto& [number, count] : counts) {
        numbers->addObject(engine::Integer::create(number));
        values->addObject(engine::Integer::create(count));
    }
    record->setTargetNumber(numbers);
    record->setDropCount(values);
    return record;
}

// An index past the end, a null list and an entry that is no integer all read as 0, which the drop
// code takes as a collector without drops.
int integerAt(const engine::Array* list, std::size_t index)
{
    auto* value = list != nullptr && index < list->count()
                      ? dynamic_cast<engine::Integer*>(list->getObjectAtIndex(index))
                      : nullptr;
    return value != nullptr ? value->getValue() : 0;
}

} // namespace

// ---- command list entries ----------------------------------------------------------------------

BattleLogics::SelectCommandData::~SelectCommandData() = default;

// An entry starts selectable. While an enemy chooses, createSelectableCommandNumbers may move it
// to over budget and choiceCommandForEnemy to selected; neither sets it back, so a list serves one
// choice only.
bool BattleLogics::SelectCommandData::init(CharacterCommand* command)
{
    if (command == nullptr) {
        return false;
    }
    _command = command;
    _status = COMMAND_SELECT_STATUS_SELECTABLE;
    return true;
}

// ---- one action --------------------------------------------------------------------------------

BattleLogics::~BattleLogics() = default;

bool BattleLogics::init()
{
    return true;
}

// Null when there is no command or no picker for its type. setTargetsAndResultsByActionID treats
// that like an empty target list and leaves the action id without results.
engine::Array* BattleLogics::targetsForAction(BattleActionData* action, CharacterCommand* command)
{
    BattleTargetPicker* picker =
        command != nullptr ? BattleTargetPicker::createForCommandType(command->getType()) : nullptr;
    return picker != nullptr ? picker->pickupTargets(action, command) : nullptr;
}

bool BattleLogics::judgeExecutable(BattleActionData* action)
{
    if (action == nullptr) {
        return false;
    }
    // A forcing action goes ahead before the executor is even looked up, so neither defeat nor an
    // effect that stops the character holds it back.
    if (action->isForcing()) {
        return true;
    }
    BattleDataManager* manager = dataManager();
    BattleCharacter* executor =
        manager != nullptr ? manager->getCharacterByNumber(action->getActionCharaNumber()) : nullptr;
    return executor != nullptr && executor->isTargetEnable() && !executor->isAddedAbnormalEffectOfATStop();
}

void BattleLogics::setExecutorResultsToActionData(BattleActionData* action, BattleCharacter* executor)
{
    if (action == nullptr || executor == nullptr) {
        return;
    }
    using Abnormal = StatusEffect::Abnormal;
    // The amounts are rolled now and stored on the action; applyExecutorResultsForBeforeAction and
    // applyExecutorResultsForAfterAction only read them. Regene is rolled before poison on the
    // same accessor, so swapping the two blocks would change both amounts.
    if (BattleAbnormalEffect* regene = executor->getAddedAbnormalEffect(Abnormal::REGENE)) {
        action->setExecutorAbnormalDamage(Abnormal::REGENE, calculateRegeneValue(executor->getCharacterData(), regene,
                                                                                 executor->getRandomAccessor()));
    }
    if (BattleAbnormalEffect* poison = executor->getAddedAbnormalEffect(Abnormal::POISON)) {
        action->setExecutorAbnormalDamage(Abnormal::POISON, calculatePoisonDamage(executor->getCharacterData(), poison,
                                                                                  executor->getRandomAccessor()));
    }
}

void BattleLogics::setExecuteCommandsToActionData(BattleActionData* action, BattleCharacter* executor,
                                                  engine::Array* units, engine::Array* enemies)
{
    if (action == nullptr || executor == nullptr) {
        return;
    }
    // Forced ids left from earlier are cleared before the new ones are added, otherwise both sets
    // would be carried out.
    if (action->isForcing()) {
        executor->resetCommandIDsOfForce();
        executor->addCommandIDOfForce(action->getForceCommandIDs());
    }
    engine::Array* commands = nullptr;
    // Forced commands come before the player's selection, the automatic choice and the enemy's
    // choice. They are used whenever the executor has them set, also when this action is not a
    // forcing one itself.
    if (executor->isSetCommandIDsOfForce()) {
        commands = executor->getCommandsOfForce();
    } else if (executor->getCharacterType() == BattleCharacter::CHARACTER_TYPE_UNIT) {
        const bool automatic =
            Battle::System::sharedSystem()->getAutoBattleMode() == Battle::System::AUTO_BATTLE_MODE_ON;
        // In manual mode the unit's selected command is taken as it stands, and with none selected
        // the action gets an empty list. In automatic mode the choice also moves the selection
        // shown on the unit's panel.
        commands =
            arrayOfCommand(automatic ? AutoSelectLofic(executor, units, enemies) : executor->getSelectedCommand());
    } else {
        commands = choiceCommandForEnemy(executor);
    }
    executor->setTransformationStatus(commands);
    action->setCommands(commands);
}

void BattleLogics::applyExecutorResultsForBeforeAction(BattleActionData* action)
{
    BattleDataManager* manager = dataManager();
    BattleCharacter* executor = action != nullptr && manager != nullptr
                                    ? manager->getCharacterByNumber(action->getActionCharaNumber())
                                    : nullptr;
    if (executor == nullptr || !executor->isAddedAbnormalEffect(StatusEffect::Abnormal::REGENE)) {
        return;
    }
    // The effect is checked again above because the amount was stored earlier, and an executor
    // that has lost regene since then must not be healed. A negative amount is passed over.
    const int amount = action->getExecutorAbnormalDamage(StatusEffect::Abnormal::REGENE);
    if (amount >= 0) {
        executor->recover(amount);
    }
}

void BattleLogics::setTargetsAndResultsToActionData(BattleActionData* action, BattleCharacter* executor)
{
    if (action == nullptr) {
        return;
    }
    for (int id : action->getActionIds()) {
        setTargetsAndResultsByActionID(id, action, executor);
    }
}

void BattleLogics::setTargetsAndResultsByActionID(int actionId, BattleActionData* action, BattleCharacter* executor)
{
    CharacterCommand* command = action != nullptr ? action->getCommand(actionId) : nullptr;
    if (command == nullptr) {
        return;
    }
    // Held while the results are made: the picker's array is autoreleased.
    engine::RefPtr<engine::Array> targets = targetsForAction(action, command);
    const std::vector<BattleCharacter*> hit = charactersOf(targets.get());
    if (hit.empty()) {
        return;
    }
    std::vector<BattleActionResultData::DamageCut> cuts;
    // The cuts for all targets are settled before the first result is made, because working them
    // out also lowers the wall's strength. A result then finds its own cut by its position among
    // the targets.
    createDamageCutEffectDataByTarget(cuts, command, executor, targets.get());
    engine::Array* results = engine::Array::create();
    for (std::size_t i = 0; i < hit.size(); ++i) {
        BattleActionResultData* result = BattleActionResultData::create();
        result->setTargetNumber(static_cast<int>(hit[i]->getCharacterNumber()));
        // The target count and the cut must be on the result before resultingInCommand runs: the
        // drop calculation divides by the count and executeDamageAndDrop reads the cut.
        result->setTargetCountInCommand(static_cast<int>(hit.size()));
        if (i < cuts.size()) {
            result->setDamageCut(cuts[i]);
        }
        resultingInCommand(result, command, executor, hit[i]);
        results->addObject(result);
    }
    // This has to wait until the last result exists, since the drops of all results are pooled and
    // handed out anew.
    if (command->getTarget() == COMMAND_TARGET_MULTI && command->isAttackType()) {
        remakeDropDataForMultiAttackResults(results, command);
    }
    action->setResults(actionId, results);
}

void BattleLogics::resultingInCommand(BattleActionResultData* result, CharacterCommand* command,
                                      BattleCharacter* executor, BattleCharacter* target)
{
    if (result == nullptr || command == nullptr) {
        return;
    }
    // Each type maps to one execute method that only fills the result. A type without a case
    // leaves the result as it is, and the caller still stores it, so the target stays listed
    // without damage or effects.
    switch (command->getType()) {
    case COMMAND_TYPE_ATTACK:
        executeAttackCommand(result, command, executor, target);
        break;
    case COMMAND_TYPE_RECOVERY:
        executeRecoveryCommand(result, command, executor, target);
        break;
    case COMMAND_TYPE_BUFF:
        executeBuffCommand(result, command, executor, target);
        break;
    case COMMAND_TYPE_DEBUFF:
        executeDeBuffCommand(result, command, executor, target);
        break;
    case COMMAND_TYPE_STATUS:
        executeStatusCommand(result, command, executor, target);
        break;
    case COMMAND_TYPE_STATUS_RECOVERY:
        executeStatusRecoveryCommand(result, command, executor, target);
        break;
    case COMMAND_TYPE_SPECIAL:
        executeSpecialCommand(result, command, executor, target);
        break;
    case COMMAND_TYPE_ATTACK_PLUS:
        executeAttackPlusCommand(result, command, executor, target);
        break;
    case COMMAND_TYPE_RECOVERY_PLUS:
        executeRecoveryPlusCommand(result, command, executor, target);
        break;
    case COMMAND_TYPE_TO_OPPONENT:
        executeToOpponentCommand(result, command, executor, target);
        break;
    case COMMAND_TYPE_TO_PARTY:
        executeToPartyCommand(result, command, executor, target);
        break;
    default:
        break;
    }
}

namespace {

// The support command under the id would change nothing on one of its targets.
bool isUselessOnTarget(CharacterCommand* command, BattleCharacter* target)
{
    const int kind = command->getTarget();
    switch (command->getType()) {
    case COMMAND_TYPE_RECOVERY:
    case COMMAND_TYPE_RECOVERY_PLUS:
        // A heal counts as useless from half HP upward: at 50 of 100 the test is 100 >= 100 and
        // holds, at 49 it is 98 >= 100 and does not. A heal for all targets is exempt, and the
        // long long products keep large HP values from overflowing.
        return kind != COMMAND_TARGET_ALL &&
               static_cast<long long>(target->getHP()) * 2 >= static_cast<long long>(target->getHPMax());
    case COMMAND_TYPE_BUFF: {
        if (kind == COMMAND_TARGET_ALL) {
            return false;
        }
        std::vector<int> buffs;
        command->getEffectTypesOfAdditionalBuff(buffs);
        // The walk over the buff ids ends at the first one the target lacks, so only the first
        // decides.
        return !buffs.empty() && target->isAddedBuffEffect(buffs.front());
    }
    case COMMAND_TYPE_DEBUFF:
    case COMMAND_TYPE_STATUS_RECOVERY:
        // Removing effects is pointless when the target does not carry what the command names, so
        // the target is asked about the whole effect list.
        return !target->isAddedStatusEffects(effectsOf(command));
    default:
        return false;
    }
}

} // namespace

void BattleLogics::replaceActionDataIfNecessary(BattleActionData* action, BattleCharacter* enemy)
{
    BattleDataManager* manager = dataManager();
    if (action == nullptr || enemy == nullptr || manager == nullptr) {
        return;
    }
    // The ids as they stand: a replacement adds ids that are not looked at again.
    for (int id : action->getActionIds()) {
        CharacterCommand* command = action->getCommand(id);
        engine::Array* results = action->getResults(id);
        if (command == nullptr || results == nullptr) {
            continue;
        }
        // One target on which the command would be useless is enough to withdraw it for all its
        // targets; the search stops at the first.
        bool useless = false;
        for (engine::Ref* object : *results) {
            auto* result = dynamic_cast<BattleActionResultData*>(object);
            BattleCharacter* target =
                result != nullptr ? manager->getCharacterByNumber(result->getTargetNumber()) : nullptr;
            if (target != nullptr && isUselessOnTarget(command, target)) {
                useless = true;
                break;
            }
        }
        if (!useless) {
            continue;
        }
        // The withdrawn command stays in the action, marked invalid. The enemy's first command
        // takes its place under new ids, and their targets and results must be made right here
        // because the results of the other ids already exist. An enemy without a command at slot 0
        // gets no replacement, and the action goes on with what remains.
        action->setToInvalidOfActionStatusByID(id);
        if (CharacterCommand* first = commandAtSlot(enemy, 0)) {
            for (int added : action->setCommands(arrayOfCommand(first))) {
                setTargetsAndResultsByActionID(added, action, enemy);
            }
        }
    }
}

void BattleLogics::updateForActionEnd(BattleActionData* action)
{
    BattleDataManager* manager = dataManager();
    BattleCharacter* executor = action != nullptr && manager != nullptr
                                    ? manager->getCharacterByNumber(action->getActionCharaNumber())
                                    : nullptr;
    // A defeated executor leaves before anything changes: no poison, no effect countdown, no new
    // wait and no turn counted.
    if (executor == nullptr || !executor->isAlive()) {
        return;
    }
    // Poison is applied before the effect turns are counted down, so it still hurts in the last
    // turn it lasts. The other way round the effect would already be gone and the stored damage
    // would be ignored.
    applyExecutorResultsForAfterAction(action);
    updateStatusEffects(action);
    // The new wait is the action's own wait plus 100 and whatever the executor has collected as
    // extra: 30 and 20 give 150. The branches below may replace this value, so it has to be set
    // first.
    executor->setWait(action->getActionWait() + 100.0f + executor->getAddedWaitForAfterAction());
    // This is asked after the countdown above, so a stopping effect that has just run out no
    // longer costs the 200 wait. A stop takes precedence over an action that could not be
    // executed.
    if (executor->isAddedAbnormalEffectOfATStop()) {
        executor->setWait(200.0f);
    } else if (!action->isExecutable()) {
        executor->restartWait();
    }
    executor->countupElapsedTurn();
    executor->setATStatus(BattleCharacter::AT_STATUS_RUNNING);
    executor->resetReceivedTotalWaitBack();
    executor->resetReceivedAttackCount();
    executor->updateContinuousActionCount();
}

void BattleLogics::applyExecutorResultsForAfterAction(BattleActionData* action)
{
    BattleDataManager* manager = dataManager();
    BattleCharacter* executor = action != nullptr && manager != nullptr
                                    ? manager->getCharacterByNumber(action->getActionCharaNumber())
                                    : nullptr;
    if (executor == nullptr || !executor->isAddedAbnormalEffect(StatusEffect::Abnormal::POISON)) {
        return;
    }
    // The damage taken is capped at one less than the current HP: with 30 HP a stored 50 takes 29,
    // and with 1 HP nothing is lost. A negative amount is passed over.
    const int damage = action->getExecutorAbnormalDamage(StatusEffect::Abnormal::POISON);
    if (damage >= 0) {
        // Poison never kills.
        executor->receiveDamage(std::min(damage, std::max(executor->getHP() - 1, 0)));
    }
}

void BattleLogics::updateStatusEffects(BattleActionData* action)
{
    BattleDataManager* manager = dataManager();
    BattleCharacter* executor = action != nullptr && manager != nullptr
                                    ? manager->getCharacterByNumber(action->getActionCharaNumber())
                                    : nullptr;
    if (executor == nullptr) {
        return;
    }
    // Counting down comes before removing, for buffs and abnormal effects alike, so an effect that
    // ends with this turn is gone before the next action looks at it.
    executor->updateBuffEffectTurn();
    executor->removeInvalidBuffEffects();
    executor->updateAbnormalEffectTurn();
    executor->removeInvalidAbnormalEffects();
}

// ---- command choice ----------------------------------------------------------------------------

CharacterCommand* BattleLogics::AutoSelectLofic(BattleCharacter* unit, engine::Array* units, engine::Array* enemies)
{
    if (unit == nullptr) {
        return nullptr;
    }
    // Only the leading slots the unit can pay for take part in the choice. A needed heal, cure or
    // dispel goes first; otherwise the lottery decides, with a count of at least 1 so that the
    // first command remains available to a unit short of MP.
    const int count = countAffordableCommandSlots(unit);
    CharacterCommand* chosen = checkIndividualCommandBeUsed(unit, count, units, enemies);
    if (chosen == nullptr) {
        chosen = CommandLottery(unit, std::max(count, 1));
    }
    // From here on nothing about the choice changes; the code only moves the selection on the
    // unit's panel. When a layer on the way is null, the chosen command is returned without that.
    engine::Array* commands = unit->getCharacterData() ? unit->getCharacterData()->getCommands() : nullptr;
    BattleLayerManager* layers = Battle::System::sharedSystem()->getLayerManager();
    BattlePartyStatusLayer* party = layers != nullptr ? layers->getPartyStatusLayer() : nullptr;
    BattleUnitStatusLayer* panel =
        party != nullptr ? party->getUnitStatusLayerByNumber(unit->getCharacterNumber()) : nullptr;
    CommandSelector* selector = panel != nullptr ? panel->getCommandsLayer() : nullptr;
    if (chosen == nullptr || commands == nullptr || selector == nullptr) {
        return chosen;
    }
    for (std::size_t i = 0; i < commands->count(); ++i) {
        auto* command = dynamic_cast<CharacterCommand*>(commands->getObjectAtIndex(i));
        // Commands are compared by id and the first matching slot wins. The button tag is the
        // default tag plus the slot, so slot 2 selects the tag two above the default.
        if (command != nullptr && command->getID() == chosen->getID()) {
            selector->setSelectingCommand(selector->getButtonTagOfDefault() + static_cast<int>(i));
            break;
        }
    }
    return chosen;
}

int BattleLogics::countAffordableCommandSlots(BattleCharacter* unit)
{
    if (unit == nullptr || unit->getCharacterData() == nullptr) {
        return 0;
    }
    const std::size_t slots = unit->getCommandMasterIDs().size();
    int count = 0;
    // A slot counts only if 100 MP would be left after paying for it: a cost of 150 needs 250 MP.
    // Counting ends at the first slot that is too dear, even if a later one were cheaper, because
    // the result is used as the length of a run starting at slot 0.
    while (static_cast<std::size_t>(count) < slots &&
           BattleCharacter::getUseMPByCommandIndex(count) + 100.0f <= unit->getMP()) {
        ++count;
    }
    return count;
}

CharacterCommand* BattleLogics::checkIndividualCommandBeUsed(BattleCharacter* unit, int count, engine::Array* units,
                                                             engine::Array* enemies)
{
    if (unit == nullptr) {
        return nullptr;
    }
    std::vector<CharacterCommand*> heals;
    std::vector<CharacterCommand*> cures;
    std::vector<CharacterCommand*> dispels;
    // Commands are gathered in slot order, so the last entry of each group is the one from the
    // highest slot. The three check methods rely on that when they prefer the back of the list.
    for (int slot = 0; slot < count; ++slot) {
        CharacterCommand* command = commandAtSlot(unit, slot);
        if (command == nullptr) {
            continue;
        }
        switch (command->getType()) {
        case COMMAND_TYPE_RECOVERY:
            heals.push_back(command);
            break;
        case COMMAND_TYPE_STATUS_RECOVERY:
            cures.push_back(command);
            break;
        case COMMAND_TYPE_DEBUFF:
            dispels.push_back(command);
            break;
        default:
            break;
        }
    }
    // Only the first group that is not empty gets a say. A unit that can afford a heal nobody
    // needs returns null here and is not asked about its cures or dispels; the lottery then
    // decides.
    if (!heals.empty()) {
        return checkUseCommandHp(heals, units);
    }
    if (!cures.empty()) {
        return checkUseCommandRecover(cures, units);
    }
    if (!dispels.empty()) {
        return checkUseCommandDispel(dispels, enemies);
    }
    return nullptr;
}

CharacterCommand* BattleLogics::checkUseCommandHp(const std::vector<CharacterCommand*>& heals, engine::Array* units)
{
    int atHalf = 0;
    int atSeventy = 0;
    for (BattleCharacter* unit : charactersOf(units)) {
        if (unit->getHP() <= 0) {
            continue;
        }
        // The two counts overlap: a unit at 40 % adds to both, one at 65 % only to the second.
        // Defeated units were skipped above, since their 0 HP would otherwise always call for a
        // heal.
        atHalf += isHPAtMost(unit, 50) ? 1 : 0;
        atSeventy += isHPAtMost(unit, 70) ? 1 : 0;
    }
    for (auto it = heals.rbegin(); it != heals.rend(); ++it) {
        // The list is walked from the highest slot down. A single unit at half HP justifies every
        // heal, while two units at 65 % justify only one that reaches all targets.
        const bool qualifies = (*it)->getTarget() == COMMAND_TARGET_ALL ? atHalf > 0 || atSeventy > 1 : atHalf > 0;
        if (qualifies) {
            return *it;
        }
    }
    return nullptr;
}

CharacterCommand* BattleLogics::checkUseCommandRecover(const std::vector<CharacterCommand*>& cures,
                                                       engine::Array* units)
{
    for (BattleCharacter* unit : charactersOf(units)) {
        // A minus buff or an abnormal effect other than regene calls for a cure; regene helps its
        // holder and must not trigger its own removal. The first unit in need settles it, with the
        // cure from the highest slot.
        bool needsCure = false;
        if (engine::Array* buffs = unit->getBuffEffects()) {
            for (engine::Ref* object : *buffs) {
                auto* buff = dynamic_cast<BattleBuffEffect*>(object);
                needsCure = needsCure || (buff != nullptr && buff->isMinusEffect());
            }
        }
        if (engine::Array* abnormals = unit->getAbnormalEffects()) {
            for (engine::Ref* object : *abnormals) {
                auto* abnormal = dynamic_cast<BattleAbnormalEffect*>(object);
                needsCure = needsCure || (abnormal != nullptr && abnormal->getType() != nullptr &&
                                          !abnormal->getType()->isSame(StatusEffect::Abnormal::REGENE));
            }
        }
        if (needsCure && !cures.empty()) {
            return cures.back();
        }
    }
    return nullptr;
}

CharacterCommand* BattleLogics::checkUseCommandDispel(const std::vector<CharacterCommand*>& dispels,
                                                      engine::Array* enemies)
{
    for (BattleCharacter* enemy : charactersOf(enemies)) {
        // The mirror image of the cure check: here regene or a plus buff on an enemy is the reason
        // to act, and minus buffs are left alone. The dispel from the highest slot is taken.
        bool strengthened = enemy->isAddedAbnormalEffect(StatusEffect::Abnormal::REGENE);
        if (engine::Array* buffs = enemy->getBuffEffects()) {
            for (engine::Ref* object : *buffs) {
                auto* buff = dynamic_cast<BattleBuffEffect*>(object);
                strengthened = strengthened || (buff != nullptr && buff->isPlusEffect());
            }
        }
        if (strengthened && !dispels.empty()) {
            return dispels.back();
        }
    }
    return nullptr;
}

// Each row adds up to 100 and has four entries, with 0 for slots that are not in play. Counts
// outside 1 to 4 are pulled to the nearest row, so CommandLottery can index the result without
// checking it. With three or fewer slots the first is the likeliest, with four the last.
std::vector<int> BattleLogics::getAutoSelectRates(int count)
{
    switch (std::clamp(count, 1, 4)) {
    case 1:
        return {100, 0, 0, 0};
    case 2:
        return {75, 25, 0, 0};
    case 3:
        return {60, 15, 25, 0};
    default:
        return {10, 15, 25, 50};
    }
}

int BattleLogics::choiceSlotFromLottery(const std::vector<int>& rates, const std::vector<bool>& counted, unsigned int r)
{
    long long left = r;
    for (std::size_t slot = 0; slot < rates.size(); ++slot) {
        // A slot left out of the draw is skipped without using up any of r. With rates 60, 15, 25
        // and slot 1 left out, r = 61 leaves 1 after slot 0 and therefore falls on slot 2.
        if (slot < counted.size() && !counted[slot]) {
            continue;
        }
        // The bound belongs to the slot: with rates 75 and 25, r = 75 still gives slot 0 and r =
        // 76 leaves 1 and gives slot 1. Running off the end gives slot 0.
        if (left <= rates[slot]) {
            return static_cast<int>(slot);
        }
        left -= rates[slot];
    }
    return 0;
}

CharacterCommand* BattleLogics::CommandLottery(BattleCharacter* unit, int count)
{
    if (unit == nullptr) {
        return nullptr;
    }
    const std::vector<int> rates = getAutoSelectRates(count);
    std::vector<bool> counted(rates.size(), true);
    // Slot 0 always takes part, whatever its type, which keeps the total at 10 or more and the
    // modulo below from dividing by 0.
    unsigned int total = static_cast<unsigned int>(rates[0]);
    for (int slot = 1; slot < std::clamp(count, 1, 4); ++slot) {
        CharacterCommand* command = commandAtSlot(unit, slot);
        // A slot without a command still counts; if the draw falls on it, the first command is
        // used instead.
        bool counts = true;
        if (command != nullptr) {
            switch (command->getType()) {
            case COMMAND_TYPE_RECOVERY:
                // Plain heals stay out of the lottery, because checkIndividualCommandBeUsed has
                // already had the chance to pick one when it was needed.
                counts = false;
                break;
            case COMMAND_TYPE_BUFF:
            case COMMAND_TYPE_DEBUFF:
            case COMMAND_TYPE_STATUS_RECOVERY:
            case COMMAND_TYPE_TO_OPPONENT:
            case COMMAND_TYPE_TO_PARTY:
                // A support command is drawn blindly only if it also has damage values. A status
                // command gets in as well when it gives regene, which suits the unit's own side at
                // that time or later.
                counts = command->isEnabledDamageParameters();
                break;
            case COMMAND_TYPE_STATUS:
                counts = command->isEffectStatus(StatusEffect::Abnormal::CODE_REGENE) ||
                         command->isEnabledDamageParameters();
                break;
            default:
                break;
            }
        }
        counted[static_cast<std::size_t>(slot)] = counts;
        total += counts ? static_cast<unsigned int>(rates[static_cast<std::size_t>(slot)]) : 0U;
    }
    // The modulus is the sum of the rates that count. With three slots and slot 1 left out that is
    // 60 + 25 = 85, so the remaining slots keep their proportion to each other.
    const unsigned int r = engine::Random::arc4random() % total;
    const int slot = choiceSlotFromLottery(rates, counted, r);
    CharacterCommand* chosen = commandAtSlot(unit, slot);
    return chosen != nullptr ? chosen : commandAtSlot(unit, 0);
}

// The key of an entry is its position in the executable list and not the command's id. Commands
// with an id of 0 or less are left out and leave a gap in the keys, so key 0 need not exist.
BattleLogics::SelectCommandList BattleLogics::createSelectCommandList(BattleCharacter* enemy)
{
    SelectCommandList list;
    engine::Array* executable = enemy != nullptr ? enemy->getExecutableCommands() : nullptr;
    if (executable == nullptr) {
        return list;
    }
    for (std::size_t i = 0; i < executable->count(); ++i) {
        auto* command = dynamic_cast<CharacterCommand*>(executable->getObjectAtIndex(i));
        if (command != nullptr && command->getID() > 0) {
            list[static_cast<int>(i)] = SelectCommandData::create(command);
        }
    }
    return list;
}

int BattleLogics::getUseAttackCost(BattleCharacter* enemy)
{
    Character* record = enemy->getCharacterData();
    // The HP share picks one of three costs, and the limits belong to the lower band: exactly 75 %
    // already uses the second cost and exactly 40 % the third. The caller has made sure that the
    // enemy has character data.
    const double percentage = rateOf(enemy->getHP(), enemy->getHPMax()) * 100.0;
    int cost = record->getAttackCost3();
    if (percentage > 75.0) {
        cost = record->getAttackCost1();
    } else if (percentage > 40.0) {
        cost = record->getAttackCost2();
    }
    // The budget is drawn between half the cost, held within 1 to 3, and the cost itself. Cost 5
    // gives a draw from 2 to 5, cost 10 one from 3 to 10, and cost 0 is raised to 1 so that the
    // enemy can always try at least one round.
    const int high = std::max(cost, 1);
    const int low = std::clamp(cost / 2, 1, 3);
    return draw<int>(enemy->getRandomAccessor(), std::min(low, high), high);
}

std::vector<int> BattleLogics::createSelectableCommandNumbers(SelectCommandList& list, int budget)
{
    std::vector<int> selectable;
    for (auto& [key, entry] : list) {
        if (entry->getStatus() != COMMAND_SELECT_STATUS_SELECTABLE) {
            continue;
        }
        if (entry->getCommand()->getCost() <= budget) {
            selectable.push_back(key);
        } else {
            // The mark is lasting: an entry found too dear in one round is not weighed again in
            // later rounds, when less of the budget is left.
            entry->setStatus(COMMAND_SELECT_STATUS_OVER_BUDGET);
        }
    }
    // Never returns an empty list, because the caller draws an index between 0 and size - 1. Key 0
    // stands in even if that entry is too dear or was taken before, so an enemy with a command
    // there still acts on a small budget.
    if (selectable.empty()) {
        selectable.push_back(0);
    }
    return selectable;
}

engine::Array* BattleLogics::choiceCommandForEnemy(BattleCharacter* enemy)
{
    engine::Array* chosen = engine::Array::create();
    if (enemy == nullptr || enemy->getCharacterData() == nullptr) {
        return chosen;
    }
    SelectCommandList list = createSelectCommandList(enemy);
    int budget = getUseAttackCost(enemy);
    const int picks = enemy->getCharacterData()->getAttackCountMax();
    // Each round spends from the same budget. With a budget of 5, three picks and costs 3, 4 and
    // 2, drawing the 3 leaves 2; the 4 then drops out, the 2 is taken, and the loop ends with
    // nothing left.
    for (int round = 0; round < picks && budget > 0; ++round) {
        const std::vector<int> selectable = createSelectableCommandNumbers(list, budget);
        const int pick = draw<int>(enemy->getRandomAccessor(), 0, static_cast<int>(selectable.size()) - 1);
        auto found = list.find(selectable[static_cast<std::size_t>(pick)]);
        // A pick with no command behind it (index 0 without an entry) uses up the round only.
        if (found != list.end()) {
            found->second->setStatus(COMMAND_SELECT_STATUS_SELECTED);
            budget -= found->second->getCommand()->getCost();
        }
    }
    // The result follows the order of the list and not the order of picking, and a command drawn
    // twice appears once.
    for (const auto& [key, entry] : list) {
        if (entry->getStatus() == COMMAND_SELECT_STATUS_SELECTED) {
            chosen->addObject(entry->getCommand());
        }
    }
    return chosen;
}

// ---- end judgement -----------------------------------------------------------------------------

bool BattleLogics::isLoseOfUnits()
{
    BattleDataManager* manager = dataManager();
    if (manager == nullptr || anyTargetable(manager->getUnits())) {
        return false;
    }
    // Fallen units alone do not lose the battle; the bench must be empty too, since someone
    // waiting there can still step in.
    engine::Array* bench = manager->getBenchWarmers();
    return bench == nullptr || bench->count() == 0;
}

bool BattleLogics::isLoseOfEnemies()
{
    BattleDataManager* manager = dataManager();
    if (manager == nullptr) {
        return false;
    }
    BattleEnemy* boss = manager->getSpecialBossByStageIndex(manager->getRunningBattleDataIndex());
    // When the wave's special boss can no longer be targeted, the wave is won at once. This
    // question therefore has an effect: it brings down the remaining enemies as well, so calling
    // it is more than a look at the state.
    if (boss != nullptr && !boss->isTargetEnable()) {
        manager->killEnemyOfAll();
        return true;
    }
    return !anyTargetable(manager->getEnemiesOfStage());
}

bool BattleLogics::judgeBattleEnd()
{
    // The enemies are asked first, and that call may end the wave by killing the boss's
    // companions. If it is true, the units are not looked at any more.
    return isLoseOfEnemies() || isLoseOfUnits();
}

bool BattleLogics::isBattleEndTurnOfBoss()
{
    BattleDataManager* manager = dataManager();
    if (manager == nullptr) {
        return false;
    }
    BattleEnemy* boss = manager->getSpecialBossByStageIndex(manager->getRunningBattleDataIndex());
    BattleData* wave = manager->getRunningBattleData();
    // The turn limit is measured by the boss's own elapsed turns, and it applies only while the
    // boss can still be targeted. A wave without a special boss never ends this way.
    return boss != nullptr && wave != nullptr && boss->isTargetEnable() &&
           wave->isBattleEndTurn(boss->getElapsedTurn());
}

int BattleLogics::judgeResultOfPVP()
{
    BattleDataManager* manager = dataManager();
    engine::Array* units = manager != nullptr ? manager->getUnits() : nullptr;
    engine::Array* enemies = manager != nullptr ? manager->getEnemiesOfStage() : nullptr;
    int unitPoints = 0;
    int enemyPoints = 0;
    // One point goes to the side with the higher figure, and a tie gives none. The parameters are
    // auto because the three comparisons use different number types, and each must be made in its
    // own type.
    auto score = [&](auto ours, auto theirs) {
        unitPoints += ours > theirs ? 1 : 0;
        enemyPoints += theirs > ours ? 1 : 0;
    };
    score(calculateHPPercentageOfCharacters(units), calculateHPPercentageOfCharacters(enemies));
    // The damage the enemies took is the units' damage dealt.
    score(calculateTotalDamageOfCharacters(enemies), calculateTotalDamageOfCharacters(units));
    auto living = [](engine::Array* list) {
        const std::vector<BattleCharacter*> characters = charactersOf(list);
        return std::count_if(characters.begin(), characters.end(),
                             [](const BattleCharacter* character) { return character->isAlive(); });
    };
    score(living(units), living(enemies));
    // The enemy side has to be strictly ahead for a loss. One point each with the third comparison
    // tied is 1 to 1 and counts as cleared.
    return enemyPoints > unitPoints ? Battle::System::kResultGameOver : Battle::System::kResultClear;
}

// ---- party figures -----------------------------------------------------------------------------

long long BattleLogics::calculateRemainingHPOfCharacters(engine::Array* characters)
{
    return BattleSystemDataAccess::remainingHP(characters);
}

float BattleLogics::calculateHPPercentageOfCharacters(engine::Array* characters)
{
    long long hp = 0;
    long long hpMax = 0;
    // HP is summed over the whole side before dividing, so large characters weigh more: 50 of 100
    // together with 300 of 300 gives 350 of 400 or 87.5 %, and not the 75 % that averaging the two
    // shares would give.
    for (BattleCharacter* character : charactersOf(characters)) {
        hp += character->getHP();
        hpMax += character->getHPMax();
    }
    if (hp <= 0 || hpMax <= 0) {
        return 0.0f;
    }
    return static_cast<float>(static_cast<double>(hp) / static_cast<double>(hpMax) * 100.0);
}

long long BattleLogics::calculateTotalDamageOfCharacters(engine::Array* characters)
{
    return BattleSystemDataAccess::totalDamage(characters);
}

long long BattleLogics::convertToIntOfCharactersViableStatus(engine::Array* characters)
{
    // The text must begin with a number, because std::stoll throws otherwise. Leading zeros
    // disappear in the conversion; convertToStringOfCharactersViableStatus keeps them.
    return std::stoll(BattleSystemDataAccess::viableStatusText(characters));
}

std::string BattleLogics::convertToStringOfCharactersViableStatus(engine::Array* characters)
{
    // One digit per character in list order follows the sign, so living, fallen, living reads
    // #101. A null or empty list gives the sign alone.
    std::string text = "#";
    for (BattleCharacter* character : charactersOf(characters)) {
        text += character->isAlive() ? "1" : "0";
    }
    return text;
}

// ---- drops -------------------------------------------------------------------------------------

int BattleLogics::calculateHPRecoveryByDropItem(int count, BattleCharacter* character)
{
    if (!character || count < 1) {
        return 0;
    }
    // A recovery of 50 gives 5 % of the maximum HP per drop, and the share grows in proportion:
    // with 1000 maximum HP two drops restore 100.
    const double rate = character->getRecoveryWithApplyBuffEffect() / 50.0 * 5.0 * 0.01;
    return truncatedToInt(character->getHPMax() * rate * count);
}

int BattleLogics::calculateMPChargeByDropItem(int count, BattleCharacter* character)
{
    if (!character || count < 1) {
        return 0;
    }
    // A recovery of 50 gives 15 MP per drop, so three drops charge 45. Unlike the HP amount this
    // does not depend on the character's maximum.
    return truncatedToInt(std::floor(character->getRecoveryWithApplyBuffEffect() / 50.0 * 15.0 * count));
}

void BattleLogics::addDropItemDataForHPToResult(BattleActionResultData* result, CharacterCommand* command,
                                                BattleCharacter* executor, BattleCharacter* target, int /*damage*/)
{
    if (result == nullptr || command == nullptr || executor == nullptr || target == nullptr) {
        return;
    }
    BattleResultDropItemData* record = calculateDropForHp(command, executor, target, result);
    result->setDropItemForHp(record);
    // The record is held by the result and also registered with the data manager.
    // remakeDropDataForMultiAttackResults has to undo the second part before it registers changed
    // counts.
    if (BattleDataManager* manager = dataManager(); manager != nullptr && record != nullptr) {
        manager->addDropItem(record);
    }
}

void BattleLogics::addDropItemDataForMPToResult(BattleActionResultData* result, CharacterCommand* command,
                                                BattleCharacter* executor, BattleCharacter* target, int /*damage*/)
{
    if (result == nullptr || command == nullptr || executor == nullptr || target == nullptr) {
        return;
    }
    BattleResultDropItemData* record = calculateDropForMp(command, executor, target, result);
    result->setDropItemForMp(record);
    if (BattleDataManager* manager = dataManager(); manager != nullptr && record != nullptr) {
        manager->addDropItem(record);
    }
}

BattleResultDropItemData* BattleLogics::calculateDropForHp(CharacterCommand* command, BattleCharacter* executor,
                                                           BattleCharacter* target, BattleActionResultData* result)
{
    if (command == nullptr || executor == nullptr || target == nullptr) {
        return nullptr;
    }
    PreparedRandomAccessor* accessor = executor->getRandomAccessor();
    const int hits = command->getExeCount();
    // Every hit of the command adds 5 points to a chance of 45: three hits give 60 %, and from
    // eleven hits on a drop is certain.
    const float chance = static_cast<float>(std::min(100, 45 + hits * 5));
    int count = 0;
    if (draw<float>(accessor, 0.0f, 100.0f) <= chance) {
        // The largest possible number grows by one per five hits and stops at 5: three hits allow
        // up to 2, ten hits up to 4. The number is drawn only when the chance roll succeeded, so a
        // failed roll uses one prepared number less.
        const int most = std::min(5, static_cast<int>(hits / 5.0) + 2);
        count = most > 0 ? draw<int>(accessor, 1, most) : 0;
    }
    // Each target of an all-target command runs through this calculation on its own, so the number
    // is divided by the targets to keep the total near that of a single hit.
    if (command->getTarget() == COMMAND_TARGET_ALL && count > 0) {
        count = shareOverTargets(count, result != nullptr ? result->getTargetCountInCommand() : 0);
    }
    BattleDataManager* manager = dataManager();
    // Whether the target may drop at all is asked after the draws, so those numbers are used up
    // either way. The record is made even for 0 and then lists the collectors with empty counts.
    if (manager == nullptr ||
        !manager->isDropItemFromCharacter(target, BattleResultDropItemData::ACTION_DROP_ITEM_TYPE_HP)) {
        count = 0;
    }
    return dropRecord(BattleResultDropItemData::ACTION_DROP_ITEM_TYPE_HP, target,
                      setupDropTargetAndCountForHp(count, executor));
}

BattleResultDropItemData* BattleLogics::calculateDropForMp(CharacterCommand* command, BattleCharacter* executor,
                                                           BattleCharacter* target, BattleActionResultData* result)
{
    if (command == nullptr || executor == nullptr || target == nullptr) {
        return nullptr;
    }
    BattleDataManager* manager = dataManager();
    const int hits = command->getExeCount();
    BattleCombo* combo = manager != nullptr ? manager->getComboData() : nullptr;
    const int comboCount = combo != nullptr ? combo->getCount() : 0;
    const float r = nextRandom(executor->getRandomAccessor());
    // Turns a random number around 0.5 into a swing of up to 2 drops in either direction. The cast
    // cuts toward zero, so r = 0.8 gives 1.2 and therefore +1, and r = 0.5 gives no change.
    const float spread = (2.0f * r - 1.0f) * 2.0f;
    const int variation = spread >= 2.0f ? 2 : spread <= -2.0f ? -2 : static_cast<int>(spread);
    // Three hits at a combo of 45 with a swing of +1 give 0 + 5 + 2 + 1 = 8. The next line keeps
    // the number between 5 and 40, so a negative swing shows only when hits or combo have lifted
    // it above 5.
    int count = static_cast<int>(hits / 10.0) + 5 + static_cast<int>(comboCount / 20.0) + variation;
    count = std::max(std::min(count, 40), 5);
    // The division comes after the limits, so one target of several can get fewer than 5: 8 drops
    // over 3 targets become 3 each.
    if (command->getTarget() == COMMAND_TARGET_ALL) {
        count = shareOverTargets(count, result != nullptr ? result->getTargetCountInCommand() : 0);
    }
    if (manager == nullptr ||
        !manager->isDropItemFromCharacter(target, BattleResultDropItemData::ACTION_DROP_ITEM_TYPE_MP)) {
        count = 0;
    }
    return dropRecord(BattleResultDropItemData::ACTION_DROP_ITEM_TYPE_MP, target,
                      setupDropTargetAndCountForMp(count, executor));
}

namespace {

// The living characters of the executor's side that may collect its drops, in number order.
std::vector<BattleCharacter*> collectorsOfSide(BattleCharacter* executor)
{
    BattleDataManager* manager = dataManager();
    if (manager == nullptr) {
        return {};
    }
    std::vector<BattleCharacter*> candidates =
        charactersOf(executor->isUnit() ? manager->getUnitsInBattle() : manager->getEnemiesByAliveOfStage());
    // Collectors are later picked by a drawn index, so the list needs a fixed order; with the
    // numbers sorted, the same draw finds the same character however the manager's lists are
    // arranged.
    std::stable_sort(candidates.begin(), candidates.end(), [](const BattleCharacter* a, const BattleCharacter* b) {
        return a->getCharacterNumber() < b->getCharacterNumber();
    });
    return candidates;
}

// Every candidate gets an entry, also those who end up with nothing, so the drop record names the
// whole side.
std::map<int, int> emptyCounts(const std::vector<BattleCharacter*>& candidates)
{
    std::map<int, int> counts;
    for (BattleCharacter* candidate : candidates) {
        counts[static_cast<int>(candidate->getCharacterNumber())] = 0;
    }
    return counts;
}

int numberOf(const BattleCharacter* character)
{
    return static_cast<int>(character->getCharacterNumber());
}

} // namespace

std::map<int, int> BattleLogics::setupDropTargetAndCountForHp(int count, BattleCharacter* executor)
{
    if (executor == nullptr) {
        return {};
    }
    const std::vector<BattleCharacter*> candidates = collectorsOfSide(executor);
    std::map<int, int> counts = emptyCounts(candidates);
    BattleCharacter* weakest =
        lowestBy(candidates, [](const BattleCharacter* c) { return rateOf(c->getHP(), c->getHPMax()); });
    // No weakest means no candidates. Leaving here also keeps the draw below from being asked for
    // an index between 0 and -1.
    if (weakest == nullptr) {
        return counts;
    }
    PreparedRandomAccessor* accessor = executor->getRandomAccessor();
    const int last = static_cast<int>(candidates.size()) - 1;
    for (int drop = 0; drop < count; ++drop) {
        // Each drop is decided separately: a roll of 20 or less sends it to the character with the
        // lowest HP share, otherwise it goes to a random candidate, who may be the same one. The
        // weakest is settled before the loop and does not change while drops are handed out.
        if (draw<float>(accessor, 0.0f, 100.0f) <= 20.0f) {
            ++counts[numberOf(weakest)];
        } else {
            ++counts[numberOf(candidates[static_cast<std::size_t>(draw<int>(accessor, 0, last))])];
        }
    }
    return counts;
}

std::map<int, int> BattleLogics::setupDropTargetAndCountForMp(int count, BattleCharacter* executor)
{
    if (executor == nullptr) {
        return {};
    }
    const std::vector<BattleCharacter*> candidates = collectorsOfSide(executor);
    std::map<int, int> counts = emptyCounts(candidates);
    if (count <= 0) {
        return counts;
    }
    // The count is split in steps. Of 10 drops the executor gets 4; of the remaining 6 a fifth,
    // cut to 1, goes to the character with the lowest MP share; the last 5 are handled further
    // down.
    const int toExecutor = static_cast<int>(count * 0.4);
    // Adding through the map also creates an entry for an executor who is not among the
    // candidates, and an executor who has the lowest MP share too collects both parts.
    counts[numberOf(executor)] += toExecutor;
    const int afterExecutor = count - toExecutor;
    BattleCharacter* lowest =
        lowestBy(candidates, [](const BattleCharacter* c) { return rateOf(c->getMP(), c->getMPMAX()); });
    if (afterExecutor <= 0 || lowest == nullptr) {
        return counts;
    }
    const int toLowest = static_cast<int>(afterExecutor * 0.2);
    counts[numberOf(lowest)] += toLowest;
    const int rest = afterExecutor - toLowest;
    if (rest <= 0) {
        return counts;
    }
    std::vector<BattleCharacter*> wanting;
    std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(wanting),
                 [](const BattleCharacter* c) { return c->getMP() < 400.0f; });
    // If anyone is below 400 MP, one of them, drawn at random, takes the whole rest. Only when all
    // have 400 or more is it divided, and the check for a lowest character above has ruled out
    // dividing by no candidates.
    if (!wanting.empty()) {
        const int pick = draw<int>(executor->getRandomAccessor(), 0, static_cast<int>(wanting.size()) - 1);
        counts[numberOf(wanting[static_cast<std::size_t>(pick)])] += rest;
        return counts;
    }
    // Shared evenly; what does not divide is lost.
    const int share = rest / static_cast<int>(candidates.size());
    for (BattleCharacter* candidate : candidates) {
        counts[numberOf(candidate)] += share;
    }
    return counts;
}

void BattleLogics::remakeDropDataForMultiAttackResults(engine::Array* results, CharacterCommand* command)
{
    BattleDataManager* manager = dataManager();
    if (results == nullptr || command == nullptr || manager == nullptr) {
        return;
    }
    int totalHp = 0;
    int totalMp = 0;
    for (engine::Ref* object : *results) {
        if (auto* result = dynamic_cast<BattleActionResultData*>(object)) {
            totalHp += result->getDropItemForHp() != nullptr ? result->getDropItemForHp()->getAllDropCount() : 0;
            totalMp += result->getDropItemForMp() != nullptr ? result->getDropItemForMp()->getAllDropCount() : 0;
        }
    }
    // Without drops in any result the records and the manager's list stay as they are.
    if (totalHp < 1 && totalMp < 1) {
        return;
    }
    const int hits = std::max(command->getExeCount(), 0);
    // Without hits nothing is handed out again.
    auto perHit = [hits](int total) {
        return hits > 0 ? static_cast<int>(std::ceil(static_cast<double>(total) / hits)) : 0;
    };
    // The pooled totals are first turned into a per-hit number, rounded up: 7 drops over 3 hits
    // give 3. That number is then scattered at random over as many places as there are hits. HP is
    // drawn before MP from the same accessor.
    const std::vector<int> hpCounts = createDropCountsByAttack(perHit(totalHp), hits);
    const std::vector<int> mpCounts = createDropCountsByAttack(perHit(totalMp), hits);
    // resetDropDataToData registers every record again, so the list has to be emptied first;
    // otherwise the manager would hold these records twice.
    manager->clearDropItem();
    resetDropDataToData(results, hpCounts, BattleResultDropItemData::ACTION_DROP_ITEM_TYPE_HP);
    resetDropDataToData(results, mpCounts, BattleResultDropItemData::ACTION_DROP_ITEM_TYPE_MP);
}

std::vector<int> BattleLogics::createDropCountsByAttack(int drops, int hits)
{
    std::vector<int> counts(static_cast<std::size_t>(std::max(hits, 0)), 0);
    // No hits means no places, and the draw below would get a last index of -1.
    if (counts.empty()) {
        return counts;
    }
    BattleDataManager* manager = dataManager();
    // These draws use the battle's own accessor and not the executor's, so sharing out drops does
    // not shift the executor's later rolls.
    PreparedRandomAccessor* accessor = manager != nullptr ? manager->getSystemRandomAccessor() : nullptr;
    for (int drop = 0; drop < drops; ++drop) {
        // Each drop lands on one place, so the entries add up to the number of drops: 3 drops over
        // 3 hits may come out as 2, 0, 1.
        ++counts[static_cast<std::size_t>(draw<int>(accessor, 0, hits - 1))];
    }
    return counts;
}

void BattleLogics::resetDropDataToData(engine::Array* results, const std::vector<int>& counts, int type)
{
    BattleDataManager* manager = dataManager();
    if (results == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < results->count(); ++i) {
        auto* result = dynamic_cast<BattleActionResultData*>(results->getObjectAtIndex(i));
        BattleResultDropItemData* record = nullptr;
        if (result != nullptr) {
            record = type == BattleResultDropItemData::ACTION_DROP_ITEM_TYPE_HP ? result->getDropItemForHp()
                                                                                : result->getDropItemForMp();
        }
        if (record == nullptr) {
            continue;
        }
        // The place in the results chooses the count, so the second result takes the second entry.
        // A result beyond the end of the counts gets 0.
        const int amount = i < counts.size() ? counts[i] : 0;
        engine::Array* old = record->getDropCount();
        const std::size_t collectors = old != nullptr ? old->count() : 0;
        int holders = 0;
        for (std::size_t c = 0; c < collectors; ++c) {
            holders += integerAt(old, c) > 0 ? 1 : 0;
        }
        int share = 0;
        if (amount >= 1 && holders > 0) {
            // The share is a whole number of at least 1: 5 drops over 3 holders give 1 each and 2
            // are not handed out.
            share = std::max(1, amount / holders);
        }
        engine::Array* renewed = engine::Array::create();
        int handedOut = 0;
        for (std::size_t c = 0; c < collectors; ++c) {
            int given = 0;
            // Only collectors who already had something are served, in list order, until the
            // amount is reached: 2 drops with 3 holders give 1, 1 and 0. The others get an
            // explicit 0, which keeps the new list as long as the list of numbers it belongs to.
            if (integerAt(old, c) > 0 && handedOut < amount) {
                given = share;
                handedOut += share;
            }
            renewed->addObject(engine::Integer::create(given));
        }
        record->setDropCount(renewed);
        if (manager != nullptr) {
            manager->addDropItem(record);
        }
    }
}

// ---- damage, critical and effects ----

namespace {

PreparedRandomAccessor* accessorOf(BattleCharacter* character)
{
    return character != nullptr ? character->getRandomAccessor() : nullptr;
}

// The combo's damage rate in percent; 100 while the battle has no combo.
float comboRate()
{
    BattleDataManager* manager = dataManager();
    BattleCombo* combo = manager != nullptr ? manager->getComboData() : nullptr;
    return combo != nullptr ? combo->getDamageRateFromCount() : 100.0f;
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
    // An effect the executor puts on itself gets one turn more, because updateStatusEffects runs
    // at the end of that very action and takes one off at once. Without it an effect of one turn
    // would end before the executor acts again.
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
    // A side that is null contributes attribute 0 and stat 0, and attribute 0 is neutral in the
    // table, so the calculation still works without a target.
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
    // Both kinds take the same data, which lets createDamageCutEffectData ask for the damage
    // against a wall instead of a character.
    return command->isFixedDamage() ? calculateFixedDamage(command, data) : calculateNormalDamage(command, data);
}

int BattleLogics::calculateFixedDamage(CharacterCommand* command, const DamageCalculationData& data)
{
    if (command == nullptr) {
        return 0;
    }
    // A fixed damage without an attribute of its own meets no attribute table: it hits whole
    // whatever the target defends with, also an attribute the table does not know.
    const int attribute = command->getAttribute();
    const float rate =
        attribute == 0 ? 100.0f : static_cast<float>(getRateByAttributes(attribute, data.defenseAttribute));
    // Fixed damage knows only the attribute rate: no stats, buffs, combo, critical or random
    // spread, and it uses up no prepared number. A fixed 200 with attribute 1 against 3 gives 300.
    return truncatedToInt(static_cast<float>(command->getFixedDamage()) * rate * 0.01f);
}

int BattleLogics::calculateNormalDamage(CharacterCommand* command, const DamageCalculationData& data)
{
    if (command == nullptr) {
        return 0;
    }
    // The combo belongs to the party, so enemies hit at a flat 100 %.
    const float combo = data.executor != nullptr && data.executor->isUnit() ? comboRate() : 100.0f;
    const float attribute = static_cast<float>(getRateByAttributes(data.attackAttribute, data.defenseAttribute));
    // Defence counts half as much as attack, and the difference counts a quarter: attack 200
    // against defence 100 gives 100 + 150 * 0.25 = 137.5. The lower bound of 1 keeps a very high
    // defence from turning damage into a negative number.
    const float base =
        std::max(1.0f, 100.0f + (static_cast<float>(data.attack) - static_cast<float>(data.defense) * 0.5f) * 0.25f);
    const int wholeBase = truncatedToInt(base);
    // Both buff shares are taken from the unbuffed base, so an attack buff and a defence buff of
    // equal size cancel out. The defence share comes back negative for a positive buff and is
    // therefore added like the other one.
    const int up =
        data.executor != nullptr ? applyDamageForBuffEffect(wholeBase, StatusEffect::Buff::ATTACK, data.executor) : 0;
    const int down =
        data.target != nullptr ? applyDamageForBuffEffect(wholeBase, StatusEffect::Buff::DEFENSE, data.target) : 0;
    // The command's power, the combo and the attribute are percentages multiplied onto the buffed
    // base: 137.5 with power 200 and neutral rates gives 275.
    float damage = (base + static_cast<float>(up) + static_cast<float>(down)) *
                   static_cast<float>(getAttackOfCommand(command)) * 0.01f * combo * 0.01f * attribute * 0.01f;
    if (data.critical) {
        damage *= 1.5f;
    }
    const float r = nextRandom(accessorOf(data.executor));
    // The spread goes from -10 % to +10 % and is 0 at r = 0.5. It comes after the critical factor,
    // so 275 becomes 412.5 first and then varies by about 41. The draw takes place for every
    // normal damage, even a tiny one.
    const float spread = std::clamp((2.0f * r - 1.0f) * 10.0f, -10.0f, 10.0f);
    return truncatedToInt(damage + damage * spread * 0.01f);
}

int BattleLogics::getAttackOfCommand(CharacterCommand* command)
{
    if (command == nullptr) {
        return 0;
    }
    // A multi-target command states its power for the whole series, and each result takes the
    // figure for one hit.
    return command->getTarget() == COMMAND_TARGET_MULTI ? command->getAttackOfOne() : command->getAttack();
}

int BattleLogics::getRateByAttributes(int attackAttribute, int defenseAttribute)
{
    // An unknown defence attribute gives rate 0, while attribute 0 itself is in range and ends at
    // 100. A normal hit of 0 is later lifted to 1 by adjustMinDamage when no wall is in the way.
    if (defenseAttribute < 0 || defenseAttribute > 6) {
        return 0;
    }
    // Fire, wind, thunder and ice beat one another in a circle; light and darkness beat each other.
    struct Matchup {
        int attack;
        int strongAgainst;
        int weakAgainst;
    };
    // A row reads attack attribute, the one it hits at 150, the one it hits at 50. Attributes 5
    // and 6 have no weak side: -1 matches nothing, because negative defence attributes were turned
    // away above.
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
    // While the character's record holds a debuff value of its own for this stat, minus buffs are
    // left out of the sum and only the plus buffs count.
    const bool forcedByMaster = record != nullptr && record->getDeBuffValueByType(buffId) != 0;
    float sum = 0.0f;
    for (engine::Ref* object : *buffs) {
        auto* buff = dynamic_cast<BattleBuffEffect*>(object);
        if (buff == nullptr || (buff->isMinusEffect() && forcedByMaster)) {
            continue;
        }
        // The percentages are added and not multiplied, and the sum is cut to a whole number once
        // at the end. On a base of 137 a buff of 20 is worth 27.4, returned as 27 for attack and
        // -27 for defence.
        const float term = static_cast<float>(base) * static_cast<float>(buff->getEffectValue()) * 0.01f;
        // A defence buff lowers the damage the holder takes.
        sum += buffId == StatusEffect::Buff::DEFENSE ? -term : term;
    }
    return truncatedToInt(sum);
}

bool BattleLogics::judgeCritical(Character* record, PreparedRandomAccessor* accessor)
{
    // The debug switch is asked before anything else, so it works without a record and uses no
    // prepared number; with it on, later rolls read other numbers than they would in normal play.
    if (DebugSwitch::isOn(kAlwaysCriticalKey)) {
        return true;
    }
    if (record == nullptr) {
        return false;
    }
    // A critical value of 25 succeeds on draws from 1 to 25, and a value of 0 never does because
    // the draw starts at 1.
    return record->getCritical() >= draw<int>(accessor, 1, 100);
}

bool BattleLogics::judgeCritical(BattleCharacter* executor, CharacterCommand* command)
{
    // Fixed damage is turned away before the debug switch and the roll, so it is never critical
    // and draws nothing.
    if (executor == nullptr || (command != nullptr && command->isFixedDamage())) {
        return false;
    }
    return judgeCritical(executor->getCharacterData(), executor->getRandomAccessor());
}

// Gives one cut per target, in target order, and takes the absorbed damage off the wall while
// doing so. Commands that deal no damage get disabled cuts and leave the wall untouched.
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
        // All targets are hit at once, so the wall meets the sum of the hits a single time and
        // every target shares the same cut.
        cuts.assign(count, createDamageCutEffectData(command, executor, targets, static_cast<int>(count)));
        return;
    }
    // Otherwise the targets meet the wall one after another: each call sees the strength the
    // previous one left, so a wall may stop the first hit and break on the second.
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
    BattleDataManager* manager = dataManager();
    Battle::PartyData* parties = manager != nullptr ? manager->getPartyData() : nullptr;
    auto* first = targets != nullptr && targets->count() > 0
                      ? dynamic_cast<BattleCharacter*>(targets->getObjectAtIndex(0))
                      : nullptr;
    if (command == nullptr || executor == nullptr || parties == nullptr || first == nullptr) {
        return disabled;
    }
    // The first target decides whose wall is meant; the targets of one command are taken to stand
    // on the same side.
    const int force = first->isUnit() ? Battle::PartyData::FORCE_UNITS : Battle::PartyData::FORCE_ENEMIES;
    const std::vector<BattleBuffEffect*> walls =
        parties->referPackByForce(force).effect.getContainsedBuff(StatusEffect::Buff::WALL);
    if (walls.empty()) {
        return disabled;
    }
    // Only the first wall of the side is used, however many the side has.
    BattleBuffEffect* wall = walls.front();

    // The hit as the wall sees it: the executor's attack against its own attribute and no defence
    // (the wall carries no defence value of its own).
    DamageCalculationData data;
    data.executor = executor;
    data.attackAttribute = executor->getAttackAttributeTypePriorityToCommand(command);
    // An attribute set against itself always falls on the neutral rate, so the wall neither gains
    // nor loses by the kind of hit.
    data.defenseAttribute = data.attackAttribute;
    data.attack = executor->getAttack();
    // With strength 500 a total of 800 leaves 0, absorbs 500 and lets 300 through, a rate of 300 /
    // 800 = 0.375. A total of 200 leaves 300 and lets nothing through. This estimate draws its own
    // random spread, apart from the one rolled later for the real damage.
    const long long total = static_cast<long long>(std::max(count, 0)) * calculateDamage(command, data);
    const long long strength = wall->getEffectValue();
    const long long remaining = std::max(0LL, strength - total);
    const long long absorbed = std::max(0LL, strength - remaining);
    const long long passed = std::max(0LL, total - absorbed);

    BattleActionResultData::DamageCut cut;
    cut.cutAmount = truncatedToInt(static_cast<double>(absorbed));
    cut.passedAmount = truncatedToInt(static_cast<double>(passed));
    cut.passedRate = passed > 0 ? static_cast<float>(passed) / static_cast<float>(passed + absorbed) : 0.0f;
    // The wall counts as broken as soon as nothing is left, also when the hit used up exactly its
    // strength and nothing came through.
    cut.state = remaining > 0 ? BattleActionResultData::DAMAGE_CUT_STATE_ENABLE
                              : BattleActionResultData::DAMAGE_CUT_STATE_BREAK;
    // The remaining strength is written back to the shared effect right away. Later targets depend
    // on this, and it is why a cut must not be worked out twice for the same hit.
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
    // The rate and not the amount is applied, because the amount belongs to all hits together: at
    // 0.375 a target's damage of 400 becomes 150.
    return truncatedToInt(static_cast<float>(damage) * cut.passedRate);
}

int BattleLogics::adjustMinDamage(int damage, const BattleActionResultData::DamageCut& cut)
{
    // A hit that meets no wall always does at least 1 damage, while one that meets a wall may be
    // stopped entirely.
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
    // Death is judged against the HP at the time of calculation and only noted here.
    // applyActionResultData acts on it later.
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
    // The same damage figure is used as for HP, without critical, wall cut or minimum. The flag is
    // cleared on purpose: in executeAttackPlusCommand the HP hit worked out before may have set
    // it.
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
    // A hit that meets a wall is never critical, and since the cut's state is tested first, no
    // critical roll is drawn in that case.
    const bool critical =
        cut.state == BattleActionResultData::DAMAGE_CUT_STATE_DISABLE && judgeCritical(executor, command);
    result->setCritical(critical);
    // The order matters: the cut scales the full damage, and only then is the minimum applied.
    // With the minimum first, the cut could bring a hit of 1 down to 0 even where 1 is meant to
    // remain.
    const int damage =
        adjustMinDamage(applyDamageCutData(calculateDamage(command, executor, target, critical), cut), cut);
    addDamageToResult(result, target, damage, cut);
    // Drops are rolled after the damage on the same accessor, HP before MP.
    addDropItemDataForHPToResult(result, command, executor, target, damage);
    addDropItemDataForMPToResult(result, command, executor, target, damage);
}

int BattleLogics::calculateNormalRecovery(CharacterCommand* command, BattleCharacter* executor, BattleCharacter* target)
{
    if (command == nullptr || executor == nullptr || target == nullptr) {
        return 0;
    }
    // Healing is a share of the target's maximum HP. A recovery of 85 becomes 100 with the
    // constant 15, and power 30 makes that 30 %, so a target with 1000 maximum HP gets about 300
    // before the combo rate.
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
    // A heal is never below 1, even if the rates cut it to 0.
    return std::max(recovery, 1);
}

bool BattleLogics::judgeSuccessWithCommandEffect(int rate, int resist, PreparedRandomAccessor* accessor)
{
    // The resistance is taken off the rate directly: rate 80 against 30 leaves 50, and the draw
    // must be below that. A rate no higher than the resistance fails without using up a prepared
    // number.
    const long long chance = static_cast<long long>(rate) - resist;
    if (chance < 1) {
        return false;
    }
    return draw<int>(accessor, 0, 100) < chance;
}

bool BattleLogics::judgeBuffEffect(const CharacterCommand::Effect& effect, Character* target,
                                   PreparedRandomAccessor* accessor)
{
    if (DebugSwitch::isOn(kAlwaysBuffEffectKey)) {
        return true;
    }
    if (effect.typeId == 0 || target == nullptr) {
        return false;
    }
    // A target still under a master debuff of that stat cannot resist another one.
    if (effect.value < 0 && target->getDeBuffWaitByType(effect.typeId) > 0.0f) {
        return true;
    }
    // The percentage loses its fraction before the comparison, so 33.7 counts as 33.
    return judgeSuccessWithCommandEffect(truncatedToInt(effect.percentage), target->getBuffDefenseByType(effect.typeId),
                                         accessor);
}

bool BattleLogics::judgeAbnormalEffect(const CharacterCommand::Effect& effect, Character* target,
                                       PreparedRandomAccessor* accessor)
{
    if (DebugSwitch::isOn(kAlwaysAbnormalEffectKey)) {
        return true;
    }
    if (effect.typeId == 0 || target == nullptr) {
        return false;
    }
    // Regene needs no roll, since its percentage does not state a chance: calculateRegeneValue
    // uses it as the share of HP to restore.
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
        // Only effects with a negative value have to win against the target's resistance; the
        // others are added without a roll or a draw. A target without character data gets none of
        // either kind.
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
        // Every entry is rolled separately, so a command with several abnormal effects may place
        // only some of them on the target.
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
        // These effects are patterns of what is to be taken away and are not put on the target.
        // removeBuffs hands them over when the result is applied.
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
    // The loss is a percentage of the record's own maximum HP, varied by 5 % either way: 1000 HP
    // at value 10 loses 95 to 105.
    const float spread = draw<float>(accessor, 95.0f, 105.0f);
    return truncatedToInt(static_cast<float>(record->getOrgHPMax()) * static_cast<float>(effect->getEffectValue()) *
                          0.01f * spread * 0.01f);
}

int BattleLogics::calculateRegeneValue(Character* record, BattleAbnormalEffect* effect,
                                       PreparedRandomAccessor* accessor)
{
    if (record == nullptr || effect == nullptr) {
        return 0;
    }
    const float spread = draw<float>(accessor, 95.0f, 105.0f);
    // Regene is measured by the effect's percentage, whereas poison uses its value; both start
    // from the same maximum HP.
    return truncatedToInt(static_cast<float>(record->getOrgHPMax()) * effect->getPercentage() * 0.01f * spread * 0.01f);
}

void BattleLogics::executeAttackCommand(BattleActionResultData* result, CharacterCommand* command,
                                        BattleCharacter* executor, BattleCharacter* target)
{
    if (result == nullptr || command == nullptr) {
        return;
    }
    // Damage, buffs and abnormal effects are worked out in this order because each may draw from
    // the executor's accessor.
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
    // The removal comes with every command of this type; the attack follows only when the command
    // has damage values. executeStatusRecoveryCommand is built the same way with a heal in place
    // of the attack.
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
    // HP absorption is looked for first, and a command naming both kinds drains only HP. With
    // neither code the result stays as it was.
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
    // The full attack runs first in either case, because the HP share below is taken from the
    // damage it records.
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
    // The heal is recorded before buffs and abnormal effects, and those two are rolled as in an
    // attack. Nothing is dropped here, since drops come from executeDamageAndDrop alone.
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
    // The order is fixed: the share is taken from the damage total that the call above has just
    // put on the result.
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
    // A result without damage of the asked kind reports -1, which must become 0 or the executor
    // would be credited a negative amount. With 200 damage and a percentage of 50 the executor
    // gets 100.
    const int taken = totalOrZero(mp ? result->getTotalMPDamageOfTarget() : result->getTotalDamageOfTarget());
    result->addDamageToExecutor(truncatedToInt(static_cast<float>(taken) * entry.percentage * 0.01f), type);
}

void BattleLogics::applyActionResultData(BattleActionResultData* result, CharacterCommand* command)
{
    BattleDataManager* manager = dataManager();
    BattleCharacter* target =
        result != nullptr && manager != nullptr ? manager->getCharacterByNumber(result->getTargetNumber()) : nullptr;
    if (target == nullptr) {
        return;
    }
    // Totals of a kind the result does not hold come as -1 and are raised to 0 here and below.
    // Only the target's side is applied in this method; what the executor gains remains in the
    // result.
    const int damage = totalOrZero(result->getTotalDamageOfTarget());
    target->receiveDamage(damage);
    // The result was worked out earlier, and the target's HP may have risen in between. A target
    // marked dead is brought down even if the damage alone no longer suffices.
    if (result->isDead() && target->isAlive()) {
        target->die();
    }
    target->recover(totalOrZero(result->getTotalRecoveryOfTarget()));
    // A charge ignores negative amounts, so the MP damage is taken as a use.
    target->useMP(static_cast<float>(totalOrZero(result->getTotalMPDamageOfTarget())));
    target->chargeMP(static_cast<float>(totalOrZero(result->getTotalMPRecoveryOfTarget())));
    // Damage from an attack wakes a sleeper. This must come before the new abnormal effects are
    // added, or a command that hits and puts to sleep would cancel its own sleep.
    if (damage > 0 && command != nullptr && command->isAttackType() &&
        target->isAddedAbnormalEffect(StatusEffect::Abnormal::SLEEP)) {
        target->recoveryAbnormalEffect(StatusEffect::Abnormal::SLEEP);
    }
    // Additions come before removals, so an effect removed by the same result goes even if it was
    // added only now.
    applyBuffs(target, result);
    applyAbnormals(target, result);
    removeBuffs(target, result);
    removeAbnormals(target, result);
    if (target->isAddedAbnormalEffectOfATStop()) {
        // The current wait is stored before it is overwritten, since restartWait needs something
        // to return to once the stop is over. The wait of 200 is set only when this very result
        // brought the stop, so hitting a character who is already stopped does not push it back
        // again.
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
    // Removal takes two steps: the patterns mark matching effects on the target as invalid, then
    // the marked ones are taken out. With the second step left out they would stay in the target's
    // list until its next turn end.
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
    // This looks at what the result adds and not at the target's state, which tells a new stop
    // from one that was already there.
    const auto added = result->getAddedAbnormals();
    return added.count(StatusEffect::Abnormal::PARALYSIS) > 0 || added.count(StatusEffect::Abnormal::SLEEP) > 0 ||
           added.count(StatusEffect::Abnormal::PETRIFY) > 0;
}

std::vector<int> BattleLogics::divideValueByCount(int value, int count, bool vary)
{
    if (count <= 1) {
        return {value};
    }
    BattleDataManager* manager = dataManager();
    PreparedRandomAccessor* accessor = manager != nullptr ? manager->getSystemRandomAccessor() : nullptr;
    std::vector<int> parts;
    long long sum = 0;
    for (int i = 0; i < count - 1; ++i) {
        // All parts but the last are the whole share: 100 in 3 parts gives 33, 33 and 34.
        int part = truncatedToInt(static_cast<float>(value) / static_cast<float>(count));
        if (vary) {
            // Each of these parts may lose a further 5 to 10 %, so 33 shrinks by 1 to 3.
            part -= truncatedToInt(static_cast<float>(part) * draw<float>(accessor, 5.0f, 10.0f) * 0.01f);
        }
        parts.push_back(part);
        sum += part;
    }
    // The last part takes up rounding and variation, which keeps the sum equal to the value: 31
    // and 31 out of 100 leave 38.
    parts.push_back(truncatedToInt(static_cast<double>(value - sum)));
    return parts;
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

template <typename T> void shuffleOnLrand48(std::vector<T>& list)
{
    // The seed is the current second, so two lists of the same length shuffled within one second
    // are rearranged alike. The generator is also read by wait and randomChoiceFromRate, whose
    // next numbers therefore depend on this call.
    engine::Random::srand48(static_cast<long>(engine::Clock::nowSeconds()));
    for (std::size_t i = 1; i < list.size(); ++i) {
        // Each element is swapped with one at or before its own place, itself included; allowing j
        // = i is what lets an element stay where it is.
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
    // The sort is stable, so characters with equal wait keep the order of the given list. The
    // given array is not changed.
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
    // The fraction runs from a toward b: 0.25 between 2 and 6 gives 3. The bounds may also be
    // given in descending order.
    return a + static_cast<float>(engine::Random::lrand48Fraction()) * (b - a);
}

engine::Array* BattleLogics::sortByHPRate(engine::Array* characters)
{
    if (characters == nullptr) {
        return nullptr;
    }
    std::vector<std::pair<float, BattleCharacter*>> sorted;
    for (engine::Ref* object : *characters) {
        if (auto* character = dynamic_cast<BattleCharacter*>(object)) {
            // The share is worked out once per character before sorting, which gives the
            // comparison fixed numbers to work with. A character without HP or maximum counts as 0
            // and comes first.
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
    // A number outside 0 to 1 is treated as 0 and picks the first object. Inside, 4 objects and r
    // = 0.6 give 2.4 and so index 2; the limit on the index below covers a float product that
    // rounds up to the count.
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
        // The weights are added up in ascending key order until they reach x. With weight 30 for
        // key 1 and 70 for key 2, x = 30 gives key 1 and x = 31 gives key 2; an x beyond the sum
        // gives the last key.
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
    // With a positive sum x starts at 1 and not at 0, because 0 would match the first key even if
    // its weight were 0. A sum of 100 and a fraction of 0.5 give floor(50.5) = 50.
    const double x = std::floor(1.0 + engine::Random::lrand48Fraction() * static_cast<double>(sum - 1));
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
    // The positions are shuffled in place of the objects, so the given array keeps its order and
    // the same vector shuffle serves both cases.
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
    // The values are multiples of a whole step, starting at 0: total 100 and count 4 give 0, 25,
    // 50 and 75 in random order. What does not divide is dropped, so 10 and 3 give 0, 3 and 6.
    const int step = total / count;
    std::vector<int> steps;
    for (int i = 0; i < count; ++i) {
        steps.push_back(truncatedToInt(static_cast<double>(step) * i));
    }
    shuffleVector(steps);
    return steps;
}
