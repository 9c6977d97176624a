/*
 * Turns an action and its command into the array of characters the command will hit. pickupTargets
 * finds the executor, collects candidates, looks up the player's tapped target and then hands over
 * to one step per target kind. The random steps draw through the battle's prepared random
 * accessor, so the number and order of draws affect later picks. createForCommandType chooses the
 * picker class for a command type, and the steps here are the general behaviour: opponents as
 * candidates, the tapped character first.
 */
#include "Battle/BattleTargetPicker.h"

#include "Battle/AttackPlusTargetPicker.h"
#include "Battle/AttackTargetPicker.h"
#include "Battle/BattleActionData.h"
#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleLogics.h"
#include "Battle/BuffTargetPicker.h"
#include "Battle/DeBuffTargetPicker.h"
#include "Battle/RecoveryPlusTargetPicker.h"
#include "Battle/RecoveryTargetPicker.h"
#include "Battle/SpecialTargetPicker.h"
#include "Battle/StatusRecoveryTargetPicker.h"
#include "Battle/StatusTargetPicker.h"
#include "Battle/System.h"
#include "Battle/TargetRestrictor.h"
#include "Battle/ToOpponentTargetPicker.h"
#include "Battle/ToPartyTargetPicker.h"
#include "Core/Save/PreparedRandom.h"
#include "Core/Save/PreparedRandomAccessor.h"
#include "engine/base/Array.h"

#include <algorithm>

namespace {

BattleDataManager* dataManager()
{
    return Battle::System::sharedSystem()->getDataManager();
}

} // namespace

bool BattleTargetPicker::init()
{
    return true;
}

// The result is an empty array, not null, when something needed is missing or no target is found,
// so the caller can loop over it directly.
engine::Array* BattleTargetPicker::pickupTargets(BattleActionData* action, CharacterCommand* command)
{
    BattleDataManager* manager = dataManager();
    if (action == nullptr || command == nullptr || manager == nullptr) {
        return engine::Array::create();
    }
    // The executor's number, and its type below, are stored before the candidate and target steps
    // run, so they describe the current action by then.
    _actionCharacterNumber = action->getActionCharaNumber();
    BattleCharacter* executor = manager->getCharacterByNumber(_actionCharacterNumber);
    if (executor == nullptr) {
        return engine::Array::create();
    }
    _actionCharacterType = executor->getCharacterType();
    engine::Array* candidates = pickupPreTargets(executor, command);
    // An empty candidate list ends the pick for every target kind, COMMAND_TARGET_MINE included.
    // It also guarantees that index 0 exists for the tap lookup below.
    if (candidates == nullptr || candidates->count() == 0) {
        return engine::Array::create();
    }
    // Only the player taps; a tapped character that cannot be hit any more is passed over.
    BattleCharacter* tapped = nullptr;
    if (executor->getCharacterType() == BattleCharacter::CHARACTER_TYPE_UNIT) {
        // The first candidate's type decides which side's tapped character is looked up, so the
        // candidates are expected to be characters of a single side.
        auto* first = static_cast<BattleCharacter*>(candidates->getObjectAtIndex(0));
        tapped = manager->searchTargetingCharacter(first->getCharacterType());
        if (tapped != nullptr && !tapped->isTargetEnable()) {
            tapped = nullptr;
        }
    }
    engine::Array* targets = nullptr;
    switch (command->getTarget()) {
    case COMMAND_TARGET_MINE:
        targets = targetsForMine(command, candidates, executor);
        break;
    case COMMAND_TARGET_ALONE:
        targets = targetsForAlone(command, candidates, tapped);
        break;
    case COMMAND_TARGET_MULTI:
        targets = targetsForMulti(command, candidates, tapped);
        break;
    case COMMAND_TARGET_ALL:
        targets = targetsForAll(command, candidates);
        break;
    default:
        break;
    }
    return targets != nullptr ? targets : engine::Array::create();
}

engine::Array* BattleTargetPicker::pickupPreTargets(BattleCharacter* executor, CharacterCommand* /*command*/)
{
    return opponentsOf(executor);
}

engine::Array* BattleTargetPicker::targetsForMine(CharacterCommand* /*command*/, engine::Array* /*candidates*/,
                                                  BattleCharacter* character)
{
    // The executor is the target whatever the candidates are.
    return listOf(character);
}

engine::Array* BattleTargetPicker::targetsForAlone(CharacterCommand* /*command*/, engine::Array* candidates,
                                                   BattleCharacter* character)
{
    // Without a tapped character this takes the first candidate and draws no random number.
    return character != nullptr ? listOf(character) : pickOneFirstOfList(candidates);
}

engine::Array* BattleTargetPicker::targetsForMulti(CharacterCommand* command, engine::Array* candidates,
                                                   BattleCharacter* character)
{
    return pickRandomWithTapped(candidates, character, command != nullptr ? command->getExeCount() : 0);
}

engine::Array* BattleTargetPicker::targetsForAll(CharacterCommand* /*command*/, engine::Array* candidates)
{
    // opponentsOf has already applied this filter; repeating it here makes the result hold for
    // candidates from another source too.
    return restrictToEnableTarget(candidates);
}

// `rates` maps a character number to its weight. The result is null when an input is missing or
// the number drawn belongs to none of the candidates.
BattleCharacter* BattleTargetPicker::randomChoiceCharacter(engine::Array* candidates, const std::map<int, int>& rates)
{
    BattleDataManager* manager = dataManager();
    if (candidates == nullptr || candidates->count() == 0 || rates.empty() || manager == nullptr) {
        return nullptr;
    }
    PreparedRandomAccessor* accessor = manager->getSystemRandomAccessor();
    if (accessor == nullptr) {
        return nullptr;
    }
    // The weights are added in 64 bits, so many large int weights do not overflow the sum.
    long long sum = 0;
    for (const auto& [number, weight] : rates) {
        sum += weight;
    }
    const float r = PreparedRandom::getInstance()->getRandom(*accessor);
    // The upper bound is held at 1 or more because std::clamp needs a low bound no greater than
    // the high one; a sum of 0 would break that.
    const float high = std::max(static_cast<float>(sum), 1.0f);
    // Maps the random number onto 1 to the sum of the weights. With a sum of 10 and r of 0.5, x is
    // 1 + 9 * 0.5 = 5.5; with a sum of 1, x is 1 whatever r is.
    const float x = std::clamp(1.0f + (static_cast<float>(sum) - 1.0f) * r, 1.0f, high);
    const int number = BattleLogics::randomChoiceFromRate(rates, x);
    for (engine::Ref* object : *candidates) {
        auto* candidate = dynamic_cast<BattleCharacter*>(object);
        if (candidate != nullptr && static_cast<int>(candidate->getCharacterNumber()) == number) {
            return candidate;
        }
    }
    return nullptr;
}

BattleCharacter* BattleTargetPicker::randomChoiceCharacter(engine::Array* candidates)
{
    BattleDataManager* manager = dataManager();
    PreparedRandomAccessor* accessor = manager != nullptr ? manager->getSystemRandomAccessor() : nullptr;
    return dynamic_cast<BattleCharacter*>(BattleLogics::chooseRandomObject(candidates, accessor));
}

engine::Array* BattleTargetPicker::ownSideOf(BattleCharacter* executor)
{
    return sideOf(executor, true);
}

engine::Array* BattleTargetPicker::opponentsOf(BattleCharacter* executor)
{
    return sideOf(executor, false);
}

engine::Array* BattleTargetPicker::sideOf(BattleCharacter* executor, bool own)
{
    BattleDataManager* manager = dataManager();
    if (executor == nullptr || manager == nullptr) {
        return engine::Array::create();
    }
    // True when the wanted side is the units. An enemy asking for its opponents gives false ==
    // false, so the units are taken; a unit asking for its opponents gives true == false, so the
    // enemies are.
    const bool units = (executor->getCharacterType() == BattleCharacter::CHARACTER_TYPE_UNIT) == own;
    return restrictToEnableTarget(units ? manager->getUnits() : manager->getEnemiesOfStage());
}

engine::Array* BattleTargetPicker::restrictToEnableTarget(engine::Array* characters)
{
    return TargetRestrictor().byEnabled(characters);
}

std::vector<CharacterCommand::Effect> BattleTargetPicker::effectsOf(const CharacterCommand* command)
{
    std::vector<CharacterCommand::Effect> effects;
    CharacterCommand::Effect effect;
    // getEffect ends the loop by returning false for the first index without an effect. A null
    // command gives an empty list.
    for (int i = 0; command != nullptr && command->getEffect(effect, i); ++i) {
        effects.push_back(effect);
    }
    return effects;
}

engine::Array* BattleTargetPicker::listOf(BattleCharacter* character)
{
    engine::Array* list = engine::Array::create();
    // A null character gives an empty list, so a pick that found nobody can be passed straight in.
    if (character != nullptr) {
        list->addObject(character);
    }
    return list;
}

engine::Array* BattleTargetPicker::pickOneFirstOfList(engine::Array* candidates)
{
    if (candidates == nullptr || candidates->count() == 0) {
        return engine::Array::create();
    }
    return listOf(dynamic_cast<BattleCharacter*>(candidates->getObjectAtIndex(0)));
}

engine::Array* BattleTargetPicker::pickOneRandom(engine::Array* candidates, BattleCharacter* character)
{
    // A given character is taken as it is, without a draw and without checking that it is among
    // the candidates.
    return listOf(character != nullptr ? character : randomChoiceCharacter(candidates));
}

engine::Array* BattleTargetPicker::pickRandomWithTapped(engine::Array* candidates, BattleCharacter* character,
                                                        int count)
{
    engine::Array* targets = engine::Array::create();
    for (int i = 0; i < count; ++i) {
        // The tapped character takes the first place only. Picked characters stay in the
        // candidates, so a count of 3 with a tap gives the tapped one and two draws, and the same
        // character may appear more than once.
        BattleCharacter* picked = i == 0 && character != nullptr ? character : randomChoiceCharacter(candidates);
        // A failed draw ends the loop and keeps the targets found so far. A count of 0 or less
        // gives an empty array.
        if (picked == nullptr) {
            break;
        }
        targets->addObject(picked);
    }
    return targets;
}

engine::Array* BattleTargetPicker::pickOneRandomByStatusEffect(CharacterCommand* command, engine::Array* candidates,
                                                               BattleCharacter* character, bool carrying)
{
    engine::Array* narrowed = TargetRestrictor().byStatusEffect(candidates, effectsOf(command), carrying);
    // When the status filter leaves nobody, the draw falls back to all the candidates so that the
    // command still finds a target. A given character overrides both lists.
    return pickOneRandom(narrowed->count() > 0 ? narrowed : candidates, character);
}

// Gives null for a type without a picker, so the result must be checked before use.
BattleTargetPicker* BattleTargetPicker::createForCommandType(int type)
{
    switch (type) {
    case COMMAND_TYPE_ATTACK:
        return AttackTargetPicker::create();
    case COMMAND_TYPE_RECOVERY:
        return RecoveryTargetPicker::create();
    case COMMAND_TYPE_BUFF:
        return BuffTargetPicker::create();
    case COMMAND_TYPE_DEBUFF:
        return DeBuffTargetPicker::create();
    case COMMAND_TYPE_STATUS:
        return StatusTargetPicker::create();
    case COMMAND_TYPE_STATUS_RECOVERY:
        return StatusRecoveryTargetPicker::create();
    case COMMAND_TYPE_SPECIAL:
        return SpecialTargetPicker::create();
    case COMMAND_TYPE_ATTACK_PLUS:
        return AttackPlusTargetPicker::create();
    case COMMAND_TYPE_RECOVERY_PLUS:
        return RecoveryPlusTargetPicker::create();
    case COMMAND_TYPE_TO_OPPONENT:
        return ToOpponentTargetPicker::create();
    case COMMAND_TYPE_TO_PARTY:
        return ToPartyTargetPicker::create();
    default:
        return nullptr;
    }
}
