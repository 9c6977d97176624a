#include "Battle/Action/BattleActionDirector.h"

#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/BattleActionData.h"
#include "Battle/BattleActionQueue.h"
#include "Battle/BattleActionResultData.h"
#include "Battle/BattleBuffEffect.h"
#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleLogics.h"
#include "Battle/CharacterCommand.h"
#include "Battle/PartyData.h"
#include "Battle/Stage/BattleCombo.h"
#include "Battle/StatusEffect.h"
#include "Battle/Step/BStepID.h"
#include "Battle/System.h"
#include "engine/base/Array.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

Battle::System* battleSystem()
{
    return Battle::System::sharedSystem();
}

BattleDataManager* dataManager()
{
    Battle::System* system = battleSystem();
    return system ? system->getDataManager() : nullptr;
}

BattleLayerManager* layerManager()
{
    Battle::System* system = battleSystem();
    return system ? system->getLayerManager() : nullptr;
}

BattleLogics* logics()
{
    Battle::System* system = battleSystem();
    return system ? system->getLogics() : nullptr;
}

// Resets the continuous-action count of every battle character of the list.
void resetContinuousActions(engine::Array* characters)
{
    if (!characters) {
        return;
    }
    for (engine::Ref* object : *characters) {
        if (auto* character = dynamic_cast<BattleCharacter*>(object)) {
            character->resetContinuousActionCount();
        }
    }
}

} // namespace

BattleActionDirector::~BattleActionDirector()
{
    setRunningAction(nullptr);
}

void BattleActionDirector::setRunningAction(BattleActionData* action)
{
    if (action) {
        action->retain();
    }
    if (_runningAction) {
        _runningAction->release();
    }
    _runningAction = action;
}

bool BattleActionDirector::executeAction()
{
    BattleDataManager* data = dataManager();
    BattleActionQueue* queue = data ? data->getActionQueue() : nullptr;
    BattleActionData* action = queue && queue->isKeepingData() ? queue->dequeue() : nullptr;
    if (!action) {
        return false;
    }
    setRunningAction(action);
    BattleCharacter* executor = data->getCharacterByNumber(action->getActionCharaNumber());
    if (action->isExecutable() || (executor && executor->isAddedAbnormalEffect())) {
        _phase = PHASE_SETUP_ACTION;
        return true;
    }
    completeAction();
    return false;
}

void BattleActionDirector::update(float /*dt*/)
{
    switch (_phase) {
    case PHASE_SETUP_ACTION:
        setupAction();
        break;
    case PHASE_STANDBY_ACTION:
        _phase = PHASE_START_STARTING_DIRECTIONS;
        break;
    case PHASE_START_STARTING_DIRECTIONS:
        // No regeneration direction to show: straight on to the command.
        _phase = PHASE_START_ACTION;
        break;
    case PHASE_START_ACTION:
        startAction();
        break;
    case PHASE_FINISH_ACTION:
        finishAction();
        break;
    case PHASE_START_EXECUTED_DIRECTIONS:
        // No poison direction to show.
        _phase = PHASE_COMPLETE_ACTION;
        break;
    case PHASE_COMPLETE_ACTION:
        completeAction();
        break;
    default:
        // Between actions nothing runs; a phase this form does not play ends the action.
        if (_runningAction) {
            _phase = PHASE_COMPLETE_ACTION;
        }
        break;
    }
}

void BattleActionDirector::setupAction()
{
    if (_runningAction) {
        _runningAction->setupToStandByOfAllActionStatus();
    }
    if (BattleLayerManager* layers = layerManager()) {
        layers->setupForBeforeAction();
    }
    _phase = PHASE_STANDBY_ACTION;
}

void BattleActionDirector::startAction()
{
    const int actionId = _runningAction ? _runningAction->getExecutableActionID() : -1;
    if (actionId == -1 || !_runningAction->isExecutable()) {
        _phase = PHASE_START_EXECUTED_DIRECTIONS;
        return;
    }
    engine::Array* results = _runningAction->getResults(actionId);
    const int executor = _runningAction->getActionCharaNumber();
    if (BattleDataManager* data = dataManager()) {
        if (BattleCharacter::isUnitNumber(static_cast<unsigned int>(executor))) {
            resetContinuousActions(data->getEnemiesOfStage());
        } else {
            resetContinuousActions(data->getUnits());
            bool targetsRivals = false;
            if (results) {
                for (engine::Ref* object : *results) {
                    auto* result = dynamic_cast<BattleActionResultData*>(object);
                    targetsRivals = targetsRivals ||
                                    (result && BattleCharacter::isRivalNumber(
                                                   static_cast<unsigned int>(executor),
                                                   static_cast<unsigned int>(result->getTargetNumber())));
                }
            }
            if (targetsRivals && data->getComboData()) {
                data->getComboData()->resetHit();
            }
        }
    }
    if (BattleLayerManager* layers = layerManager()) {
        layers->setupForBeforePlay();
    }
    // No command directions to hand over: the results are applied in the next frame.
    _phase = PHASE_FINISH_ACTION;
}

void BattleActionDirector::finishAction()
{
    const int actionId = _runningAction ? _runningAction->getRunningActionID() : -1;
    if (!_runningAction || actionId == -1) {
        _phase = PHASE_START_EXECUTED_DIRECTIONS;
        return;
    }
    CharacterCommand* command = _runningAction->getCommand(actionId);
    engine::Array* results = _runningAction->getResults(actionId);
    const int executorNumber = _runningAction->getActionCharaNumber();
    applyFinishActionResults(results, command, executorNumber);
    BattleDataManager* data = dataManager();
    if (data) {
        data->updateCharacterDataForFinishAction(_runningAction, actionId);
        if (Battle::PartyData* party = data->getPartyData()) {
            party->update();
        }
        applyToParty(command, data->getCharacterByNumber(executorNumber));
    }
    if (BattleLayerManager* layers = layerManager()) {
        layers->applyFinishActionResultsOnLayer(results, executorNumber);
        layers->setupForAfterPlay();
    }
    _runningAction->setToExecutedOfRunningActionID();
    _phase = PHASE_START_ACTION;
}

void BattleActionDirector::applyFinishActionResults(engine::Array* results, CharacterCommand* command,
                                                    int executorNumber)
{
    if (!results) {
        return;
    }
    // Ordered by target number, each with the largest wait-back any result gave it.
    std::map<unsigned int, float> waitBacks;
    for (engine::Ref* object : *results) {
        auto* result = dynamic_cast<BattleActionResultData*>(object);
        if (!result) {
            continue;
        }
        BattleLogics::applyActionResultData(result, command);
        float& back = waitBacks.try_emplace(static_cast<unsigned int>(result->getTargetNumber()), 0.0f).first->second;
        back = std::max(back, result->getWaitBack());
    }
    BattleDataManager* data = dataManager();
    if (!data) {
        return;
    }
    for (const auto& [number, back] : waitBacks) {
        BattleCharacter* target = data->getCharacterByNumber(static_cast<int>(number));
        if (!target) {
            continue;
        }
        target->setWaitBack(back);
        if (BattleCharacter::isRivalNumber(static_cast<unsigned int>(executorNumber), number)) {
            target->updateReceivedAttackCount();
            target->updateWaitForReceivedAttackCount(target->getReceivedAttackCount());
        }
    }
}

void BattleActionDirector::applyToParty(CharacterCommand* command, BattleCharacter* executor)
{
    BattleDataManager* data = dataManager();
    Battle::PartyData* party = data ? data->getPartyData() : nullptr;
    if (!command || !executor || !party) {
        return;
    }
    std::vector<CharacterCommand::Effect> effects;
    command->getEffects(effects, CharacterCommand::EFFECT_CATEGORY_BUFF);
    for (const CharacterCommand::Effect& effect : effects) {
        if (!StatusEffect::Buff::isEffectiveToParty(effect.typeId)) {
            continue;
        }
        BattleBuffEffect* buff = BattleBuffEffect::create(effect.typeId);
        if (!buff) {
            continue;
        }
        buff->setEffectValue(effect.value);
        buff->setEffectiveTurn(effect.turn);
        buff->setEffectiveWait(0.0f);
        buff->setPercentage(effect.percentage);
        // The wall holds the command's attack and lasts the effect's percentage as its wait.
        if (effect.typeId == 6) {
            buff->setEffectValue(command->getAttack());
            buff->setEffectiveWait(effect.percentage);
        }
        party->referPackByForce(executor->isUnit() ? 1 : 2).effect.addBuff(buff);
    }
}

void BattleActionDirector::completeAction()
{
    BattleActionData* action = _runningAction;
    if (!action) {
        _phase = PHASE_NONE;
        return;
    }
    action->retain();
    const int executorNumber = action->getActionCharaNumber();
    if (BattleLogics* rules = logics()) {
        rules->updateForActionEnd(action);
    }
    if (BattleLayerManager* layers = layerManager()) {
        layers->updateUnitStatusLayer(executorNumber, action);
        layers->setupForAfterAction();
    }
    const bool forcing = action->isForcing();
    setRunningAction(nullptr);
    action->release();
    _phase = PHASE_NONE;

    BattleDataManager* data = dataManager();
    BattleActionQueue* queue = data ? data->getActionQueue() : nullptr;
    if (queue && queue->isKeepingData()) {
        // The next action starts in this frame; one that ends at once hands the turn on itself.
        executeAction();
        return;
    }
    Battle::System* system = battleSystem();
    if (!system) {
        return;
    }
    if (BattleCharacter::isUnitNumber(static_cast<unsigned int>(executorNumber))) {
        system->setNeedToSave(true);
    }
    system->changeStep(forcing ? BStepID::BATTLE_FORCE_ACTION_FINISH : BStepID::BATTLE_FINISH_ACTION);
}
