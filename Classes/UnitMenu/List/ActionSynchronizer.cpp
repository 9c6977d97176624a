#include "UnitMenu/List/ActionSynchronizer.h"

#include "engine/actions/ActionInterval.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/platform/Log.h"

#include <cmath>

namespace {

constexpr const char* kTag = "ActionSynchronizer";

// The length of one cycle of the action, or 0 when it has none.
double periodOf(engine::ActionInterval* action)
{
    if (auto* repeat = dynamic_cast<engine::Repeat*>(action)) {
        return repeat->getInnerAction() ? repeat->getInnerAction()->getDuration() : 0.0;
    }
    if (auto* forever = dynamic_cast<engine::RepeatForever*>(action)) {
        return forever->getInnerAction() ? forever->getInnerAction()->getDuration() : 0.0;
    }
    return action->getDuration();
}

// How far the action stands into its current cycle. A repeat plays its inner action by progress
// rather than by steps, so its place in the cycle is read from its own elapsed time.
double positionInCycle(engine::ActionInterval* action, double period)
{
    if (dynamic_cast<engine::Repeat*>(action) != nullptr) {
        return std::fmod(action->getElapsed(), period);
    }
    return std::fmod(ActionSynchronizer::getActionWithStep(action)->getElapsed(), period);
}

} // namespace

bool ActionSynchronizer::init()
{
    _actions = engine::Array::create();
    return _actions.get() != nullptr;
}

engine::ActionInterval* ActionSynchronizer::getActionWithStep(engine::ActionInterval* action)
{
    if (action == nullptr) {
        return nullptr;
    }
    if (auto* forever = dynamic_cast<engine::RepeatForever*>(action)) {
        return forever->getInnerAction();
    }
    if (auto* repeat = dynamic_cast<engine::Repeat*>(action)) {
        if (auto* inner = dynamic_cast<engine::ActionInterval*>(repeat->getInnerAction())) {
            return inner;
        }
    }
    return action;
}

void ActionSynchronizer::startAndAddAction(engine::ActionInterval* action, engine::Node* target)
{
    if (action == nullptr || target == nullptr) {
        return;
    }
    if (!(periodOf(action) > 0.0)) {
        engine::Log::error(kTag, "an action without a positive period has no phase to keep; it is not added");
        return;
    }
    action->startWithTarget(target);
    action->step(0.0f);
    _actions->addObject(action);
}

void ActionSynchronizer::removeAction(engine::ActionInterval* action)
{
    if (action == nullptr || !_actions->containsObject(action)) {
        return;
    }
    // The list may hold the last reference; the action is detached before it can go.
    engine::RefPtr<engine::ActionInterval> keep(action);
    _actions->removeObject(action);
    action->setTarget(nullptr);
}

void ActionSynchronizer::update(float delta)
{
    _elapsed += delta;
    for (std::size_t i = 0; i < _actions->count(); ++i) {
        proceedWithStep(static_cast<engine::ActionInterval*>(_actions->getObjectAtIndex(i)), _elapsed);
    }
}

void ActionSynchronizer::proceedWithStep(engine::ActionInterval* action, double time)
{
    if (action == nullptr) {
        return;
    }
    double period = periodOf(action);
    if (!(period > 0.0)) {
        return;
    }
    double phase = std::fmod(time, period);
    double inCycle = positionInCycle(action, period);
    double difference = phase - inCycle;
    // Behind the clock within the cycle: catch up. Ahead of it: the clock has wrapped, so finish
    // this cycle and go on into the next one.
    action->step(static_cast<float>(difference >= 0.0 ? difference : period - inCycle + phase));
}
