#pragma once

#include "Garden/View/GardenAction.h"
#include "Garden/View/GardenActionEventObserver.h"
#include "engine/base/Ref.h"

class GardenActionActor;

// Strings a garden object's actions together: it holds the current action, listens for its end
// and hands both the start and the end to its actor (the object), which plays what follows.
class GardenActionDirector : public engine::Ref, public GardenActionEventObserver {
public:
    ENGINE_CREATE_FUNC(GardenActionDirector)

    GardenActionDirector() = default;
    // Lets go of the current action and stops listening to it, so that a sequence still running
    // on a node cannot report to a director that is gone.
    ~GardenActionDirector() override;

    // The actor's finishAction for the current action. A report from an action that is no longer
    // current (a sequence that outlived its action) and a null action are ignored.
    void finishSequence(GardenAction* action) override;
    // Always succeeds.
    virtual bool init();

    // A new action of that id (any id outside 1 to 24 gives a no-reaction action).
    GardenAction* choose(int id);
    // A new action of the random choice.
    GardenAction* chooseRandom();
    // Makes the action current, listens to it and has the actor start it. Nothing happens for a
    // null action or without an actor.
    void play(GardenAction* action);
    void playById(int id);
    void playRandom();

    GardenAction* getCurrentAction() const { return _currentAction; }
    // Not owned.
    GardenActionActor* getActor() const { return _actor; }
    void setActor(GardenActionActor* actor) { _actor = actor; }

private:
    GardenActionActor* _actor = nullptr;
    GardenAction* _currentAction = nullptr;
};
