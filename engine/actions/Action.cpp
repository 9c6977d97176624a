#include "engine/actions/Action.h"

#include "engine/platform/Log.h"

namespace engine {

Action::~Action() = default;

Action* Action::reverse() const
{
    Log::error("Action", "this action has no reverse");
    return nullptr;
}

void Action::startWithTarget(Node* target)
{
    _target = target;
    _originalTarget = target;
}

void Action::stop()
{
    _target = nullptr;
}

void Action::step(float)
{
}

void Action::update(float)
{
}

bool Action::isDone() const
{
    return true;
}

} // namespace engine
