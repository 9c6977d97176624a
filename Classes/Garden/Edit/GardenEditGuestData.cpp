/*
 * Completes a guest from three sources in order: the shared fields, the unit master table, and the
 * unit's own picture and name for whatever is still empty. The base setup has to run first,
 * because the later steps look up by the item id and test the shared fields.
 */
#include "Garden/Edit/GardenEditGuestData.h"

#include "Core/Json/KWJSON.h"
#include "Core/MasterData/UnitMasterData.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "Resource/ResourcesManager.h"

GardenEditGuestData::GardenEditGuestData()
    : GardenEditData(GardenObjectTypes::Guest, "ccbi/garden/edit/GardenEditPurchaseGuestNumDialog.ccbi", "")
{
}

void GardenEditGuestData::setup(KWJSON* json)
{
    GardenEditData::setup(json);
    if (json == nullptr) {
        return;
    }
    _num = json->getIntegerByKey("num", 1);

    // A unit missing from the master table still gets a record, so every guest answers the
    // filters and the icons (with an empty master).
    UnitMasterData* master = QOXStaticDataCollection::sharedInstance()->getUnitMaster();
    engine::Dictionary* record = master ? master->getRecordByMasterId(static_cast<long>(_itemId)) : nullptr;
    _unit = QOXUnit::create(1);
    if (_unit) {
        _unit->setMaster(record);
    }

    // Each path is tested on its own: a guest with an icon but no thumbnail keeps its icon and
    // gets the unit icon as thumbnail only.
    if (_iconPath.empty() || _thumbnailPath.empty()) {
        const std::string unitIcon = ResourcesManager::sharedManager()->getUnitIconFileNameByID(_itemId);
        if (_iconPath.empty()) {
            _iconPath = unitIcon;
        }
        if (_thumbnailPath.empty()) {
            _thumbnailPath = unitIcon;
        }
    }
    if (_name.empty() && _unit) {
        _name = _unit->getMaster().name;
    }
}
