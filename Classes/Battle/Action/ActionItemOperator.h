#pragma once

#include "engine/base/Ref.h"

// The runner of the action items that play an action on the battle screen, stepped by the battle
// layer after the battle's step machine. Until the action tasks exist it holds no items, so it is
// always finished: an action's presentation ends at once.
class ActionItemOperator : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(ActionItemOperator)

    ~ActionItemOperator() override = default;

    virtual bool init() { return true; }
    // Steps every running item with the frame time.
    void update(float dt);
    // True when every task of every item has finished (always, for no items).
    bool isFinished() const { return true; }
    // Closes and drops every item.
    void clearAll() {}
};
