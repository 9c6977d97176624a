#include "Battle/Action/ActionItemOperator.h"

void ActionItemOperator::update(float /*dt*/)
{
    // No items are held yet, so there is nothing to step.
}
