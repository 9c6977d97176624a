#include "Garden/View/GardenObjectAction.h"

#include "Garden/View/CollisionNode.h"
#include "Garden/View/GardenAction.h"
#include "Garden/View/GardenActionDirector.h"

GardenObjectAction* GardenObjectAction::create()
{
    return engine::createWithInit<GardenObjectAction>(TypeUnit);
}

void GardenObjectAction::startup()
{
    GardenObject::startup();
    if (GardenActionDirector* director = getActionDirector()) {
        director->playById(GardenAction::kEntry);
    }
}

void GardenObjectAction::handleCollisionEntered(CollisionNode* node, engine::Array* entered)
{
    (void)node;
    GardenAction* action = getCurrentAction();
    if (!action || !getParameter()) {
        return;
    }
    // A frame wins over a unit met in the same pass: the unit must not stay inside the frame.
    if (CollisionNode::isContainedType(TypeOuterFrame, entered)) {
        getActionDirector()->playById(GardenAction::kTurnAndDash);
        return;
    }
    if (CollisionNode::isContainedType(TypeUnit, entered)) {
        action->collided(getParameter());
    }
}
