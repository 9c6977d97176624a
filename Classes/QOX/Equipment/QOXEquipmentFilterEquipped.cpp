/*
 * Passes a non-null record that reports itself equipped; null fails.
 */
#include "QOX/Equipment/QOXEquipmentFilterEquipped.h"

#include "QOX/Equipment/QOXEquipment.h"

bool QOXEquipmentFilterEquipped::isValid(QOXEquipment* equipment)
{
    return equipment != nullptr && equipment->isEquipped();
}
