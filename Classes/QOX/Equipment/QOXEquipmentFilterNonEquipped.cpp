/*
 * Passes a non-null record that reports itself not equipped; null fails too.
 */
#include "QOX/Equipment/QOXEquipmentFilterNonEquipped.h"

#include "QOX/Equipment/QOXEquipment.h"

bool QOXEquipmentFilterNonEquipped::isValid(QOXEquipment* equipment)
{
    return equipment != nullptr && !equipment->isEquipped();
}
