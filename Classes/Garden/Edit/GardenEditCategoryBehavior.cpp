/*
 * Chooses the behaviour object for a menu category and holds the helpers that the behaviours
 * share. The helpers reach the editor through _owner, which createForCategory does not set: until
 * setOwner is called they give null or empty results or do nothing.
 */
#include "Garden/Edit/GardenEditCategoryBehavior.h"

#include "Garden/Edit/GardenEditActionCategoryBehavior.h"
#include "Garden/Edit/GardenEditData.h"
#include "Garden/Edit/GardenEditEffectCategoryBehavior.h"
#include "Garden/Edit/GardenEditGroundCategoryBehavior.h"
#include "Garden/Edit/GardenEditGuestDeployCategoryBehavior.h"
#include "Garden/Edit/GardenEditGuestExchangeCategoryBehavior.h"
#include "Garden/Edit/GardenEditLayer.h"
#include "Garden/Edit/GardenEditMainCategoryBehavior.h"
#include "Garden/Edit/GardenEditorDataSource.h"

GardenEditCategoryBehavior* GardenEditCategoryBehavior::createForCategory(GardenEditCategory category)
{
    switch (category) {
    case GardenEditCategories::Action:
        return GardenEditActionCategoryBehavior::create();
    case GardenEditCategories::Ground:
        return GardenEditGroundCategoryBehavior::create();
    case GardenEditCategories::Effect:
        return GardenEditEffectCategoryBehavior::create();
    case GardenEditCategories::GuestDeploy:
        return GardenEditGuestDeployCategoryBehavior::create();
    case GardenEditCategories::GuestExchange:
        return GardenEditGuestExchangeCategoryBehavior::create();
    // Main has no case of its own, so 1 lands here together with unknown numbers such as 0 or 7.
    default:
        return GardenEditMainCategoryBehavior::create();
    }
}

GardenEditLayerObserver* GardenEditCategoryBehavior::observer() const
{
    return _owner != nullptr ? _owner->getObserver() : nullptr;
}

GardenEditorDataSource* GardenEditCategoryBehavior::data() const
{
    return _owner != nullptr ? _owner->getEditorData() : nullptr;
}

void GardenEditCategoryBehavior::returnToMain()
{
    if (_owner != nullptr) {
        // The editor owns its behaviour and makes a fresh one on a change of category, so this
        // object may be gone afterwards. Callers should make this their last step.
        _owner->replaceMenuTable(GardenEditCategories::Main);
    }
}

void GardenEditCategoryBehavior::openGuestList(int type)
{
    if (_owner == nullptr) {
        return;
    }
    // The type is cast unchecked and must be a GuestListType value. The list has to be shown
    // first, as the calls below adjust it; the update comes last, once all the filters are set.
    _owner->showGuestListLayer(static_cast<GardenEditLayer::GuestListType>(type));
    _owner->changeGuestListLayerHistoryFilter(false);
    _owner->changeGuestListLayerAttribute(1);
    _owner->changeGuestListLayerRarity(1);
    _owner->updateGuestListLayer();
}

GardenEditCategoryBehavior::Parameters GardenEditCategoryBehavior::itemParameters(GardenObjectType type) const
{
    Parameters parameters;
    if (data() == nullptr) {
        return parameters;
    }
    for (const auto& item : data()->getEditItems(type)) {
        parameters.push_back(itemParameter(*item));
    }
    return parameters;
}

GardenEditMenuIcon::Parameter GardenEditCategoryBehavior::itemParameter(const GardenEditData& item)
{
    GardenEditMenuIcon::Parameter parameter;
    parameter.id = item.getItemID();
    parameter.iconPath = item.getIconPath();
    parameter.title = item.getTitle();
    parameter.price = item.getPrice();
    // Passes on the number from the reply, not the result of isPurchased(), which is true only for
    // 1.
    parameter.purchased = item.getPurchased();
    parameter.selected = item.isSelected();
    return parameter;
}
