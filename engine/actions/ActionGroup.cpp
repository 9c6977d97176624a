#include "engine/actions/ActionGroup.h"

namespace engine {

ActionGroup::~ActionGroup()
{
    for (FiniteTimeAction* action : _actions) {
        action->release();
    }
}

bool ActionGroup::takeActions(const std::vector<FiniteTimeAction*>& actions)
{
    for (FiniteTimeAction* action : actions) {
        if (action == nullptr) {
            continue;
        }
        action->retain();
        _actions.push_back(action);
    }
    return !_actions.empty();
}

std::vector<FiniteTimeAction*> ActionGroup::cloneActions() const
{
    std::vector<FiniteTimeAction*> copies;
    for (const FiniteTimeAction* action : _actions) {
        copies.push_back(action->clone());
    }
    return copies;
}

} // namespace engine
