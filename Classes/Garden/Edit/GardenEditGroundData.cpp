/*
 * Reads a ground's own fields on top of the shared ones; a null reply stops after the base class's
 * part and leaves these fields as they were.
 */
#include "Garden/Edit/GardenEditGroundData.h"

#include "Core/Json/KWJSON.h"
#include "Garden/View/GardenJsonConverter.h"

GardenEditGroundData::GardenEditGroundData()
    : GardenEditData(GardenObjectTypes::Ground, "ccbi/garden/edit/GardenEditPurchaseGroundDialog.ccbi",
                     "ccbi/garden/edit/GardenEditDetailGroundDialog.ccbi")
{
}

void GardenEditGroundData::setup(KWJSON* json)
{
    GardenEditData::setup(json);
    if (json == nullptr) {
        return;
    }
    _objPath = checkedResourceName(json->getStringByKey("obj_path", ""));

    // Dropped first, so that a second setup without effects does not keep the effect of the
    // earlier one.
    _effect.reset();
    KWJSON* effects = json->getArrayByKey("effects");
    if (effects != nullptr && effects->getDataSize() > 0) {
        _effect = GardenEditEffectData::create();
        _effect->setup(effects);
    }

    _outerFrame = GardenJsonConverter::OuterFrame::create()->frames(json->getArrayByKey("outer_frame"));
    _object = GardenJsonConverter::Object::create()->objects(json->getArrayByKey("objects"));
}
