/*
 * Adds an action's own id and type to the shared item fields.
 */
#include "Garden/Edit/GardenEditActionData.h"

#include "Core/Json/KWJSON.h"

GardenEditActionData::GardenEditActionData()
    : GardenEditData(GardenObjectTypes::Action, "ccbi/garden/edit/GardenEditPurchaseActionDialog.ccbi", "")
{
}

void GardenEditActionData::setup(KWJSON* json)
{
    GardenEditData::setup(json);
    // The base class returns quietly on null, so the test is needed again here.
    if (json == nullptr) {
        return;
    }
    _actionId = json->getIntegerByKey("action_id", 0);
    _actionType = json->getIntegerByKey("action_type", 1);
}
