/*
 * Builds the icon row from the effect items and routes a tapped id through the data source: a
 * purchased effect goes to the observer, another one to the owner's purchase dialog.
 */
#include "Garden/Edit/GardenEditEffectCategoryBehavior.h"

#include "Garden/Edit/GardenEditLayer.h"
#include "Garden/Edit/GardenEditLayerObserver.h"
#include "Garden/Edit/GardenEditorDataSource.h"

GardenEditCategoryBehavior::Parameters GardenEditEffectCategoryBehavior::createMenuIconParams()
{
    return itemParameters(GardenObjectTypes::Effect);
}

void GardenEditEffectCategoryBehavior::tappedMenuIcon(int id, int /*type*/)
{
    if (!canReport()) {
        return;
    }
    // An id the data source does not know ends the tap without a report.
    GardenEditEffectData* effect = data()->getEffect(id);
    if (effect == nullptr) {
        return;
    }
    if (effect->isPurchased()) {
        observer()->onChangedEffect(effect);
    } else {
        getOwner()->showDialogOfPurchased(effect);
    }
}

void GardenEditEffectCategoryBehavior::tappedBackButton()
{
    returnToMain();
}
