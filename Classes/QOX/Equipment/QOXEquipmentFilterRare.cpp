/*
 * Passes a record when its master rarity is among the values added so far; null fails.
 */
#include "QOX/Equipment/QOXEquipmentFilterRare.h"

#include "QOX/Equipment/QOXEquipment.h"

#include <algorithm>

bool QOXEquipmentFilterRare::isValid(QOXEquipment* equipment)
{
    return equipment != nullptr &&
           std::find(_values.begin(), _values.end(), equipment->getMaster().rare) != _values.end();
}
