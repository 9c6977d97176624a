#include "engine/actions/ActionInstant.h"

namespace engine {

ActionInstant* ActionInstant::reverse() const
{
    return clone();
}

void ActionInstant::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(float)
{
    _done = true;
    update(1.0f);
}

} // namespace engine
