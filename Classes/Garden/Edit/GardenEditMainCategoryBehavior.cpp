/*
 * Fills the editor's top row from the categories the data lists and routes what is tapped there.
 * The category number travels as the icon's id, so a tap comes back with the number the owner
 * needs to swap the row. Leaving this row goes to the observer instead, which ends the edit.
 */
#include "Garden/Edit/GardenEditMainCategoryBehavior.h"

#include "Garden/Edit/GardenEditLayer.h"
#include "Garden/Edit/GardenEditLayerObserver.h"
#include "Garden/Edit/GardenEditorDataSource.h"

const char* GardenEditMainCategoryBehavior::iconPathOf(GardenEditCategory category)
{
    switch (category) {
    case GardenEditCategories::Action:
        return "phtml/img/qox/garden/edit/btn-action.png";
    case GardenEditCategories::Ground:
        return "phtml/img/qox/garden/edit/btn-bg.png";
    case GardenEditCategories::Effect:
        return "phtml/img/qox/garden/edit/btn-effect.png";
    case GardenEditCategories::GuestDeploy:
        return "phtml/img/qox/garden/edit/btn-gest-select.png";
    case GardenEditCategories::GuestExchange:
        return "phtml/img/qox/garden/edit/btn-guest-placement.png";
    // A category without a case above, Main included, still gets a path rather than null, because
    // the result is assigned to a std::string.
    default:
        return "phtml/sp/image/com/btn_box_br.png";
    }
}

GardenEditCategoryBehavior::Parameters GardenEditMainCategoryBehavior::createMenuIconParams()
{
    Parameters parameters;
    // Without data the row is simply empty.
    if (data() == nullptr) {
        return parameters;
    }
    for (GardenEditCategory category : data()->getMenuCategories()) {
        GardenEditMenuIcon::Parameter parameter;
        parameter.id = category;
        parameter.iconPath = iconPathOf(category);
        parameters.push_back(parameter);
    }
    return parameters;
}

void GardenEditMainCategoryBehavior::tappedMenuIcon(int id, int /*type*/)
{
    if (getOwner() != nullptr) {
        getOwner()->replaceMenuTable(id);
    }
}

void GardenEditMainCategoryBehavior::tappedBackButton()
{
    if (observer() != nullptr) {
        observer()->onFinishedGardenEdit();
    }
}
