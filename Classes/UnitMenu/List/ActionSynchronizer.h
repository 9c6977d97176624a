#pragma once

#include "engine/base/Array.h"
#include "engine/base/Ref.h"

namespace engine {
class ActionInterval;
class Node;
} // namespace engine

// Keeps repeating animations on many nodes in one phase, whenever each was started: the owner
// forwards its frame time here and every action is set to the shared clock modulo its own period.
// The actions never go through the engine's action manager; they move only while the owner calls
// update.
class ActionSynchronizer : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(ActionSynchronizer)

    bool init();

    // Starts the action on the target and keeps it in step from the next update on. An action whose
    // period is not positive has no phase to keep and is refused with a log line.
    void startAndAddAction(engine::ActionInterval* action, engine::Node* target);
    // Stops keeping the action in step and detaches it from its target.
    void removeAction(engine::ActionInterval* action);
    void update(float delta);

    // The action whose period sets the phase: the inner action of a repeat, else the action itself.
    static engine::ActionInterval* getActionWithStep(engine::ActionInterval* action);
    static void proceedWithStep(engine::ActionInterval* action, double time);

    const engine::Array* getActions() const { return _actions.get(); }
    double getElapsed() const { return _elapsed; }

private:
    engine::RefPtr<engine::Array> _actions;
    // In double, as the actions' own elapsed times are: a minute of 1/60 s frames stays exact enough
    // for every icon to show the same frame of its cycle.
    double _elapsed = 0.0;
};
