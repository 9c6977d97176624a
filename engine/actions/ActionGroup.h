#pragma once

#include "engine/actions/ActionInterval.h"

#include <vector>

namespace engine {

// What Sequence and Spawn share: the list of actions they run, each retained for as long as the
// group lives.
class ActionGroup : public ActionInterval {
public:
    ~ActionGroup() override;

    const std::vector<FiniteTimeAction*>& getActions() const { return _actions; }

protected:
    ActionGroup() = default;

    // Keeps and retains the given actions, skipping null entries; false when none is left.
    bool takeActions(const std::vector<FiniteTimeAction*>& actions);
    // A clone of every action, in list order.
    std::vector<FiniteTimeAction*> cloneActions() const;

    std::vector<FiniteTimeAction*> _actions;
};

} // namespace engine
