#include "engine/actions/ActionEase.h"

#include "engine/platform/Log.h"

namespace engine {

ActionEase::~ActionEase()
{
    if (_inner) {
        _inner->release();
    }
}

bool ActionEase::initWithAction(ActionInterval* action)
{
    if (action == nullptr) {
        Log::error("ActionEase", "an ease needs an action");
        return false;
    }
    action->retain();
    _inner = action;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void ActionEase::stop()
{
    _inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t)
{
    _inner->update(ease(t));
}

} // namespace engine
