/*
 * Drives one battle step through its life: made by the creator, initialised, updated first once
 * and then each frame, and terminated when it names a successor. update() asks the step for its
 * next id after its update and passes a valid one to toStep(), which terminates the old step and
 * lets setStep() install the new one. The progressor owns one reference to its creator and one to
 * its step.
 */
#include "Battle/Step/BattleStepProgressors.h"

#include "Battle/BattleTrace.h"
#include "Battle/Step/BattleStep.h"
#include "Battle/Step/BattleStepContext.h"
#include "Battle/Step/BattleStepCreator.h"

#include <array>

namespace {

// Indexed by the numeric id, so the order must match BStepID exactly. Too many names fail to
// compile, but too few leave null pointers at the end, which getStepString() would then read.
constexpr std::array<const char*, kBStepIDLast + 1> kStepNames = {
    "INVALID",
    "INIT",
    "SETUP_STAGE",
    "ENTER_STAGE_UNITS",
    "FIRST_CHANGE_UNIT",
    "SETUP_PARTY_STATUS",
    "SETUP_STAGE_INFO",
    "ENTER_STAGE_ENEMIES",
    "TALK",
    "BATTLE_START",
    "BATTLE_PROGRESS_AT",
    "BATTLE_IN_ACTION",
    "BATTLE_FINISH_ACTION",
    "BATTLE_FORCE_ACTION_INIT",
    "BATTLE_FORCE_ACTION_FINISH",
    "BATTLE_PAUSE",
    "BATTLE_PAUSE_CANCEL",
    "BATTLE_RECOVER_DROP_COLLECT",
    "END_TALK",
    "BATTLE_DEAD",
    "BATTLE_DROP_COLLECT",
    "BATTLE_CHANGE_UNIT",
    "BATTLE_END",
    "BATTLE_END_BY_TURN",
    "BATTLE_END_BY_WAIT",
    "BATTLE_END_BY_TIME",
    "BATTLE_FORCE_END",
    "STAGE_WIN",
    "NEXT_STAGE",
    "CLEAR",
    "CLEAR_TIME",
    "CLEAR_DIRECTION",
    "CONTINUE",
    "GAME_OVER",
    "DRAW",
    "RESURRECTION",
    "BATTLE_AFTER_EFFECT",
    "END",
    "BACK_TO_TOP",
    "GO_TO_WEB",
    "FAILED_LOAD_DATA",
    "PVP_UNITS_STATUS",
    "PVP_STAGE_INFO",
};

} // namespace

// Releases the step without terminate(), which runs only in toStep().
BattleStepProgressors::~BattleStepProgressors()
{
    if (_currentStep) {
        _currentStep->release();
        _currentStep = nullptr;
    }
    if (_stepCreator) {
        _stepCreator->release();
        _stepCreator = nullptr;
    }
}

// The creator has to be installed before setStep(), which makes no step without one. A creator
// installed later therefore does not affect this INIT step.
bool BattleStepProgressors::init()
{
    BattleStepCreator* creator = BattleStepCreator::create();
    if (!creator) {
        return false;
    }
    setStepCreator(creator);
    setStep(BStepID::INIT);
    return true;
}

void BattleStepProgressors::setStepCreator(BattleStepCreator* creator)
{
    if (!creator || creator == _stepCreator) {
        return;
    }
    // Retained before the old one is released, so that the new creator survives even if the old
    // one held its last other reference.
    creator->retain();
    if (_stepCreator) {
        _stepCreator->release();
    }
    _stepCreator = creator;
}

void BattleStepProgressors::setStep(BStepID id)
{
    _currentStepID = id;
    BattleStep* step = _stepCreator ? _stepCreator->create(id) : nullptr;
    if (!step) {
        return;
    }
    if (_currentStep) {
        _currentStep->release();
    }
    _currentStep = step;
    // The id and the pointer are already those of the new step here, so code called from
    // initialize() sees it as current.
    _currentStep->initialize();
    _currentStep->setFirstUpdated(false);
}

void BattleStepProgressors::toStep(BStepID id)
{
    if (_currentStep) {
        _currentStep->terminate();
    }
    setStep(id);
    BattleTrace::stepEntered(id, BattleStepContext::dataManager());
}

void BattleStepProgressors::update(float dt)
{
    if (!_currentStep) {
        return;
    }
    // The step may replace itself through a reservation but never deletes itself here: keep it
    // alive for the duration of its own update.
    BattleStep* step = _currentStep;
    step->retain();
    if (!step->isFirstUpdated()) {
        step->updateFirst(dt);
        step->setFirstUpdated(true);
    } else {
        step->updateRunning(dt);
    }
    // Asked after the first update as well, so a step can be left after a single frame. The
    // successor is only initialised in this frame and gets updateFirst() in the next.
    const BStepID next = step->nextLogic();
    step->release();
    // If the update itself replaced the current step, the old step's answer is dropped; otherwise
    // it would push out the step just installed.
    if (step == _currentStep && _stepCreator && _stepCreator->isValidID(next)) {
        toStep(next);
    }
}

std::string BattleStepProgressors::getStepString(int id)
{
    if (id < 0 || id > kBStepIDLast) {
        return "UNKNOWN";
    }
    return std::string("BStepID::") + kStepNames[static_cast<std::size_t>(id)];
}
