/*
 * Runs a dequeued battle action as a phase machine: executeAction takes it from the queue, and
 * each update call then does the work of one phase. Inside an action two loops nest:
 * startCommandDirections and checkPlayingDirections alternate until no batch is left, and
 * finishAction goes back to startAction until no executable action id is left. Regeneration is
 * shown before those loops and poison after them, both through playAbnormalDamage. Game data
 * changes in finishAction and completeAction, not while the directions play. The phases share the
 * retained running action, the retained directions and _phase, so a method that replaces one of
 * them must leave the others fitting.
 */
#include "Battle/Action/BattleActionDirector.h"

#include "Battle/AT/BattleATLayer.h"
#include "Battle/Action/ActionDataConverter.h"
#include "Battle/Action/ActionItem.h"
#include "Battle/Action/ActionItemOperator.h"
#include "Battle/Action/BattleCommandDirectionData.h"
#include "Battle/Action/BattleDirectionsAbnormalDamage.h"
#include "Battle/Action/BattleEffectCreator.h"
#include "Battle/Action/BattleLayerEffect.h"
#include "Battle/Action/DirectionData.h"
#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/BattleActionData.h"
#include "Battle/BattleActionQueue.h"
#include "Battle/BattleActionResultData.h"
#include "Battle/BattleBuffEffect.h"
#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleLogics.h"
#include "Battle/BattleTrace.h"
#include "Battle/CharacterCommand.h"
#include "Battle/PartyData.h"
#include "Battle/Stage/BattleCharacterLayer.h"
#include "Battle/Stage/BattleCombo.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/StatusEffect.h"
#include "Battle/Step/BStepID.h"
#include "Battle/Step/BattleStepContext.h"
#include "Battle/System.h"
#include "Core/Text/StringTranslator.h"
#include "Core/Widget/SpriteBar.h"
#include "engine/base/Array.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Random.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

// Null when there is no battle layer. checkPlayingDirections reads that as nothing left to wait
// for, so the phases still move on without a screen.
ActionItemOperator* actionItemOperator()
{
    BattleLayer* layer = BattleStepContext::battleLayer();
    return layer ? layer->getActionItemOperator() : nullptr;
}

// Without a translator the text is empty, so callers can join the result without a check.
std::string message(const char* key)
{
    StringTranslator* translator = StringTranslator::sharedInstance();
    return translator ? translator->getString(key) : std::string();
}

// The slot takes the object (retained) and lets the one it held go.
template <typename T> void holdRetained(T*& slot, T* object)
{
    // The new object is retained before the old one is released. If both are the same object and
    // this slot holds its last reference, the opposite order would destroy it before it is stored
    // again.
    if (object) {
        object->retain();
    }
    if (slot) {
        slot->release();
    }
    slot = object;
}

// Which phase a waiting phase moves to once its items have played, indexed by phase minus 4.
constexpr unsigned char kNextPhaseAfterWaiting[] = {5, 10, 10, 10, 9, 10, 10, 10, 13};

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

// Storing null through the setters releases whatever the two slots still hold, which covers a
// director destroyed in the middle of an action.
BattleActionDirector::~BattleActionDirector()
{
    setRunningDirectionData(nullptr);
    setRunningAction(nullptr);
}

void BattleActionDirector::setRunningDirectionData(BattleCommandDirectionData* directions)
{
    holdRetained(_runningDirections, directions);
}

void BattleActionDirector::setRunningAction(BattleActionData* action)
{
    holdRetained(_runningAction, action);
}

// Three outcomes follow a dequeue: an executable action enters the setup phase, one whose executor
// has an abnormal effect shows its remaining turns and enters the same phase, and any other is
// completed at once. In the last case completeAction may already have started the following queued
// action, so a false result does not prove that the director is idle.
bool BattleActionDirector::executeAction()
{
    BattleDataManager* data = BattleStepContext::dataManager();
    BattleActionQueue* queue = data ? data->getActionQueue() : nullptr;
    // The queue is asked whether it holds data before it is dequeued; a missing data manager, a
    // missing queue and an empty queue all end in the same false result.
    BattleActionData* action = queue && queue->isKeepingData() ? queue->dequeue() : nullptr;
    if (!action) {
        return false;
    }
    setRunningAction(action);
    BattleCharacter* executor = data->getCharacterByNumber(action->getActionCharaNumber());
    if (action->isExecutable()) {
        BattleATLayer* gauge = BattleStepContext::atLayer();
        // The icon is moved only for numbers above 0, which also keeps a negative number from
        // turning into a huge unsigned one.
        if (gauge && action->getActionCharaNumber() > 0) {
            gauge->placeIconAtActionEnd(static_cast<unsigned int>(action->getActionCharaNumber()));
        }
        _phase = PHASE_SETUP_ACTION;
        return true;
    }
    // The stopped executor still goes through all the phases: startAction finds the action not
    // executable and skips to the executed directions, so regeneration and poison are still shown
    // for a turn in which no command runs.
    if (executor && executor->isAddedAbnormalEffect()) {
        playRemainingTurnOfAbnormalEffect(executor);
        _phase = PHASE_SETUP_ACTION;
        return true;
    }
    completeAction();
    return false;
}

// One call handles one phase, and a phase set here is acted on in the next call. The standby and
// finish phases that only assign the next one therefore each take a call of their own.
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
        startStartingDirections();
        break;
    case PHASE_RUNNING_STARTING_DIRECTIONS:
    case PHASE_RUNNING_DIRECTIONS:
    case PHASE_RUNNING_EXECUTED_DIRECTIONS:
        checkPlayingDirections();
        break;
    case PHASE_FINISH_STARTING_DIRECTIONS:
        _phase = PHASE_START_ACTION;
        break;
    case PHASE_START_ACTION:
        startAction();
        break;
    case PHASE_START_COMMAND_DIRECTIONS:
        startCommandDirections();
        break;
    case PHASE_FINISH_COMMAND_DIRECTIONS:
        _phase = PHASE_START_COMMAND_DIRECTIONS;
        break;
    case PHASE_FINISH_ACTION:
        finishAction();
        break;
    case PHASE_START_EXECUTED_DIRECTIONS:
        startExecutedDirections();
        break;
    case PHASE_FINISH_EXECUTED_DIRECTIONS:
        _phase = PHASE_COMPLETE_ACTION;
        break;
    case PHASE_COMPLETE_ACTION:
        completeAction();
        break;
    default:
        // Between actions nothing runs; an unknown phase of a running action ends it.
        if (_runningAction) {
            _phase = PHASE_COMPLETE_ACTION;
        }
        break;
    }
}

// Runs once per action, before its first direction. The action's statuses are put to standby
// before the layers are prepared, and both happen ahead of any call to getExecutableActionID in
// startAction.
void BattleActionDirector::setupAction()
{
    if (_runningAction) {
        _runningAction->setupToStandByOfAllActionStatus();
    }
    if (BattleLayerManager* layers = BattleStepContext::layerManager()) {
        layers->setupForBeforeAction();
    }
    _phase = PHASE_STANDBY_ACTION;
}

void BattleActionDirector::startStartingDirections()
{
    BattleDataManager* data = BattleStepContext::dataManager();
    BattleCharacter* executor =
        data && _runningAction ? data->getCharacterByNumber(_runningAction->getActionCharaNumber()) : nullptr;
    // A damage of -1 stands for no action, and the check below turns down negative values, while 0
    // is still played. If the effect is missing or no batch comes out of it, the waiting phase is
    // skipped.
    const int damage = _runningAction ? _runningAction->getExecutorAbnormalDamage(StatusEffect::Abnormal::REGENE) : -1;
    if (executor && executor->isAddedAbnormalEffect(StatusEffect::Abnormal::REGENE) && damage >= 0 &&
        playAbnormalDamage(executor, StatusEffect::Abnormal::REGENE, damage)) {
        _phase = PHASE_RUNNING_STARTING_DIRECTIONS;
        return;
    }
    _phase = PHASE_START_ACTION;
}

bool BattleActionDirector::playAbnormalDamage(BattleCharacter* character, int abnormalId, int damage)
{
    BattleDirectionsAbnormalDamage* directions = BattleDirectionsAbnormalDamage::create();
    if (!directions) {
        return false;
    }
    directions->createDirections(character, abnormalId, damage);
    engine::Array* batch = directions->getExecutableDirections();
    // An empty batch gives false so that the caller skips its waiting phase. Only this one batch
    // is fetched; unlike command directions, the abnormal damage is not asked for a second one.
    if (!batch || batch->count() == 0) {
        return false;
    }
    playDirections(batch);
    return true;
}

// Entered once for each action id: finishAction marks the id as executed and returns here, and -1
// from getExecutableActionID leaves the loop. A null running action also gives -1, so the
// isExecutable call after it is not reached with a null pointer.
void BattleActionDirector::startAction()
{
    const int actionId = _runningAction ? _runningAction->getExecutableActionID() : -1;
    if (actionId == -1 || !_runningAction->isExecutable()) {
        _phase = PHASE_START_EXECUTED_DIRECTIONS;
        return;
    }
    CharacterCommand* command = _runningAction->getCommand(actionId);
    engine::Array* results = _runningAction->getResults(actionId);
    const int executor = _runningAction->getActionCharaNumber();
    BattleCommandDirectionData* directions = BattleCommandDirectionData::create();
    if (directions) {
        directions->createDirections(command, results, static_cast<unsigned>(executor));
    }
    // If no directions could be created, null is stored here. startCommandDirections then finds no
    // batch and goes straight to finishAction, so the results are applied even though nothing was
    // shown.
    setRunningDirectionData(directions);
    // The trace is written before the rivals' counts and the combo are reset, so it sees the
    // battle data as it was when the command began.
    BattleTrace::actionStarted(BattleStepContext::dataManager(), executor, command, results);
    doSomethingToRivals(results, executor);
    if (BattleLayerManager* layers = BattleStepContext::layerManager()) {
        layers->setupForBeforePlay();
    }
    _phase = PHASE_START_COMMAND_DIRECTIONS;
}

void BattleActionDirector::doSomethingToRivals(engine::Array* results, int executorNumber)
{
    BattleDataManager* data = BattleStepContext::dataManager();
    if (!data) {
        return;
    }
    // The sides are handled differently: a unit's action resets the enemies' counts and leaves the
    // combo alone, while an enemy's action resets the units' counts and clears the combo hits only
    // if a result targets a unit. An enemy that acts only on its own side keeps the combo running.
    if (BattleCharacter::isUnitNumber(static_cast<unsigned int>(executorNumber))) {
        resetContinuousActions(data->getEnemiesOfStage());
        return;
    }
    resetContinuousActions(data->getUnits());
    if (isTargetingRivals(results, executorNumber) && data->getComboData()) {
        data->getComboData()->resetHit();
    }
}

// One matching result is enough, so a command that touches both sides counts as targeting rivals.
// A null list counts as targeting nobody.
bool BattleActionDirector::isTargetingRivals(engine::Array* results, int executorNumber)
{
    if (!results) {
        return false;
    }
    for (engine::Ref* object : *results) {
        auto* result = dynamic_cast<BattleActionResultData*>(object);
        if (result && BattleCharacter::isRivalNumber(static_cast<unsigned int>(executorNumber),
                                                     static_cast<unsigned int>(result->getTargetNumber()))) {
            return true;
        }
    }
    return false;
}

// Called again after each batch has played. Every call asks the running directions for the next
// executable batch, and an empty or null one is the signal that the command is over.
void BattleActionDirector::startCommandDirections()
{
    engine::Array* batch = _runningDirections ? _runningDirections->getExecutableDirections() : nullptr;
    if (!batch || batch->count() == 0) {
        _phase = PHASE_FINISH_ACTION;
        return;
    }
    playDirections(batch);
    _phase = PHASE_RUNNING_DIRECTIONS;
}

void BattleActionDirector::checkPlayingDirections()
{
    ActionItemOperator* items = actionItemOperator();
    if (items && !items->isFinished()) {
        return;
    }
    // The table starts at phase 4, so the three waiting phases 4, 8 and 12 give indexes 0, 4 and 8
    // and move to 5, 9 and 13. The entries between them hold 10, the finish phase, which is also
    // used for an index outside the table. Renumbering Phase means changing this table with it.
    const int index = static_cast<int>(_phase) - PHASE_RUNNING_STARTING_DIRECTIONS;
    const bool inTable = index >= 0 && index < static_cast<int>(sizeof(kNextPhaseAfterWaiting));
    _phase = static_cast<Phase>(inTable ? kNextPhaseAfterWaiting[index] : static_cast<int>(PHASE_FINISH_ACTION));
}

void BattleActionDirector::playDirections(engine::Array* batch)
{
    if (!batch) {
        return;
    }
    // All directions of the batch put their properties in one list and so become one action item.
    // The operator then has a single item to finish before the phase moves on.
    engine::Array* properties = engine::Array::create();
    for (engine::Ref* object : *batch) {
        if (auto* direction = dynamic_cast<DirectionData*>(object)) {
            createPlayData(direction, properties);
        }
    }
    // With no properties nothing is handed to the operator, yet the caller still enters its
    // waiting phase. That phase ends as soon as the operator reports itself finished.
    if (properties->count() == 0) {
        return;
    }
    ActionItemOperator* items = actionItemOperator();
    ActionItem* item = ActionItem::create(properties);
    if (!items || !item) {
        return;
    }
    // The item is started before the operator gets it, so it is already running when
    // checkPlayingDirections next asks.
    item->start();
    items->add(item);
}

// Each converter is given the same list, so one direction can add properties of several kinds, in
// the order of these calls.
void BattleActionDirector::createPlayData(DirectionData* direction, engine::Array* properties)
{
    ActionDataConverter::motionToList(direction, properties);
    ActionDataConverter::effectToList(direction, properties);
    ActionDataConverter::damageToList(direction, properties);
    ActionDataConverter::dropHpToList(direction, properties);
    ActionDataConverter::dropMpToList(direction, properties);
    ActionDataConverter::bgToList(direction, properties);
    ActionDataConverter::transformationToList(direction, properties);
}

// The poison counterpart of startStartingDirections, reached once no action id is left to run.
// Without an executor, the effect or a damage of 0 or more, the action completes with no further
// change to the layers.
void BattleActionDirector::startExecutedDirections()
{
    BattleDataManager* data = BattleStepContext::dataManager();
    BattleCharacter* executor =
        data && _runningAction ? data->getCharacterByNumber(_runningAction->getActionCharaNumber()) : nullptr;
    int damage = _runningAction ? _runningAction->getExecutorAbnormalDamage(StatusEffect::Abnormal::POISON) : -1;
    if (!executor || !executor->isAddedAbnormalEffect(StatusEffect::Abnormal::POISON) || damage < 0) {
        _phase = PHASE_COMPLETE_ACTION;
        return;
    }
    BattleLayerManager* layers = BattleStepContext::layerManager();
    BattleStageLayer* stage = layers ? layers->getStageLayer() : nullptr;
    BattleCharacterLayer* view = stage ? stage->getCharacterLayerByNo(executor->getCharacterNumber()) : nullptr;
    // The bar is consulted only for units that have a view with an HP bar; for enemies the damage
    // is shown as the action gives it. Only the local number changes here, not the character's HP.
    if (executor->isUnit() && view && view->getHpBar()) {
        // The shown number never takes the bar below 1 (the rules leave poisoned units alive), and
        // a bar already at 0 shows no negative damage.
        const int bar = static_cast<int>(view->getHpBar()->getCurrentValue());
        if (bar < damage) {
            damage = std::max(0, static_cast<int>(view->getHpBar()->getCurrentValue() - 1.0f));
        }
    }
    if (layers) {
        layers->setupForBeforePlay();
    }
    _phase = playAbnormalDamage(executor, StatusEffect::Abnormal::POISON, damage) ? PHASE_RUNNING_EXECUTED_DIRECTIONS
                                                                                  : PHASE_COMPLETE_ACTION;
}

// Applies what the command did after its last batch has played. The order matters: results go into
// the characters first, then the finish update and the party update run, and only then do the
// layers read the outcome. Finally the played items are cleared and the id is marked as executed
// before control returns to startAction.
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
    BattleDataManager* data = BattleStepContext::dataManager();
    if (data) {
        data->updateCharacterDataForFinishAction(_runningAction, actionId);
        if (Battle::PartyData* party = data->getPartyData()) {
            party->update();
        }
        // The command's party buffs are added after party->update(), so that call does not touch a
        // buff created by the same command.
        applyToParty(command, data->getCharacterByNumber(executorNumber));
    }
    if (BattleLayerManager* layers = BattleStepContext::layerManager()) {
        layers->applyFinishActionResultsOnLayer(results, executorNumber);
        layers->setupForAfterPlay();
    }
    setRunningDirectionData(nullptr);
    if (ActionItemOperator* items = actionItemOperator()) {
        items->clearAll();
    }
    // This has to come before the return to startAction, which picks the next id by asking the
    // action what is still executable.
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
    // All results are applied before any wait-back is set, so a target hit several times gets a
    // single value. Results for target 3 with wait-backs 0.2 and 0.5 leave 0.5 in the map; since
    // each entry starts at 0, a negative value never gets through.
    for (engine::Ref* object : *results) {
        auto* result = dynamic_cast<BattleActionResultData*>(object);
        if (!result) {
            continue;
        }
        BattleLogics::applyActionResultData(result, command);
        float& back = waitBacks.try_emplace(static_cast<unsigned int>(result->getTargetNumber()), 0.0f).first->second;
        back = std::max(back, result->getWaitBack());
    }
    BattleDataManager* data = BattleStepContext::dataManager();
    if (!data) {
        return;
    }
    for (const auto& [number, back] : waitBacks) {
        BattleCharacter* target = data->getCharacterByNumber(static_cast<int>(number));
        if (!target) {
            continue;
        }
        target->setWaitBack(back);
        // This runs once per target, not once per result: three hits of one command on the same
        // rival raise its received attack count with one call. The wait is then worked out from
        // the count just updated.
        if (BattleCharacter::isRivalNumber(static_cast<unsigned int>(executorNumber), number)) {
            target->updateReceivedAttackCount();
            target->updateWaitForReceivedAttackCount(target->getReceivedAttackCount());
        }
    }
}

void BattleActionDirector::applyToParty(CharacterCommand* command, BattleCharacter* executor)
{
    BattleDataManager* data = BattleStepContext::dataManager();
    Battle::PartyData* party = data ? data->getPartyData() : nullptr;
    if (!command || !executor || !party) {
        return;
    }
    std::vector<CharacterCommand::Effect> effects;
    command->getEffects(effects, CharacterCommand::EFFECT_CATEGORY_BUFF);
    // Each effect of the buff category that acts on a party becomes a buff of its own; the others
    // are passed over here.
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
            // These two lines must follow the general setters, because they overwrite the effect
            // value and the zero wait set above. The turn and the percentage stay as set there.
            buff->setEffectValue(command->getAttack());
            buff->setEffectiveWait(effect.percentage);
        }
        // The executor's own side receives the buff: pack 1 for units, pack 2 for everyone else.
        party->referPackByForce(executor->isUnit() ? 1 : 2).effect.addBuff(buff);
    }
}

// Ends the running action, then either starts the next queued one or hands the turn to the step
// machine. An action that cannot run is completed from within executeAction, so a row of such
// actions is worked off by these two methods calling each other, one dequeue per level.
void BattleActionDirector::completeAction()
{
    BattleActionData* action = _runningAction;
    if (!action) {
        _phase = PHASE_NONE;
        return;
    }
    // The extra reference keeps the action valid when setRunningAction(nullptr) gives up the
    // director's own. It is paired with the release below, so no return may be put between the
    // two.
    action->retain();
    const int executorNumber = action->getActionCharaNumber();
    if (BattleLogics* rules = BattleStepContext::logics()) {
        rules->updateForActionEnd(action);
    }
    if (BattleLayerManager* layers = BattleStepContext::layerManager()) {
        layers->updateUnitStatusLayer(executorNumber, action);
        layers->setupForAfterAction();
    }
    const bool forcing = action->isForcing();
    setRunningAction(nullptr);
    action->release();
    // The phase is cleared before executeAction is called, because a newly started action sets its
    // own phase there and a later reset would stop it.
    _phase = PHASE_NONE;

    BattleDataManager* data = BattleStepContext::dataManager();
    BattleActionQueue* queue = data ? data->getActionQueue() : nullptr;
    if (queue && queue->isKeepingData()) {
        // The next action starts in this frame; one that ends at once hands the turn on itself.
        executeAction();
        // Returning here keeps the step change to one: if the started action ended at once, the
        // nested call has already dealt with the queue or changed the step.
        return;
    }
    Battle::System* system = BattleStepContext::system();
    if (!system) {
        return;
    }
    // Reached only with the queue empty, so the executor and the forcing flag are those of the
    // last action. The save request is made only when that action belonged to a unit.
    if (BattleCharacter::isUnitNumber(static_cast<unsigned int>(executorNumber))) {
        system->setNeedToSave(true);
    }
    system->changeStep(forcing ? BStepID::BATTLE_FORCE_ACTION_FINISH : BStepID::BATTLE_FINISH_ACTION);
}

void BattleActionDirector::playRemainingTurnOfAbnormalEffect(BattleCharacter* character)
{
    if (!character) {
        return;
    }
    // Gives -1 for an effect the character does not have, which keeps it apart from an effect with
    // 0 turns left.
    const auto turnsOf = [character](int id) {
        BattleAbnormalEffect* effect = character->getAddedAbnormalEffect(id);
        return effect ? effect->getEffectiveTurn() : -1;
    };
    const int petrify = turnsOf(StatusEffect::Abnormal::PETRIFY);
    const int sleep = turnsOf(StatusEffect::Abnormal::SLEEP);
    const int paralysis = turnsOf(StatusEffect::Abnormal::PARALYSIS);
    int type = StatusEffect::Abnormal::PETRIFY;
    int count = petrify;
    // Petrify wins if it has more than one turn left, then sleep, then paralysis. Petrify 3 with
    // sleep 5 shows petrify 3; petrify 1 with sleep 2 shows sleep 2; sleep 1 with paralysis 3
    // shows paralysis 3. With none of them, the -1 becomes 0 and nothing is shown.
    if (petrify <= 1) {
        if (sleep >= 0) {
            type = StatusEffect::Abnormal::SLEEP;
            count = sleep;
        } else {
            count = std::max(petrify, 0);
        }
        if (count <= 1 && paralysis >= 0) {
            type = StatusEffect::Abnormal::PARALYSIS;
            count = paralysis;
        }
    }
    if (count <= 0) {
        return;
    }
    BattleStageLayer* stage = BattleStepContext::stageLayer();
    BattleLayerEffect* serif =
        BattleEffectCreator::createCharacterSerifEffect(character, 0.0f, 1.5f, getSerifOfAbnormalEffect(type, count));
    if (serif && stage && stage->getCharacterInfoLayer()) {
        serif->execute(stage->getCharacterInfoLayer());
    }
}

std::string BattleActionDirector::getSerifOfAbnormalEffect(int type, int count)
{
    if (count <= 1) {
        static constexpr const char* kOneTurnKeys[] = {"BattleActionDirector_001", "BattleActionDirector_002",
                                                       "BattleActionDirector_003"};
        // A draw from 0 up to 1 becomes a number from 1 to 12, with the minimum capping a draw of
        // exactly 1. Each remainder of 3 comes from four of the twelve numbers, so the lines are
        // equally likely: 0.5 gives 7, remainder 1, the second key. The effect type plays no part
        // here.
        const int n = std::min(12, static_cast<int>(1.0 + engine::Random::drand48() * 12.0));
        return message(kOneTurnKeys[n % 3]);
    }
    const int turns = adjustTurnOfAbnormalStateSerif(count);
    // Builds one piece per turn: turns - 1 copies of the step, then the closing piece. Sleep with
    // 4 turns is three times the first text and once the second, and counts above 10 read the same
    // as 10.
    const auto repeated = [turns](const std::string& step, const std::string& last) {
        std::string text;
        for (int i = 0; i < turns - 1; ++i) {
            text += step;
        }
        return text + last;
    };
    switch (type) {
    case StatusEffect::Abnormal::SLEEP:
        return repeated(message("BattleActionDirector_006"), message("BattleActionDirector_007"));
    case StatusEffect::Abnormal::PARALYSIS:
        return repeated(message("BattleActionDirector_004"), message("BattleActionDirector_005"));
    case StatusEffect::Abnormal::PETRIFY:
        // Three turns give "( . . )", two dots and the closing bracket; ten or more give nine
        // dots.
        return "( " + repeated(". ", ")");
    default:
        return "@#$%&?!";
    }
}

namespace {

// The character must not be null. The three callers make sure of it by returning null when there
// is no character data, which includes the case of no character.
engine::Dictionary* dropEffect(BattleCharacter* character, int type, int value)
{
    engine::Dictionary* drop = engine::Dictionary::create();
    drop->setObject(engine::Integer::create(type), "drop_type");
    drop->setObject(engine::Integer::create(value), "drop_value");
    drop->setObject(engine::Integer::create(static_cast<int>(character->getCharacterNumber())), "damage_target_no");
    return drop;
}

} // namespace

engine::Dictionary* BattleActionDirector::createSilverCoinDropEffect(BattleCharacter* character)
{
    Character* master = character ? character->getCharacterData() : nullptr;
    return master ? dropEffect(character, 3, master->getPoint()) : nullptr;
}

engine::Dictionary* BattleActionDirector::createManaDropEffect(BattleCharacter* character)
{
    Character* master = character ? character->getCharacterData() : nullptr;
    return master ? dropEffect(character, 4, master->getMana()) : nullptr;
}

engine::Dictionary* BattleActionDirector::createTresureBoxDropEffect(BattleCharacter* character)
{
    Character* master = character ? character->getCharacterData() : nullptr;
    // A drop item id of 0 means that there is no box. The other two drops are created even when
    // their amount is 0.
    if (!master || master->getDropItemID() == 0) {
        return nullptr;
    }
    // The value is fixed at 1 for a box, and only this kind of drop carries "drop_rare".
    engine::Dictionary* drop = dropEffect(character, 5, 1);
    drop->setObject(engine::Integer::create(master->getDropItemRare()), "drop_rare");
    return drop;
}
