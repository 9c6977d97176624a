/*
 * Fills the actions row from the editor data and turns taps on it into a purchase dialog, a played
 * action or a wait for a tap on the garden.
 */
#include "Garden/Edit/GardenEditActionCategoryBehavior.h"

#include "Garden/Edit/GardenEditLayer.h"
#include "Garden/Edit/GardenEditLayerObserver.h"
#include "Garden/Edit/GardenEditorDataSource.h"

namespace {
// The action type of the gather, which waits for a tap on the garden instead of playing at once.
constexpr int kGatherActionType = 2;
} // namespace

GardenEditCategoryBehavior::Parameters GardenEditActionCategoryBehavior::createMenuIconParams()
{
    return itemParameters(GardenObjectTypes::Action);
}

void GardenEditActionCategoryBehavior::tappedMenuIcon(int id, int /*type*/)
{
    // This test also proves that there is an owner, because observer() and data() are null without
    // one; the getOwner() calls below rely on it.
    if (!canReport()) {
        return;
    }
    GardenEditActionData* action = data()->getAction(id);
    if (action == nullptr) {
        return;
    }
    // An action not yet bought leaves the selection and the waiting flag untouched.
    if (!action->isPurchased()) {
        getOwner()->showDialogOfPurchased(action);
        return;
    }
    if (action->getActionType() == kGatherActionType) {
        getOwner()->setWaitingGatherAction(true);
    } else {
        getOwner()->setWaitingGatherAction(false);
        observer()->onSelectedAction(action);
    }
    // The selection changes before the reload, because row entries copy the selected state when
    // they are made.
    data()->selectEditItem(action);
    getOwner()->reloadMenuTable();
}

void GardenEditActionCategoryBehavior::tappedBackButton()
{
    if (getOwner() == nullptr) {
        return;
    }
    // Unlike a tap on an icon, going back needs no observer.
    if (data() != nullptr) {
        data()->unselectEditItems(GardenObjectTypes::Action);
    }
    getOwner()->setWaitingGatherAction(false);
    returnToMain();
}
