/*
 * Passes a non-null record that reports itself dedicated; null fails.
 */
#include "QOX/Equipment/QOXEquipmentFilterDedicated.h"

#include "QOX/Equipment/QOXEquipment.h"

bool QOXEquipmentFilterDedicated::isValid(QOXEquipment* equipment)
{
    return equipment != nullptr && equipment->isDedicated();
}
