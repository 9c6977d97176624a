/*
 * Passes a record when its master category is among the values added so far; null fails.
 */
#include "QOX/Equipment/QOXEquipmentFilterCategory.h"

#include "QOX/Equipment/QOXEquipment.h"

#include <algorithm>

bool QOXEquipmentFilterCategory::isValid(QOXEquipment* equipment)
{
    return equipment != nullptr &&
           std::find(_values.begin(), _values.end(), equipment->getMaster().category) != _values.end();
}
