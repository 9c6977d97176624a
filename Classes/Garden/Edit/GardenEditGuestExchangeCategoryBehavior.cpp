/*
 * Shows the exchange guest list when the category becomes active and hides it when it becomes
 * inactive; the row has no entries, so an icon tap has nothing to do.
 */
#include "Garden/Edit/GardenEditGuestExchangeCategoryBehavior.h"

#include "Garden/Edit/GardenEditLayer.h"

GardenEditCategoryBehavior::Parameters GardenEditGuestExchangeCategoryBehavior::createMenuIconParams()
{
    return {};
}

void GardenEditGuestExchangeCategoryBehavior::onActiveted()
{
    openGuestList(GardenEditLayer::Exchange);
}

void GardenEditGuestExchangeCategoryBehavior::onInactiveted()
{
    if (getOwner() != nullptr) {
        getOwner()->hideGuestListLayer();
    }
}

void GardenEditGuestExchangeCategoryBehavior::tappedMenuIcon(int /*id*/, int /*type*/) {}

void GardenEditGuestExchangeCategoryBehavior::tappedBackButton()
{
    returnToMain();
}
