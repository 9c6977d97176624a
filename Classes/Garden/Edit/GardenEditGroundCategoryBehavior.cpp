/*
 * Builds the ground icons and turns taps on them into calls on the observer and the owner layer.
 * Each step looks the ground up by the icon's id, so the row keeps no ground pointers and a tap on
 * an unknown id does nothing.
 */
#include "Garden/Edit/GardenEditGroundCategoryBehavior.h"

#include "Garden/Edit/GardenEditLayer.h"
#include "Garden/Edit/GardenEditLayerObserver.h"
#include "Garden/Edit/GardenEditorDataSource.h"
#include "QOX/PageMenu/QOXPageLayer.h"

GardenEditCategoryBehavior::Parameters GardenEditGroundCategoryBehavior::createMenuIconParams()
{
    Parameters parameters = itemParameters(GardenObjectTypes::Ground);
    for (auto& parameter : parameters) {
        const GardenEditGroundData* ground = data()->getGround(parameter.id);
        parameter.limited = ground != nullptr && ground->isLimitedPeriod();
        // Only a limited ground has its period read, and the flag also proves that the pointer is
        // not null.
        parameter.bottomText = parameter.limited ? ground->getPeriod() : std::string();
        parameter.bottomTextColor = engine::Color3B::YELLOW;
    }
    return parameters;
}

void GardenEditGroundCategoryBehavior::tappedMenuIcon(int id, int /*type*/)
{
    if (!canReport()) {
        return;
    }
    GardenEditGroundData* ground = data()->getGround(id);
    if (ground == nullptr) {
        return;
    }
    if (ground->isPurchased()) {
        observer()->onChangedGround(ground);
        return;
    }
    observer()->onPreviewGround(ground);
    getOwner()->showDialogOfPurchased(ground);
}

void GardenEditGroundCategoryBehavior::longTappedMenuIcon(int id, int /*type*/)
{
    // Nothing is reported to the observer on this path, so only the two pointers it uses are
    // checked.
    if (getOwner() == nullptr || data() == nullptr) {
        return;
    }
    GardenEditGroundData* ground = data()->getGround(id);
    if (ground == nullptr) {
        return;
    }
    getOwner()->showDialogOfDetail(ground);
    QOXPageLayer::playSEClick();
}

void GardenEditGroundCategoryBehavior::tappedBackButton()
{
    returnToMain();
}
