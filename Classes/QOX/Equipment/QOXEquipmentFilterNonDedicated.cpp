/*
 * Passes a non-null record that reports itself not dedicated; null fails too.
 */
#include "QOX/Equipment/QOXEquipmentFilterNonDedicated.h"

#include "QOX/Equipment/QOXEquipment.h"

bool QOXEquipmentFilterNonDedicated::isValid(QOXEquipment* equipment)
{
    return equipment != nullptr && !equipment->isDedicated();
}
