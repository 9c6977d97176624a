/*
 * Keeps one retained current action and passes its start and end to the actor. Playing an action
 * swaps it in, observes it and calls startAction; when its sequence reports back through
 * finishSequence, the actor's finishAction takes over.
 */
#include "Garden/View/GardenActionDirector.h"

#include "Garden/View/GardenActionActor.h"
#include "Garden/View/GardenActionList.h"

GardenActionDirector::~GardenActionDirector()
{
    if (_currentAction != nullptr) {
        _currentAction->setObserver(nullptr);
        _currentAction->release();
        _currentAction = nullptr;
    }
}

bool GardenActionDirector::init()
{
    return true;
}

void GardenActionDirector::finishSequence(GardenAction* action)
{
    // An action that has been replaced must not choose what follows the current one.
    if (action == nullptr || action != _currentAction || _actor == nullptr) {
        return;
    }
    _actor->finishAction(this, action);
}

GardenAction* GardenActionDirector::choose(int id)
{
    GardenActionList* list = GardenActionList::create();
    return list ? list->pickById(id) : nullptr;
}

GardenAction* GardenActionDirector::chooseRandom()
{
    GardenActionList* list = GardenActionList::create();
    return list ? list->pickRandom() : nullptr;
}

void GardenActionDirector::play(GardenAction* action)
{
    if (action == nullptr || _actor == nullptr) {
        return;
    }
    // Retained before the old action is released, so that playing the current action again cannot
    // destroy it in between.
    action->retain();
    if (_currentAction != nullptr) {
        if (_currentAction != action) {
            // Its sequence may still be stopping; it reports to nobody from now on.
            _currentAction->setObserver(nullptr);
        }
        _currentAction->release();
    }
    _currentAction = action;
    action->setObserver(this);
    // Called last, so that an end reported from within startAction already finds this action
    // current and passes the check in finishSequence.
    _actor->startAction(this, action);
}

void GardenActionDirector::playById(int id)
{
    play(choose(id));
}

void GardenActionDirector::playRandom()
{
    play(chooseRandom());
}
