/*
 * Maps a filter id to a newly created filter, returned as the common base type.
 */
#include "QOX/Equipment/QOXEquipmentFilterCreator.h"

#include "QOX/Equipment/QOXEquipmentFilterCategory.h"
#include "QOX/Equipment/QOXEquipmentFilterDedicated.h"
#include "QOX/Equipment/QOXEquipmentFilterEquipped.h"
#include "QOX/Equipment/QOXEquipmentFilterNonDedicated.h"
#include "QOX/Equipment/QOXEquipmentFilterNonEquipped.h"
#include "QOX/Equipment/QOXEquipmentFilterRare.h"

QOXEquipmentFilter* QOXEquipmentFilterCreator::createFilter(int id)
{
    switch (id) {
    case RARE:
        // The rarity filter, like the category one below, starts with an empty list and passes
        // nothing until values are added through its concrete type, which the returned base
        // pointer does not offer.
        return QOXEquipmentFilterRare::create();
    case CATEGORY:
        return QOXEquipmentFilterCategory::create();
    case EQUIPPED:
        return QOXEquipmentFilterEquipped::create();
    case NON_EQUIPPED:
        return QOXEquipmentFilterNonEquipped::create();
    case DEDICATED:
        return QOXEquipmentFilterDedicated::create();
    case NON_DEDICATED:
        return QOXEquipmentFilterNonDedicated::create();
    default:
        return nullptr;
    }
}
